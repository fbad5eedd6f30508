// The tuning data as a whole, as the compiler turns it into blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pq_setting.h"
#include "tools/compiler.h"

namespace pq::tuning {
namespace {

const Compiled& compiled() {
  static const Compiled data = compile(catalog());
  return data;
}

// Which bytes of the image a block writes, by store or by copy.
std::vector<bool> written_by(const CompiledBlock& block) {
  std::vector<bool> written(PQ_IMAGE_SIZE);
  for (const Write& write : block.writes) {
    std::fill_n(written.begin() + write.offset, write.bytes.size(), true);
  }
  return written;
}

// Counted as the blocks write them: every changed element that a block stores, and every byte of
// its bounded copies, once however many blocks write it.
TEST(TuningData, AllBlocksTogetherWrite635560DistinctBytes) {
  std::vector<bool> written(PQ_IMAGE_SIZE);
  for (const CompiledBlock& block : compiled().blocks) {
    const std::vector<bool> own = written_by(block);
    std::transform(own.begin(), own.end(), written.begin(), written.begin(), std::logical_or());
  }
  EXPECT_EQ(std::count(written.begin(), written.end(), true), 635'560);
}

// A run is a longest stretch of adjacent bytes that one block writes. The first and last bytes of
// the span are written, and nothing outside it.
TEST(TuningData, BlocksWriteTheirBytesInSoManyRuns) {
  struct Case {
    int module;
    std::string block;
    Span span;
    int bytes;
    int runs;
  };
  const Case cases[] = {
      {0, "kMacro", between(3'005'720, 3'012'828), 900, 17},
      {0, "kThirdParty", between(3'005'728, 3'012'828), 212, 7},
      {0, "kStaggeredVideo", between(3'005'720, 3'015'816), 640, 34},
      {19, "kMacroPreview", between(1'525'280, 1'527'684), 304, 30},
      {30, "kVideo", between(551'812, 554'872), 3'036, 3},
      {51, "kMacroPreview", between(202'280, 215'180), 4'756, 359},
      {52, "kMacroPreview", between(3'105'000, 3'114'748), 3'348, 196},
      {57, "kHdr", between(449'408, 462'136), 4'764, 221},
      {57, "kHdrFace", between(449'464, 475'164), 12'568, 660},
      {57, "kThirdPartyPreview", between(449'600, 465'444), 3'456, 208},
      {62, "kThirdPartyPreview", between(2'983'112, 3'003'932), 2'386, 395},
      {65, "kHdr", between(125'124, 170'640), 13'452, 954},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("module " + std::to_string(c.module) + " " + c.block);
    const auto block = std::find_if(
        compiled().blocks.begin(), compiled().blocks.end(),
        [&](const CompiledBlock& b) { return b.module == c.module && b.name == c.block; });
    ASSERT_NE(block, compiled().blocks.end());
    const std::vector<bool> written = written_by(*block);
    const auto first = std::find(written.begin(), written.end(), true) - written.begin();
    const auto end = written.rend() - std::find(written.rbegin(), written.rend(), true);
    EXPECT_EQ(first, c.span.offset);
    EXPECT_EQ(end, c.span.end());

    int bytes = 0;
    int runs = 0;
    for (int at = c.span.offset; at < c.span.end(); ++at) {
      bytes += written[at];
      runs += written[at] && !written[at - 1];
    }
    EXPECT_EQ(bytes, c.bytes);
    EXPECT_EQ(runs, c.runs);
  }
}

}  // namespace
}  // namespace pq::tuning
