// Module 34: a few int32 and float32 fields, and zeros up to module 3.
#include "tools/catalog.h"

namespace pq::tuning::module34 {
namespace {

constexpr Span kRegion = between(3'017'580, 3'017'816);
constexpr Run<int32_t, 7> kHead{kRegion.offset};
constexpr Run<int32_t, 5> kLevels{3'017'608};
constexpr Field<float> kFactor{3'017'628};

void base(Base& b) {
  b.set(kHead, {500, 3000, repeat(100, 5)});  // The 100s are nominal.
  b.set(kLevels, {-10, -5, 0, 5, 10});        // Nominal between the ends.
  b.set(kFactor, 1.0);
}

void photo(Override& o) {
  o.set(kLevels, {10, _, _, _, 15});
  o.set(kFactor, 0.006);
}

const Enter kEntry{
    Module{.number = 34, .region = kRegion, .base = base, .blocks = {{"kPhoto", photo}}}};

}  // namespace
}  // namespace pq::tuning::module34
