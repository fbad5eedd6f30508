// Module 44: sixteen float32 fields, then thirteen int32.
#include "tools/catalog.h"

namespace pq::tuning::module44 {
namespace {

constexpr Span kRegion = between(3'114'852, 3'114'968);
constexpr Run<float, 12> kFractions{kRegion.offset};
constexpr Run<float, 4> kFactors{3'114'900};
constexpr Run<int32_t, 5> kLevels{3'114'916};
constexpr Run<int32_t, 8> kSwitches{3'114'936};

void base(Base& b) {
  b.set(kFractions, {0.004, 0.02, 0.002, repeat(0.01, 9)});  // Nominal but for 0 to 2 and 8.
  b.set(kFactors, 10.0);                                     // Nominal but for element 2.
  b.set(kLevels, {6000, 4800, 6000, -20, -20});
  b.set(kSwitches, {1, 1, 1, 0, 1, 1, 1, 1});  // The ones are nominal.
}

void preview(Override& o) {
  o.set(kFractions[8], 0.003);
  o.set(kFactors[2], 8.0);
  o.set(kLevels, {_, _, 6400, _, -30});
  o.set(kSwitches[3], 1);
}

const Enter kEntry{
    Module{.number = 44, .region = kRegion, .base = base, .blocks = {{"kPreview", preview}}}};

}  // namespace
}  // namespace pq::tuning::module44
