// The walk over the scene graph, and the two things that it needs from the rest of the library.
#pragma once

#include <bit>
#include <string>

#include "pq_setting.h"

static_assert(sizeof(chromatix_params) == PQ_IMAGE_SIZE && alignof(chromatix_params) == 8);
static_assert(std::endian::native == std::endian::little, "the image is little-endian");

namespace pq {

// The default of every byte, generated from tuning/.
extern const chromatix_params kBaseImage;

// The root of the scene graph, in scenes/.
namespace toravin::zov::k551wqa {
Update update;
}

// One walk from the root, over a fresh copy of the base image unless `skipBase` is set. Does
// nothing if `params` is null.
void update_entry(chromatix_params* params, ScenePath& path, std::string& scene, ModuleFlags& flags,
                  bool skipBase);

}  // namespace pq
