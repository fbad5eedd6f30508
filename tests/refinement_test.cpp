// The preview refinements, which choose a style (module 3) and a scene (module 17).
#include <gtest/gtest.h>

#include "tests/support/graph.h"
#include "tests/support/image.h"

namespace pq::test {
namespace {

// Checks that each refinement leaf stores its scene number, its style and the matching
// coefficients, whichever route leads to it. leaves() expands a table of scenes into leaves, and
// the test builds an image for each and compares it with the base, with a smooth reference, with
// q360 and with the images that requests produce. The Style values are the very numbers stored in
// the image.
enum Style { kPlain = 0, kVivid = 1, kSmooth = 2 };

// The category and key form the end of the node's path; the other two are the values expected in
// the image.
struct Leaf {
  std::string category, key;
  int scene_number;
  Style style;
};

// One styled number serves two leaves: bluesky yields bluesky with 3, then smoothbluesky and
// vividbluesky, both with 4. A zero yields no leaf, so pet has only its plain one.
std::vector<Leaf> leaves() {
  const struct {
    const char *category, *scene;
    int plain_number, styled_number;  // 0 where the scene has no such leaf.
  } kScenes[] = {
      {"xportrait", "portrait", 1, 2},
      {"xportrait", "groupportrait", 1, 2},
      {"xothers", "bluesky", 3, 4},
      {"realityothers", "flower", 0, 6},
      {"realityothers", "greenplant", 0, 8},
      {"xothers", "night", 9, 10},
      {"xothers", "supernight", 11, 12},
      {"xothers", "sunset", 13, 14},
      {"xothers", "food", 15, 16},
      {"realityothers", "others", 0, 18},
      {"xothers", "pet", 19, 0},
  };
  std::vector<Leaf> all;
  for (const auto& [category, scene, plain, styled] : kScenes) {
    if (plain != 0) all.push_back({category, scene, plain, kPlain});
    if (styled != 0) all.push_back({category, std::string("smooth") + scene, styled, kSmooth});
    if (styled != 0) all.push_back({category, std::string("vivid") + scene, styled, kVivid});
  }
  return all;
}

TEST(Refinements, EachLeafSelectsItsSceneAndStyleByEveryRoute) {
  // Eight scenes have a plain leaf and ten have a styled pair: 8 + 2 * 10.
  ASSERT_EQ(leaves().size(), 28U);
  // Leaves the first four bytes of the region out of the comparisons.
  const Range coefficients{kRegions.at(3).first + 4, kRegions.at(3).end};
  const Image base = image_of("");
  const Image smooth = image_of("q310/preview/standard/xothers/smoothfood");
  // Smooth has to differ from the base, or the check in the loop could not tell which coefficients
  // a leaf got.
  ASSERT_NE(first_difference(smooth, base, coefficients), kSame);

  for (const auto& [category, key, scene_number, style] : leaves()) {
    SCOPED_TRACE(key);
    const std::string below = "/preview/standard/" + category + "/" + key;
    const Image image = image_of("q310" + below);
    EXPECT_EQ(image.at(280'848), scene_number);
    EXPECT_EQ(image.at(3'017'816), style);
    EXPECT_EQ(first_difference(image, style == kSmooth ? smooth : base, coefficients), kSame);

    // Each of the twenty byte blocks is one table four times.
    for (int block = 280'916; block < 346'196; block += 3'264) {
      // The first three tables of 816 bytes are each compared with the next, which makes all four
      // equal.
      EXPECT_EQ(first_difference(image, image, {block, block + 3 * 816}, 816), kSame) << block;
    }

    EXPECT_EQ(first_difference(image, image_of("q360" + below), kRegions.at(17)), kSame);
    for (const Route& route : routes()) {
      if (route.node != "q310" + below) continue;
      // The whole image must match here, whereas the two variants are compared in module 17 alone.
      EXPECT_EQ(first_difference(image, request("q310", route.use_case())), kSame) << route.scene();
    }
  }
}

}  // namespace
}  // namespace pq::test
