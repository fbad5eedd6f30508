// Modules 28 and 29: one structure twice, side by side. An axis and a table of integers come first,
// then nine records of floats, then a table of floats.
#include "tools/catalog.h"

namespace pq::tuning {
namespace {

constexpr Records kInstances{.first = 568'692, .stride = 43'704, .count = 2};

// In the structure.
constexpr Run<int32_t, 8> kAxis{0};
constexpr Run<int32_t, 611> kHeadTable{32};
constexpr Records kRecords{.first = 2'476, .stride = 2'652, .count = 9};
constexpr Run<float, 4'340> kTailTable{26'344};

// In a record.
constexpr Array<float, 4> kFirst{0};
constexpr Array<float, 4> kSecond{16};
constexpr Run<float, 43> kMiddle{32};
constexpr Array<float, 4> kThird{204};
constexpr Array<float, 4> kFourth{220};
constexpr Run<float, 604> kRest{236};

// The four elements of an array are one pair twice.
Values pairs(double even, double odd) { return tile({even, odd}, 2); }

// What the two instances have in common. All but the axis is nominal: flat tables at unity.
void common_base(Base& b, Span instance) {
  b.set(instance[kAxis], {4500, 3200, 2000, 1200, 800, 400, 200, 50});
  b.set(instance[kHeadTable], 1024);
  b.set(instance[kRecords].all()[{kMiddle, kRest}], 1.0);
  b.set(instance[kTailTable], 1.0);
}

}  // namespace

namespace module28 {
namespace {

constexpr Span kRegion = kInstances[0];
constexpr Records kOwnRecords = kRegion[kRecords];

void base(Base& b) {
  common_base(b, kRegion);
  // clang-format off
  b.table(kOwnRecords.all(), {
    // Record    0    1    2    3    4    5    6    7    8
    {kFirst,  {1.4, 1.5, 1.6, 1.7, 1.8, 2.0, 2.2, 2.4, 2.0}},  // Nominal except 0 and 7.
    {kSecond, {1.1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.4}},  // Nominal except 0.
  });
  // clang-format on

  // Nominal except in record 0.
  b.set(kOwnRecords.range(0, 7)[kThird], pairs(0.032, 0.026));
  b.set(kOwnRecords.range(0, 7)[kFourth], 0.016);
  b.set(kOwnRecords[8][kThird], pairs(0.024, 0.02));
  b.set(kOwnRecords[8][kFourth], pairs(0.012, 0.01));
}

void photo(Override& o) {
  // clang-format off
  o.table(kOwnRecords.all(), {
    // Record     0     1     2     3      4      5      6      7    8
    {kFirst,  { 0.6,  0.6, 0.65,  0.7,   0.7,   0.7,   0.7,   0.8, 0.7}},
    {kSecond, { 0.4,  0.4, 0.45,  0.5,   0.5,   0.5,   0.5,   0.5, 0.4}},
    {kThird,  {0.06, 0.06, 0.06, 0.06,  0.05,  0.05,  0.05,  0.05,   _}},
    {kFourth, {0.03, 0.03, 0.03, 0.03, 0.025, 0.025, 0.025, 0.025,   _}},
  });
  // clang-format on
  o.set(kOwnRecords[8][kThird], pairs(0.03, 0.025));
  o.set(kOwnRecords[8][kFourth], pairs(0.015, 0.0125));
}

const Enter kEntry{
    Module{.number = 28, .region = kRegion, .base = base, .blocks = {{"kPhoto", photo}}}};

}  // namespace
}  // namespace module28

namespace module29 {
namespace {

constexpr Span kRegion = kInstances[1];
constexpr Records kOwnRecords = kRegion[kRecords];

void base(Base& b) {
  common_base(b, kRegion);
  // clang-format off
  b.table(kOwnRecords.all(), {
    // Record    0    1    2    3    4    5    6    7  8
    {kFirst,  {0.7, 0.8, 0.9, 0.9, 1.0, 1.1, 1.1, 0.8, _}},
    {kSecond, {0.5, 0.6, 0.6, 0.7, 0.8, 0.8, 0.9,   _, _}},
  });
  // clang-format on
  b.set(kOwnRecords[7][kSecond], pairs(0.4, 0.35));
  b.set(kOwnRecords[8][kFirst], pairs(0.8, 0.6));
  b.set(kOwnRecords[8][kSecond], pairs(0.4, 0.3));

  // Nominal.
  b.set(kOwnRecords.all()[kThird], 0.02);
  b.set(kOwnRecords.all()[kFourth], 0.01);
}

// One quarter of the base.
void photo(Override& o) {
  for (const Place& array : kOwnRecords.all()[{kFirst, kSecond}]) {
    o.set(array, scaled(o.base(array), 0.25));
  }
}

const Enter kEntry{
    Module{.number = 29, .region = kRegion, .base = base, .blocks = {{"kPhoto", photo}}}};

}  // namespace
}  // namespace module29
}  // namespace pq::tuning
