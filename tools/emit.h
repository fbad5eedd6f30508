// The compiled tuning as C++ for the library.
#pragma once

#include <string>

#include "tools/compiler.h"

namespace pq::tuning {

std::string base_image_source(const Compiled& compiled);

// The constants, such as `tuning::module4::kMacro`, by which scene nodes name the blocks.
std::string blocks_header(const Compiled& compiled);

// One straight-line function for each block, and the constant tables that they read.
std::string blocks_source(const Compiled& compiled);

}  // namespace pq::tuning
