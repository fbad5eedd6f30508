// The compiled tuning as C++ for the library.
#pragma once

#include <filesystem>
#include <string>

#include "tools/compiler.h"

namespace pq::tuning {

std::string base_image_source(const Compiled& compiled);

// The constants, such as `tuning::module4::kMacro`, by which scene nodes name the blocks.
std::string blocks_header(const Compiled& compiled);

// One straight-line function for each block, and the constant tables that they read.
std::string blocks_source(const Compiled& compiled);

// Writes the three files above into `directory`, making it if need be. A file whose text would not
// change keeps its time, so that a new value recompiles no scene node; any other is replaced.
void write_sources(const Compiled& compiled, const std::filesystem::path& directory);

}  // namespace pq::tuning
