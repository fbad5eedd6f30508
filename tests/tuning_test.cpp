// What a camera would notice: telling values, the shape of the tables, and twins that must agree.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/graph.h"
#include "tests/support/image.h"
#include "tests/support/spies.h"

namespace pq::test {
namespace {

using Words = std::vector<int>;

// A case gives a node, a byte offset and the words expected from there on, with the empty name
// standing for the base image. The number of words listed sets how many are compared, so a case
// says nothing about the bytes after its last word.
TEST(Tuning, TellingValuesStandWhereTheyShould) {
  const struct {
    std::string node;
    int offset;
    Words words;
  } kCases[] = {
      {"", 0, {0, 0, 1, 1, 4160, 3120, 10}},
      {"", 1'825'824, {2300, 4000, 5000}},
      {"", 2'605'392, {4444}},
      {"", 3'744'756, {0}},
      {"q310", 1'825'824, {0, 0, 0}},
      {"q310", 2'605'232, {5555, 100, 100, 100, 100, 100, 100, 100}},
      {"q310", 224'836, {1}},
      {"q310/capture", 3'005'720, {30, 35, 30, 30, 30}},
      {"q310/capture", 3'017'608, {10}},
      {"q310/capture", 202'392, {150}},
      {"q310/capture/macroshot", 109'028, {34, 24, 24}},
      // The mode owns all of module 0, so the capture node's 30, 35 give way to the base.
      {"q310/capture/thirdparty", 3'005'720, {25, 30, 20, 10, 10}},
      {kHdr, 109'028, {280, 160, 160}},
      {kHdr + "face", 109'028, {32, 20, 20}},
      {"q310/preview", 112'800, {1, 0, 1, 0}},
      {"q310/preview", 3'114'924, {6400}},
      {"q310/preview", 450'068, {-24'247, 0, 0, -7, -9, 64}},
      {"q310/preview/macroshot", 450'068, {0, 0, 0, -7, -9, 64}},
      {"q310/preview/thirdparty", 450'068, {-1, -2, -2, 0, 4, 12}},
      {"q310/video/hdrvivid", 3'104'952, {1, 771, 203, 47}},
      {"q310/video/hdrvivid", 3'205'104, {1, 34, 87, 8}},
      {"q310/video/hdrvivid", 515'132, {128, 65'535}},
      {"q310/video/hdrvivid/stagger2exp", 3'006'272, {0, 30, 40}},
      {"q360/video/hdrvivid", 3'013'812, {164'601}},
      {"q310/video/standardvideo", 3'104'912, {1, 1253, -229, 0}},
      {"q310/video/standardvideo", 3'205'104, {1, 27, 92, 9}},
      {"q310/video/standardvideo/standard/vivid4k", 504'108, {57, 45}},
      {"q310/video/standardvideo/standard/portrait", 498'884, {120}},
      {"q360/video/standardvideo", 16, {4576, 2576, 10}},
      {"q360/video/standardvideo", 656'696, {1, 1, 1, 0}},
      {"q360/video/standardvideo/stagger2exp", 3'013'812, {164'601}},
  };
  for (const auto& [node, offset, words] : kCases) {
    EXPECT_EQ(image_of(node).words(offset, std::ssize(words)), words) << node << " at " << offset;
  }
}

// A count notices a region that is dropped, added or zeroed, but not a non-zero byte that changes
// to another non-zero value.
TEST(Tuning, TheBaseImageHas2005044NonZeroBytes) {
  const Image base = image_of("");
  EXPECT_EQ(
      std::count_if(base.bytes(), base.bytes() + PQ_IMAGE_SIZE, [](auto b) { return b != 0; }),
      2'005'044);
}

// The second instances are read from the video image but compared with the first instances of the
// base image, because that node overrides modules 14 and 54 in place and its own first instances
// no longer hold the base values.
TEST(Tuning, SecondInstancesKeepTheBaseValuesOfTheFirst) {
  const Image base = image_of("");
  const Image video = image_of("q360/video/standardvideo");  // Overrides modules 14 and 54.
  const std::pair<Range, int> kInstances[] = {{kRegions.at(14), 3'205'144},
                                              {{3'114'968, 3'126'296}, 3'261'208},
                                              {kRegions.at(54), 3'351'340}};
  // The last argument is the distance between the two instances. The one that starts at 3'114'968
  // and is repeated at 3'261'208 gives 146'240.
  for (const auto& [first, second] : kInstances) {
    EXPECT_EQ(first_difference(base, video, first, second - first.first), kSame) << second;
  }
}

// Works by elimination: every difference that is expected is first proved to exist and then
// overwritten in the q360 image with the q310 bytes, so that whatever still differs at the end is
// a fault.
TEST(Tuning, TheVariantsAgreeButForTheirOwnModules) {
  const std::map<std::string, std::set<int>> kOwn{
      {"/video/hdrvivid", {0}}, {"/video/standardvideo", {0, 13, 19, 23, 51, 52, 54, 57, 62, 65}}};
  for (const auto& [node, decisions] : deciding_nodes()) {
    // Drops the four characters of the variant, so "q310/video/hdrvivid" leaves "/video/hdrvivid".
    // This runs before the prefix is tested, and substr throws on a name shorter than four
    // characters, so no deciding node may have one.
    const std::string below = node.substr(4);
    // A scene that only q310 has has nothing to agree with.
    if (!node.starts_with("q310") || !graph().contains("q360" + below)) continue;
    const Image q310 = image_of(node);
    Image q360 = image_of("q360" + below);
    EXPECT_EQ(q310.at(3'049'704), 15) << node;
    EXPECT_EQ(q360.at(3'049'704), 9) << node;
    // This word differs in every pair, 15 against 9, and belongs to no list in kOwn, so it is
    // levelled here once both values have been checked.
    q360.take(q310, {3'049'704, 3'049'708});
    for (const auto& [branch, modules] : kOwn) {
      // The stagger2exp scene of hdrvivid gets no allowance for module 0: apart from the word
      // above, its two images must be equal throughout.
      if (!below.starts_with(branch) || below == "/video/hdrvivid/stagger2exp") continue;
      for (int module : modules) {
        // A listed module that does not differ fails too, which keeps kOwn from excusing more than
        // it has to.
        EXPECT_NE(first_difference(q310, q360, kRegions.at(module)), kSame) << node << module;
        q360.take(q310, kRegions.at(module));
      }
    }
    EXPECT_EQ(first_difference(q310, q360), kSame) << node;
  }
}

// Compares just the regions of the listed modules. The two nodes may differ elsewhere, and the
// test does not say whether they do.
TEST(Tuning, TwinsWithinAVariantAgree) {
  const std::string styles = "q310/video/standardvideo/standard/";
  const struct {
    std::string one, other;
    std::vector<int> modules;
  } kCases[] = {
      {"q310", "q310/capture", {6, 13, 14, 43}},
      {"q310/capture", "q310/preview", {0, 26, 28, 29, 34}},
      {"q310/capture/macroshot", "q310/preview/macroshot", {0}},
      {"q310/capture/thirdparty", "q310/preview/thirdparty", {0}},
      {"q310/preview/macroshot", "q310/preview/thirdparty", {19, 51, 52}},
      {kHdr, kHdr + "lite", {4, 57, 65}},
      {kHdr + "face", kHdr + "liteface", {4, 57, 65}},
      {kHdr, kHdr + "face", {65}},
      {"q310/video/hdrvivid", "q310/video/standardvideo", {0, 1, 19, 26, 30, 47, 51, 65}},
      {"q310/video/hdrvivid", "q310/video/hdrvivid/stagger2exp", {31, 46}},
      {"q310/video/hdrvivid/stagger2exp", "q310/video/standardvideo/stagger2exp", {0}},
      {styles + "vivid4k", styles + "vividothers", {26}},
  };
  for (const auto& [one, other, modules] : kCases) {
    const Image a = image_of(one), b = image_of(other);
    for (int module : modules) {
      EXPECT_EQ(first_difference(a, b, kRegions.at(module)), kSame) << one << " and " << other;
    }
  }
}

// A copy whose count exceeded its bound would be refused, unseen, and clear its field.
TEST(Tuning, EveryCopyIsBoundedByItsField) {
  for (const auto& [node, decisions] : deciding_nodes()) {
    // The spy has to exist before image_of runs, since it is during that call that the copies are
    // made.
    Spy<CopyCall> copies;
    const Image image = image_of(node);
    // Without this, a node whose copies went unrecorded would pass, as the loop below would have
    // nothing to check.
    ASSERT_FALSE(copies.calls.empty());
    for (const auto& [destination, bound, count] : copies.calls) {
      // Gives an offset into the image only because the copies wrote straight into the buffer that
      // this image still holds.
      const auto offset = static_cast<const unsigned char*>(destination) - image.bytes();
      // At these two offsets a copy of 4 bytes may carry a bound of 24, the size of the six words
      // that the first test reads at 450'068. Any other count there must equal its bound, as
      // everywhere else.
      const bool front_only = (offset == 450'068 || offset == 450'876) && count == 4;
      ASSERT_EQ(bound, front_only ? 24 : count) << node << " at " << offset;
    }
  }
}

// Equal neighbours count as sorted, so a curve may have flat stretches but may never fall. The
// curves start 1'024 bytes apart, and the 255th point must have reached 16'383.
TEST(Tuning, ToneCurvesRise) {
  for (const char* node : {"", "q310/video/standardvideo"}) {
    const Image image = image_of(node);
    for (int module : {30, 31, 46, 47, 48}) {
      for (int curve = 0; curve < 4; ++curve) {
        const Words points = image.words(kRegions.at(module).first + 1'024 * curve, 255);
        EXPECT_TRUE(std::is_sorted(points.begin(), points.end())) << node << " " << module;
        EXPECT_EQ(points.back(), 16'383) << node << " " << module;
      }
    }
  }
}

TEST(Tuning, FilterRowsKeepTheBrightness) {
  for (const char* node : {"", "q310/preview"}) {
    const Image image = image_of(node);
    // The tables hold eight rows of 16-bit weights and lie back to back: 8 rows of 4 taps take 64
    // bytes, and 106'976 + 64 is 107'040, where the rows of 6 taps begin.
    for (const auto& [first, taps] : {std::pair{106'976, 4}, std::pair{107'040, 6}}) {
      for (int row = 0; row < 8; ++row) {
        int sum = 0;
        for (int tap = 0; tap < taps; ++tap)
          sum += image.at<int16_t>(first + 2 * (row * taps + tap));
        EXPECT_EQ(sum, 256) << node << " at " << first << ", row " << row;
      }
    }
  }
}

// Each table has 17 * 17 * 17 = 4'913 grid points with two packed triples to a point. A triple
// keeps three components of 10 bits in one 32-bit word, whose top two bits must be clear.
TEST(Tuning, ColourTablesStayNearTheIdentity) {
  for (const char* node : {"", "q360/video/standardvideo"}) {
    const Image image = image_of(node);
    for (int triple = 0; triple < 10 * 4'913 * 2; ++triple) {
      const auto packed = image.at<uint32_t>(656'760 + 4 * triple);
      ASSERT_EQ(packed >> 30, 0U) << node << ", triple " << triple;
      // Takes the grid coordinates from the index, the fastest-moving axis first. Triple 37
      // belongs to point 18, which is 1, 1, 0, so its components are expected near 64, 64 and 0.
      // Coordinate 16 would give 1'024, hence the cap at 1'023.
      for (int axis = 0, point = triple / 2 % 4'913; axis < 3; ++axis, point /= 17) {
        const int component = packed >> (10 * axis) & 1'023;
        ASSERT_NEAR(component, std::min(64 * (point % 17), 1'023), 389) << node << " " << triple;
      }
    }
  }
}

}  // namespace
}  // namespace pq::test
