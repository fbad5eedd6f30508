// The tables of 32 keyed records. A camera finds its record by the count and the keys.
#include <gtest/gtest.h>

#include "tests/support/graph.h"
#include "tests/support/image.h"

namespace pq::test {
namespace {

using Keys = std::vector<int>;

// Checks the keyed tables inside the images built for various nodes: their counts, their keys and
// the records beyond the count. A table is described by the byte offset of its first record and
// its stride, and the tests step through it by that stride. Spare records are checked by comparing
// an image with itself one stride further on. The last test sets leaf, pipeline and base images
// side by side; the base is the image of the empty node name.
struct Table {
  int first_record;
  int stride;

  // Records count from zero and the range excludes its end: record 18 of module 19 is [1528004,
  // 1528164).
  Range record(int r) const { return {first_record + r * stride, first_record + (r + 1) * stride}; }
};

// Each count opens its module's region. Module 19 has no key but the low end of a range.
const std::map<int, Table> kTables{
    {19, {1'525'124, 160}}, {23, {83'772, 128}},    {51, {202'400, 700}},  {52, {3'104'996, 308}},
    {57, {449'412, 808}},   {62, {2'983'068, 652}}, {65, {124'456, 2'432}}};

// Module 51 keeps its count four bytes before its first record, at an offset given here; for the
// other modules it is read at the start of the region.
int count_offset(int module) { return module == 51 ? 202'396 : kRegions.at(module).first; }

TEST(RecordTables, CountsAndKeysFollowTheRequest) {
  const Keys ladder{50,   100,  150,  200,  300,  400,  500,  600,  700,  800,
                    1200, 1600, 2200, 2800, 3500, 5000, 6400, 8000, 12800};
  // Keeps the first `kept` keys of the ladder and appends the rest: ladder_then(14, {3200}) runs
  // from 50 to 2800 and ends with 3200, 15 keys in all. `kept` must not exceed the ladder's 19
  // keys.
  const auto ladder_then = [&](int kept, const Keys& rest) {
    Keys keys(ladder.begin(), ladder.begin() + kept);
    for (int key : rest) keys.push_back(key);
    return keys;
  };
  // Twelve keys for a count of 11: the final 1600 belongs to the first record past the count.
  const Keys video{50, 100, 200, 400, 600, 800, 1200, 1600, 2000, 2600, 3200, 1600};
  const Keys preview_52 =
      ladder_then(7, {650, 800, 1000, 1200, 1600, 2200, 2800, 3200, 3600, 4800, 5600, 6400, 8000});
  const struct {
    std::vector<std::string> nodes;
    std::vector<int> modules;
    int count;
    // Compared from record 0 for as many keys as are listed. A shorter list than the count checks
    // a prefix; one key more also pins the first record past the count.
    Keys keys;
  } kCases[] = {
      {{"", "q310/capture", kHdr + "face"}, {51, 52, 57, 62, 65}, 19, ladder},
      {{"", "q310/capture", "q310/preview", "q310/video/hdrvivid"}, {19}, 19, {50, 75, 125, 175}},
      {{"", "q360/video/standardvideo"}, {23}, 32, {0, 50, 100, 200, 450, 600}},
      {{"q310/capture", "q310/preview"}, {23}, 32, {0, 50, 100, 200, 400, 600}},
      {{kHdr, "q310/capture/macroshot"}, {57}, 16, ladder_then(12, {2000, 2400, 2800, 3200, 6400})},
      {{"q310/preview", "q310/preview/thirdparty"}, {51, 57, 65}, 19, ladder},
      {{"q310/preview", "q310/preview/macroshot"}, {52}, 19, preview_52},
      {{"q310/preview"}, {62}, 19, ladder_then(14, {3200, 5000})},
      {{"q310/preview/macroshot", "q310/preview/thirdparty"}, {51, 62}, 19, ladder},
      {{"q310/preview/macroshot"},
       {57},
       32,
       ladder_then(7, {650, 1000, 1200, 1600, 2200, 2800, 3500, 6400, 12800, 12800})},
      {{"q310/video/standardvideo", "q360/video/hdrvivid"}, {51, 52, 57, 62}, 19, ladder},
      {{"q310/video/standardvideo", "q360/video/hdrvivid"}, {65}, 15, ladder_then(14, {3200})},
      {{"q360/video/standardvideo"}, {51, 52, 57, 62}, 11, video},
      {{"q360/video/standardvideo"}, {19}, 11, {50, 75, 150, 300, 500, 700, 1000, 1400, 1800}},
      {{"q360/video/standardvideo"}, {65}, 15, ladder_then(12, {2000, 2600, 3200})},
  };
  // Every node of a row must hold the same count and keys in every module of that row.
  for (const auto& [nodes, modules, count, keys] : kCases) {
    for (const std::string& node : nodes) {
      const Image image = image_of(node);
      for (int module : modules) {
        SCOPED_TRACE(node + ", module " + std::to_string(module));
        const Table table = kTables.at(module);
        EXPECT_EQ(image.at(count_offset(module)), count);
        EXPECT_EQ(image.words(table.first_record, std::ssize(keys), table.stride), keys);
      }
    }
  }
}

TEST(RecordTables, SpareRecordsOfTheBaseRepeatTheLastInUse) {
  const Image base = image_of("");
  // How many four-byte fields differ between record 18, the last of the 19 in use, and record 19,
  // the first spare. Module 23 is absent because its count of 32 leaves no spares.
  const std::map<int, int> kFieldsThatDiffer{{19, 2},  {51, 14}, {52, 0},
                                             {57, 18}, {62, 0},  {65, 0}};
  for (const auto& [module, expected] : kFieldsThatDiffer) {
    const Table table = kTables.at(module);
    const Range last = table.record(18);
    int differing = 0;
    for (int at = last.first; at < last.end; at += 4) {
      differing += base.at(at) != base.at(at + table.stride);
    }
    EXPECT_EQ(differing, expected) << module;
    // Each byte is compared with the one a stride later, so stopping at the end of record 30 still
    // covers record 31, the last. Going on to 31 would read past the table.
    const Range spares{table.record(19).first, table.record(30).end};
    EXPECT_EQ(first_difference(base, base, spares, table.stride), kSame) << module;
  }
}

// Previews give records up to 21 values of their own; nothing singles out one beyond that.
TEST(RecordTables, NoRequestDisturbsASpareRecord) {
  for (const auto& [node, decisions] : deciding_nodes()) {
    const Image image = image_of(node);
    for (const auto& [module, table] : kTables) {
      if (module == 23) continue;  // All of its records count.
      // Records 22 to 31 must all be alike in each image, though not necessarily equal to those of
      // the base.
      const Range spares{table.record(22).first, table.record(30).end};
      EXPECT_EQ(first_difference(image, image, spares, table.stride), kSame) << node;
    }
  }
}

TEST(RecordTables, ALeafShieldsItsModulesFromItsPipeline) {
  // The last case is the key of record 14 in module 62: q310/preview puts 3200 there, while the
  // base and the thirdparty leaf keep the ladder's 3500. The case before it is byte 96 of record
  // 13 in module 19.
  const struct {
    std::string leaf, pipeline;
    int offset;  // Of a field that the pipeline writes and the leaf does not.
  } kCases[] = {
      {kHdr, "q310/capture", 125'120},
      {kHdr, "q310/capture", 453'672},
      {"q310/preview/macroshot", "q310/preview", 1'525'124 + 13 * 160 + 96},
      {"q310/preview/thirdparty", "q310/preview", 2'983'068 + 14 * 652},
  };
  const Image base = image_of("");
  for (const auto& [leaf, pipeline, offset] : kCases) {
    // Without a difference here, the next check would pass even if the pipeline's values reached
    // the leaf.
    EXPECT_NE(image_of(pipeline).at(offset), base.at(offset)) << offset;
    EXPECT_EQ(image_of(leaf).at(offset), base.at(offset)) << offset;
  }
}

}  // namespace
}  // namespace pq::test
