// Runs the tuning data and checks it.
#pragma once

#include <string>
#include <vector>

#include "tools/catalog.h"

namespace pq::tuning {

struct CompiledBlock {
  int module;
  std::string name;
  std::vector<Write> writes;
};

struct Compiled {
  Bytes base_image;
  std::vector<CompiledBlock> blocks;  // By module number, whatever the link order.
};

// Throws std::runtime_error, naming the module, the block and the offset, at the first fault.
Compiled compile(Catalog catalog);

}  // namespace pq::tuning
