// Module 40: one array of floats.
#include "tools/catalog.h"

namespace pq::tuning::module40 {
namespace {

constexpr Span kRegion = between(3'068'820, 3'068'948);
constexpr Array<float, 32> kLevels{kRegion.offset};

void base(Base& b) { b.set(kLevels, 5.0); }

void preview(Override& o) { o.set(kLevels, {repeat(7.0, 10), repeat(10.0, 5), repeat(7.0, 17)}); }

const Enter kEntry{
    Module{.number = 40, .region = kRegion, .base = base, .blocks = {{"kPreview", preview}}}};

}  // namespace
}  // namespace pq::tuning::module40
