// The entry points: what they refuse, what they log, and what they hand out.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "tests/support/image.h"
#include "tests/support/spies.h"

namespace pq::test {
namespace {

using Lines = std::vector<std::string>;
using Buffer = std::vector<char>;

// Drives the entry points from argument checks through the splitting of the use case and the walk
// to the copy of one algorithm's block. Output buffers start out filled with '?', so a byte that
// was not written can be told from a cleared one, and a log spy collects the lines that the calls
// emit. Expected images come from the support code, and the last test runs a single walk step on a
// child table made by hand. The map of algorithm functions is global, so a test that adds an entry
// has to take it out again.
const Buffer kUntouchedScene(PQ_SCENE_BUFFER_SIZE, '?');
// The bytes that the awbAlgo block takes, and the least size a caller may offer for it.
constexpr int kAwbSize = 419'776;

// Several rows break more than one rule, so the logged line shows which check comes first: null
// pointers, then the length of uc, then that of the module name, then the size. The second row has
// an overlong uc and no scene, and reports the missing scene.
TEST(Request, RefusesBadArgumentsInOrderAndTouchesNothing) {
  const Buffer endless(256, 'x');  // No terminator: a check that reads on is caught by ASan.
  const char* const too_long = endless.data();
  const struct {
    const char* uc;
    bool has_scene;
    const char* module_name;
    // The value 3,744,759 is one byte less than the image needs.
    int size;
    const char* line;
  } kCases[] = {
      {nullptr, true, too_long, 0, "6 29 [checkParam]: checkParam:invalid param"},
      {too_long, false, too_long, 0, "6 29 [checkParam]: checkParam:invalid param"},
      {too_long, true, nullptr, 0, "6 29 [checkParam]: checkParam:invalid param"},
      {too_long, true, too_long, 0, "6 52 [checkParam]: checkParam:uc is too long"},
      {"video", true, too_long, 0, "6 76 [checkParam]: checkParam:moduleName is too long"},
      {"video", true, "q310", 3'744'759, "6 108 [checkParam]: checkParam:size is error"},
      {"video", true, "q310", -1, "6 108 [checkParam]: checkParam:size is error"},
  };
  for (const auto& [uc, has_scene, module_name, size, line] : kCases) {
    SCOPED_TRACE(line);
    Image image;
    Buffer scene = kUntouchedScene;
    Spy<LogCall> log;
    EXPECT_EQ(
        getPqSetting(uc, has_scene ? scene.data() : nullptr, module_name, image.params(), size),
        -1);
    EXPECT_EQ(lines(log), Lines{line});
    EXPECT_EQ(scene, kUntouchedScene);
    EXPECT_EQ(first_difference(image, Image()), kSame);
  }
}

TEST(Request, AcceptsTheLimits) {
  // Names of 255 characters still pass. The size has only a lower limit, so INT_MAX passes as
  // well.
  const std::string longest(255, 'x');
  EXPECT_EQ(getPqSettingSize(), 3'744'760);
  EXPECT_EQ(checkParam(longest.c_str(), "", longest.c_str(), 3'744'760), 0);
  EXPECT_EQ(checkParam("", "", "", INT_MAX), 0);
}

TEST(Request, SplitsTheUseCaseAtUnderscores) {
  // The pieces are appended, so "kept" has to survive. One trailing underscore adds no empty piece
  // but two add one; an empty string adds one empty piece, and null adds nothing.
  const std::pair<const char*, ScenePath> kCases[] = {
      {"capture_standard_food", {"kept", "capture", "standard", "food"}},
      {"_capture", {"kept", "", "capture"}},
      {"capture__standard", {"kept", "capture", "", "standard"}},
      {"capture_", {"kept", "capture"}},
      {"capture__", {"kept", "capture", ""}},
      {"_", {"kept", ""}},
      {"", {"kept", ""}},
      {nullptr, {"kept"}},
  };
  for (const auto& [uc, expected] : kCases) {
    ScenePath path{"kept"};
    CutSettingString(uc, path);
    EXPECT_EQ(path, expected) << (uc == nullptr ? "null" : uc);
  }
}

TEST(Request, WalksAgainForAVariantBehindAPrefix) {
  const std::string first = "4 131 [getPqSetting]: getPqSetting: moduleName0:";
  const std::string second = "4 170 [getPqSetting]: getPqSetting: moduleName1:";
  // In these rows the second walk takes the text after the last underscore: a_q310_q360 ends at
  // q360. Nothing follows the underscore in "q310_", so there is no second walk. The first walk
  // matches the whole name, which is why "q310_%n%s" does not reach q310.
  const struct {
    const char* module_name;
    const char* node;
    Lines log;
  } kCases[] = {
      {"q310", "q310/video", {first + "q310, pqsetting _pq_q310_video"}},
      {"a_q310_q360",
       "q360/video",
       {first + "a_q310_q360, pqsetting _pq", second + "q360, pqsetting _pq_q360_video"}},
      {"q310_%n%s", "", {first + "q310_%n%s, pqsetting _pq", second + "%n%s, pqsetting _pq"}},
      {"q310_", "", {first + "q310_, pqsetting _pq"}},
      {"", "", {first + ", pqsetting _pq"}},
  };
  for (const auto& [module_name, node, expected_log] : kCases) {
    SCOPED_TRACE(module_name);
    // Built before the spy exists, so that nothing logged on the way can mix with the lines under
    // test.
    const Image expected = image_of(node);
    Spy<LogCall> log;
    const Image image = request(module_name, "video");
    EXPECT_EQ(lines(log), expected_log);
    EXPECT_EQ(image.scene, expected.scene);
    EXPECT_EQ(first_difference(image, expected), kSame);
  }
}

TEST(Request, WithoutAnImageGivesAnEmptyScene) {
  Buffer scene = kUntouchedScene;
  Spy<LogCall> log;
  // The prefixed name sends the call through both walks, and both log lines show an empty scene.
  EXPECT_EQ(getPqSetting("capture", scene.data(), "x_q310", nullptr, PQ_IMAGE_SIZE), 0);
  EXPECT_STREQ(scene.data(), "");
  EXPECT_EQ(lines(log),
            (Lines{"4 131 [getPqSetting]: getPqSetting: moduleName0:x_q310, pqsetting ",
                   "4 170 [getPqSetting]: getPqSetting: moduleName1:q310, pqsetting "}));

  // The size is checked all the same, and first.
  log.calls.clear();
  // Filled again, because the successful call wrote to it and the refused one must not.
  scene = kUntouchedScene;
  EXPECT_EQ(getPqSetting("capture", scene.data(), "q310", nullptr, 0), -1);
  EXPECT_EQ(scene, kUntouchedScene);
  EXPECT_EQ(lines(log), Lines{"6 108 [checkParam]: checkParam:size is error"});
}

// The three outcomes depend on length: 254 characters are copied, 255 pass the length check but
// fail in the copy, and 256 are refused before any copying.
TEST(SceneCopy, CopiesWhatFitsAndReportsEveryFailure) {
  Spy<LogCall> log;
  Buffer scene = kUntouchedScene;
  EXPECT_EQ(getPqSettingString(nullptr, scene.data()), -1);
  EXPECT_EQ(getPqSettingString("text", nullptr), -1);
  EXPECT_EQ(getPqSettingString(std::string(256, 'x').c_str(), scene.data()), -1);
  EXPECT_EQ(scene, kUntouchedScene);
  EXPECT_EQ(getPqSettingString(std::string(254, 'x').c_str(), scene.data()), 0);
  EXPECT_EQ(scene.data(), std::string(254, 'x'));
  // The three refusals above are silent; only a failed copy logs a line.
  EXPECT_EQ(lines(log), Lines{});

  // Short enough for the length check, but the terminator does not fit.
  EXPECT_EQ(getPqSettingString(std::string(255, 'x').c_str(), scene.data()), -1);
  // The failed copy empties the scene instead of keeping the earlier text of 254 characters.
  EXPECT_STREQ(scene.data(), "");
  EXPECT_EQ(lines(log), Lines{"6 0 [getPqSettingString]: getPqSettingString:pqscene copy error!"});
}

TEST(Algorithm, SizeIsKnownOnlyForTheExactName) {
  // Only the name matters for the size, so the other arguments may be null.
  EXPECT_EQ(getAlgoPqSize(nullptr, nullptr, nullptr, "awbAlgo"), kAwbSize);
  for (const char* name : {"awbalgo", "awb", ""}) {
    EXPECT_EQ(getAlgoPqSize(nullptr, nullptr, nullptr, name), 0) << name;
  }
}

TEST(Algorithm, HandsOutModule6AsTheWalkDecidedIt) {
  for (const char* variant : {"q310", "q360", "unknown"}) {
    const Image image = request(variant, "preview");
    Buffer expected(image.bytes() + kRegions.at(6).first, image.bytes() + kRegions.at(6).end);
    // The eight extra bytes stay '?', which proves that a larger size offered by the caller does
    // not lengthen the copy.
    expected.resize(kAwbSize + 8, '?');
    for (unsigned int size : {kAwbSize, kAwbSize + 8}) {
      Buffer block(kAwbSize + 8, '?'), scene = kUntouchedScene;
      EXPECT_EQ(getAlgoPqSetting("preview", scene.data(), variant, block.data(), size, "awbAlgo"),
                0);
      EXPECT_TRUE(block == expected) << variant;
      EXPECT_EQ(scene.data(), image.scene);
    }
  }
}

TEST(Algorithm, CopiesNothingWhenItCannot) {
  const Buffer untouched(kAwbSize, '?');
  Buffer block = untouched, scene = kUntouchedScene;
  // Fixes the scene and the variant, so that each call below shows what one bad argument does.
  const auto get = [&](const char* uc, void* dst, unsigned int size, const char* name) {
    return getAlgoPqSetting(uc, scene.data(), "q310", dst, size, name);
  };

  // A null use case is refused before the scene is touched.
  EXPECT_EQ(get(nullptr, block.data(), kAwbSize, "awbAlgo"), -1);
  EXPECT_EQ(scene, kUntouchedScene);
  // An unknown algorithm is no error: the scene is still filled in, and only the block is left
  // alone.
  EXPECT_EQ(get("video", block.data(), kAwbSize, "unknown"), 0);
  EXPECT_STREQ(scene.data(), "_pq_q310_video");
  EXPECT_EQ(get("video", nullptr, kAwbSize, "awbAlgo"), -1);
  EXPECT_NE(GetAlgoPQSettingAwb(block.data(), kAwbSize, nullptr), 0);

  Spy<LogCall> log;
  // A name registered with a null function fails, unlike a name that is not registered. The checks
  // around it do not end the test, so the erase below is reached either way.
  g_mapGetAlgoPQSetting["empty"] = nullptr;
  EXPECT_EQ(get("video", block.data(), kAwbSize, "empty"), -1);
  g_mapGetAlgoPQSetting.erase("empty");
  // The walk logs lines of its own first, so only the last line is compared.
  EXPECT_EQ(lines(log).back(), "6 209 [getAlgoPqSetting]: getAlgoPqSetting: function is nullptr");
  EXPECT_TRUE(block == untouched);

  // The bounded copy refuses and clears what lies within its bound.
  EXPECT_EQ(get("video", block.data(), kAwbSize - 1, "awbAlgo"), -1);
  // With a size one byte short, all 419,775 bytes within it become zero, and the byte just past it
  // keeps its '?'.
  EXPECT_EQ(std::count(block.begin(), block.end() - 1, '\0'), kAwbSize - 1);
  EXPECT_EQ(block.back(), '?');
}

TEST(WalkStep, DescendsByExactKeyAndOverridesOnTheWayBack) {
  std::string order;
  // Makes an override that only appends its letter, so `order` records which overrides ran and in
  // what sequence. The letter is captured by value because the parameter is gone when the override
  // runs.
  const auto diff = [&](char name) {
    return [&order, name](chromatix_params*, ModuleFlags&) { order += name; };
  };
  // The child takes a step of its own with no children, as a leaf would, so a walk through it is
  // two steps deep.
  const ChildTable children{{"child", [&](chromatix_params* params, ScenePath& path,
                                          std::string& scene, ModuleFlags& flags) {
                               inner_update(params, path, scene, flags, {}, diff('c'));
                             }}};
  // A step takes the first piece off the path, adds it to the scene and looks for the next piece
  // among its children. "chil" is no exact key, so the walk stops there and leaves the rest of the
  // path; "ct" means that the child's override ran before its parent's. An empty path changes
  // nothing and runs no override.
  const struct {
    ScenePath path;
    const char* scene;
    const char* order;
    ScenePath left;
  } kCases[] = {
      {{"top", "child"}, "x_top_child", "ct", {}},
      {{"top", "child", "more"}, "x_top_child", "ct", {"more"}},
      {{"top", "chil", "child"}, "x_top", "t", {"chil", "child"}},
      {{}, "x", "", {}},
  };
  for (const auto& expected : kCases) {
    ScenePath path = expected.path;
    std::string scene = "x";
    ModuleFlags flags{};
    // All cases share this string, as the overrides refer to it.
    order.clear();
    inner_update(nullptr, path, scene, flags, children, diff('t'));
    EXPECT_EQ(scene, expected.scene);
    EXPECT_EQ(order, expected.order);
    EXPECT_EQ(path, expected.left);
  }
}

}  // namespace
}  // namespace pq::test
