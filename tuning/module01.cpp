// Module 1: int32 and float32 fields, among them two short tables of pairs.
#include "tools/catalog.h"

namespace pq::tuning::module1 {
namespace {

constexpr Span kRegion = between(3'049'600, 3'050'200);
constexpr Run<int32_t, 26> kHead{kRegion.offset};
constexpr Field<int32_t> kVariantSetting{3'049'704};
constexpr Run<float, 3> kFactors{3'049'708};
constexpr Run<float, 28> kMoreFactors{3'049'720};
constexpr Field<int32_t> kLevel{3'049'832};
constexpr Records kIntegerPairs{.first = 3'049'852, .stride = 8, .count = 6};
constexpr Field<int32_t> kFirstSwitch{3'049'916};
constexpr Records kKeyedFactors{.first = 3'049'940, .stride = 8, .count = 5};
constexpr Field<float> kFraction{3'050'120};
constexpr Field<int32_t> kSecondSwitch{3'050'136};

// In a pair of either table.
constexpr Field<int32_t> kKey{0};
constexpr Field<int32_t> kInteger{4};
constexpr Field<float> kFactor{4};

void base(Base& b) {
  b.set(kHead, {1, 1, repeat(16, 24)});  // Nominal.
  b.set(kVariantSetting, 15);
  b.set(kFactors, {0.8, 0.65, 0.7});
  b.set(kMoreFactors, 0.7);  // Nominal.
  b.set(kLevel, 32);
  b.table(kIntegerPairs.all(), {{kKey, 10}, {kInteger, 5}});
  // clang-format off
  b.table(kKeyedFactors.all(), {
    {kKey,    { 16,  64,   96,  128, 352}},
    {kFactor, {0.8, 0.7, 0.65, 0.65, 0.6}},
  });
  // clang-format on
  b.set(kFraction, 0.12);
}

// The one field in which the captures and previews of the two variants differ.
void q360(Override& o) { o.set(kVariantSetting, 9); }

void video(Override& o) {
  o.set(kLevel, 24);
  o.set(kIntegerPairs.all()[kInteger], 0);
  o.table(kKeyedFactors.all(), {{kFactor, {0.7, 0.65, 0.6, 0.55, 0.5}}});
  o.set(kFraction, 0.2);
  o.set({kFirstSwitch, kSecondSwitch}, 1);
}

void video_q360(Override& o) {
  o.start_from(video);
  o.start_from(q360);
}

const Enter kEntry{
    Module{.number = 1,
           .region = kRegion,
           .base = base,
           .blocks = {{"kQ360", q360}, {"kVideo", video}, {"kVideoQ360", video_q360}}}};

}  // namespace
}  // namespace pq::tuning::module1
