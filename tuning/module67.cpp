// Module 67: a switch and nine coefficients.
#include "tools/catalog.h"

namespace pq::tuning::module67 {
namespace {

constexpr Span kRegion = between(3'205'104, 3'205'144);
constexpr Field<int32_t> kSwitch{kRegion.offset};
constexpr Run<int32_t, 9> kCoefficients{3'205'108};

void base(Base& b) {
  b.set(kSwitch, 1);
  b.set(kCoefficients, {38, 75, 15, 490, 470, 64, 64, 458, 502});
}

void hdr_video(Override& o) { o.set(kCoefficients, {34, 87, 8, 494, 466, _, _, 453, 507}); }

void standard_video(Override& o) { o.set(kCoefficients, {27, 92, 9, 497, 463, _, _, 454, 506}); }

const Enter kEntry{
    Module{.number = 67,
           .region = kRegion,
           .base = base,
           .blocks = {{"kHdrVideo", hdr_video}, {"kStandardVideo", standard_video}}}};

}  // namespace
}  // namespace pq::tuning::module67
