// The scene graph and the override rule, held against the model in support/graph.cpp.
#include "tests/support/graph.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/image.h"
#include "tests/support/spies.h"

namespace pq::test {
namespace {

template <typename Map>
std::vector<std::string> keys_of(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

// A node is known by the address of its child table, so a second copy of one would show.
TEST(Graph, EveryRouteEndsAtItsNodeWithItsSceneString) {
  ASSERT_EQ(routes().size(), 7'269U);
  Image image;
  std::map<const ChildTable*, std::string> nodes;
  for (const Route& route : routes()) {
    Spy<NodeCall> entered;
    char scene[PQ_SCENE_BUFFER_SIZE];
    ASSERT_EQ(getPqSetting(route.use_case().c_str(), scene, route.variant().c_str(), image.params(),
                           PQ_IMAGE_SIZE),
              0);
    ASSERT_EQ(scene, route.scene());
    ASSERT_EQ(entered.calls.size(), route.keys.size() + 1) << scene;
    const ChildTable* children = entered.calls.back().children;
    ASSERT_EQ(nodes.emplace(children, route.node).first->second, route.node) << scene;
    ASSERT_EQ(keys_of(*children), keys_of(graph().at(route.node))) << scene;
  }
  EXPECT_EQ(nodes.size(), 415U);
}

TEST(Graph, ATokenThatIsNoKeyEndsTheDescent) {
  const struct {
    const char* variant;
    std::string use_case;
    const char* node;
  } kCases[] = {
      {"Q310", "capture", ""},
      {"q31", "capture", ""},
      {"q310", "", "q310"},
      {"q310", "_capture", "q310"},
      {"q310", std::string(255, '_'), "q310"},
      {"q310", "capture__macroshot", "q310/capture"},
      {"q310", "capture_Macroshot", "q310/capture"},
      {"q310", "capture_macro", "q310/capture"},
      {"q310", "capture_%n\xff\x80_macroshot", "q310/capture"},
      {"q310", "capture_macroshot_standard", "q310/capture/macroshot"},
      {"q310", "preview_portraitmode_xothers_food", "q310/preview/portraitmode"},
      {"q360", "video_standardvideo_professional_vividothers", "q360/video/standardvideo"},
  };
  for (const auto& [variant, use_case, node] : kCases) {
    const Image image = request(variant, use_case);
    EXPECT_EQ(image.scene, route_to(node).scene()) << use_case;
    EXPECT_EQ(first_difference(image, image_of(node)), kSame) << use_case;
  }
}

TEST(Overrides, EachNodeDecidesItsModulesAndNoOthers) {
  ASSERT_EQ(deciding_nodes().size(), 92U);
  Image image;
  for (const auto& [node, children] : graph()) {
    std::set<int> expected;
    if (deciding_nodes().contains(node)) {
      const auto& [written, claimed] = deciding_nodes().at(node);
      expected = written;
      expected.insert(claimed.begin(), claimed.end());
    }
    ModuleFlags flags{};
    find_node(node).diff(image.params(), flags);
    std::set<int> decided;
    for (int module = 0; module < PQ_MODULE_COUNT; ++module) {
      if (flags[module]) decided.insert(module);
    }
    EXPECT_EQ(decided, expected) << node;
  }
}

// On a blank image, so that a write shows even where it equals the base.
TEST(Overrides, ABlockWritesOnlyItsOwnRegionAndOnlyWhileUndecided) {
  const Image blank;
  Image image;
  for (const auto& [node, decisions] : deciding_nodes()) {
    const auto diff = find_node(node).diff;
    for (int module : decisions.written) {
      SCOPED_TRACE(node + ", module " + std::to_string(module));
      ModuleFlags flags;
      std::fill_n(flags, PQ_MODULE_COUNT, true);
      flags[module] = false;
      for (int claimed : decisions.claimed) flags[claimed] = false;
      diff(image.params(), flags);
      EXPECT_NE(first_difference(image, blank, kRegions.at(module)), kSame);
      image.take(blank, kRegions.at(module));
      diff(image.params(), flags);  // All are decided now.
      ASSERT_EQ(first_difference(image, blank), kSame);
    }
  }
}

// The model: each module is the base plus the block of the deepest node that decides it, and what
// lies in no module, the second instances included, is the base.
TEST(Overrides, TheDeepestDeciderOwnsTheWholeModule) {
  const Image base = image_of("");
  for (const auto& [leaf, ignored] : deciding_nodes()) {
    Image expected, alone;
    expected.take(base, {});
    for (const auto& [node, decisions] : deciding_nodes()) {  // Ancestors sort first.
      if (node != leaf && !leaf.starts_with(node + "/")) continue;
      ModuleFlags flags{};
      alone.take(base, {});
      find_node(node).diff(alone.params(), flags);
      for (const auto& [module, region] : kRegions) {
        if (flags[module]) expected.take(alone, region);
      }
    }
    EXPECT_EQ(first_difference(image_of(leaf), expected), kSame) << leaf;
  }
}

}  // namespace
}  // namespace pq::test
