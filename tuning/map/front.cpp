// The stretches from the start of the image up to module 65.
#include "tuning/map/families.h"

namespace pq::tuning::map {
namespace {

namespace first_words {

constexpr Span kRegion = between(0, 16);
constexpr Run<int32_t, 4> kFields{kRegion.offset};

void base(Base& b) { b.set(kFields, {0, 0, 1, 1}); }

}  // namespace first_words

namespace before_module23 {

constexpr Span kRegion = between(78'588, 83'768);
constexpr Records kRecords{.first = kRegion.offset, .stride = 1'036, .count = 5};

// In a record.
constexpr Field<int32_t> kKey{0};
constexpr Run<int32_t, 2> kLimits{4};
constexpr Run<int32_t, 256> kLevels{12};

void base(Base& b) {
  b.table(kRecords.all(), {{kKey, {1, 4, 16, 64, 128}}});
  b.set(kRecords.all()[kLimits], {4095, -4096});
  set_family(b, kRecords, kLevels, [](double t) {
    return rounded(radial(16, 16, 1024, 1024 - 12 * t));  // Nominal.
  });
}

}  // namespace before_module23

// Nominal throughout.
namespace behind_module23 {

constexpr Span kRegion = between(87'868, 106'152);
constexpr Records kRecords{.first = kRegion.offset, .stride = 1'044, .count = 14};
constexpr Records kSmallTables{.first = 103'636, .stride = 68, .count = 37};

// In a record.
constexpr Run<int32_t, 5> kThresholds{0};
constexpr Run<int32_t, 256> kGrid{20};

// In a small table.
constexpr Run<int32_t, 17> kPoints{0};

void base(Base& b) {
  b.set(kRecords.all()[kThresholds], steps(kThresholds.count, 1000, 500));
  set_family(b, kRecords, kGrid,
             [](double t) { return rounded(radial(16, 16, 1024, 2000 + 1000 * t)); });
  set_family(b, kSmallTables, kPoints,
             [](double t) { return rounded(bowed(kPoints, 4, 32 + 32 * t, 0.5)); });
}

}  // namespace behind_module23

namespace before_module4 {

constexpr Span kRegion = between(107'956, 108'664);
constexpr Field<int32_t> kCount{kRegion.offset};
constexpr Records kRecords{.first = 107'960, .stride = 44, .count = 16};

// In a record.
constexpr Field<int32_t> kKey{0};
constexpr Run<int32_t, 10> kLevels{4};

void base(Base& b) {
  b.set(kCount, kRecords.count);
  // clang-format off
  b.table(kRecords.all(), {
    // Record    0    1    2     3     4     5     6     7     8     9    10    11    12    13     14     15
    {kKey,    {256, 512, 768, 1024, 1280, 1536, 2048, 2560, 3072, 3584, 4608, 6144, 7168, 8192, 12288, 16384}},
    {kLevels, steps(kRecords.count, 16, 4)},  // Nominal.
  });
  // clang-format on
}

}  // namespace before_module4

namespace behind_module4 {

constexpr Span kRegion = between(112'816, 124'448);
constexpr Run<int32_t, 2> kFields{kRegion.offset};  // They continue module 4's switches.
constexpr Run<int32_t, 155> kMoreFields{112'824};
constexpr Records kRecords{.first = 113'648, .stride = 720, .count = 15};

// In a record.
constexpr Field<int32_t> kKey{0};
constexpr Run<int32_t, 128> kCurve{4};

void base(Base& b) {
  b.set(kFields, {1, 145});
  b.set(kMoreFields, tile({16, 32, 64, 128, 256}, 31));  // Nominal.
  b.table(kRecords.all(), {{kKey, steps(kRecords.count, 140, -10)}});
  set_family(b, kRecords, kCurve, [](double t) {
    return rounded(bowed(kCurve, 64, 256, 0.2 + 0.6 * t));  // Nominal.
  });
}

}  // namespace behind_module4

const Enter kEntry{Stretch{first_words::kRegion, first_words::base},
                   Stretch{before_module23::kRegion, before_module23::base},
                   Stretch{behind_module23::kRegion, behind_module23::base},
                   Stretch{before_module4::kRegion, before_module4::base},
                   Stretch{behind_module4::kRegion, behind_module4::base}};

}  // namespace
}  // namespace pq::tuning::map
