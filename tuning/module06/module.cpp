#include "tuning/module06/layout.h"

namespace pq::tuning::module6 {
namespace {

const Enter kEntry{
    Module{.number = 6, .region = kRegion, .base = base, .blocks = {{"kVariant", variant}}}};

}  // namespace
}  // namespace pq::tuning::module6
