// Every image as tests/pinned_images.txt pins it, so that no byte of the tuning moves unseen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/pins.h"

namespace pq::test {
namespace {

using Faults = std::vector<std::string>;

TEST(PinnedImages, EveryImageIsAsTheListingPinsIt) {
  std::ifstream file(PQ_PINNED_IMAGES);
  ASSERT_TRUE(file) << "cannot read " << PQ_PINNED_IMAGES;
  std::ostringstream listing;
  listing << file.rdbuf();
  const Faults faults = unpinned(listing.str());
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  if (!faults.empty()) {
    ADD_FAILURE() << "If the change is meant, run scripts/pin_images.sh and commit "
                     "tests/pinned_images.txt with it: its diff shows what moved.";
  }
}

TEST(PinnedImages, NameTheImageAndTheFirstLineThatMoved) {
  const std::string listing = pin_listing();
  std::string without_preview;  // The listing, less the lines of one image.
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("q310/preview ")) without_preview += line + '\n';
  }

  // A byte changed outside the modules, in the first image to hold a content of module 4, and in
  // a later image that holds the same content.
  const std::map<std::string, int> kChanged{
      {"", 3'744'700}, {"q310/capture/macroshot", 109'030}, {"q360/capture/macroshot", 112'812}};
  const auto changed = [&](const std::string& node) {
    Image image = image_of(node);
    if (kChanged.contains(node)) image.params()->bytes[kChanged.at(node)] ^= 1;
    return image;
  };
  EXPECT_EQ(
      unpinned(without_preview, changed),
      (Faults{"base: the bytes outside the modules moved, first within bytes [3744640, 3744704)",
              "q310/capture/macroshot: module 4 moved, first within bytes [108992, 109056)",
              "q310/preview: not pinned",
              "q360/capture/macroshot: module 4 moved, first within bytes [112768, 112816)"}));
  EXPECT_EQ(unpinned(listing), Faults{});
}

}  // namespace
}  // namespace pq::test
