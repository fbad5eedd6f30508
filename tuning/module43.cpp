// Module 43: three fields that close a table of float32. The table itself is in map/grids.cpp.
#include "tools/catalog.h"

namespace pq::tuning::module43 {
namespace {

constexpr Span kRegion = between(1'825'824, 1'825'836);
constexpr Run<int32_t, 3> kFields{kRegion.offset};

void base(Base& b) { b.set(kFields, {2300, 4000, 5000}); }

void variant(Override& o) { o.set(kFields, 0); }

const Enter kEntry{
    Module{.number = 43, .region = kRegion, .base = base, .blocks = {{"kVariant", variant}}}};

}  // namespace
}  // namespace pq::tuning::module43
