// The tuning data as a whole, as the compiler turns it into blocks.
#include <gtest/gtest.h>

#include <algorithm>

#include "pq_setting.h"
#include "tools/compiler.h"

namespace pq::tuning {
namespace {

// Counted as the blocks write them: every changed element that a block stores, and every byte of
// its bounded copies, once however many blocks write it.
TEST(TuningData, AllBlocksTogetherWrite635560DistinctBytes) {
  const Compiled compiled = compile(catalog());
  std::vector<bool> written(PQ_IMAGE_SIZE);
  for (const CompiledBlock& block : compiled.blocks) {
    for (const Write& write : block.writes) {
      std::fill_n(written.begin() + write.offset, write.bytes.size(), true);
    }
  }
  EXPECT_EQ(std::count(written.begin(), written.end(), true), 635'560);
}

}  // namespace
}  // namespace pq::tuning
