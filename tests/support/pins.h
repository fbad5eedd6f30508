// Every image that the library can produce, pinned by hashes in a listing committed beside the
// tests: the base image and the image of the request that ends at each deciding node. A change to
// any byte of the tuning moves a hash, and the listing's diff shows which images and which bytes
// it touched.
//
// Each image is cut into parts, the region of each written module and "rest", the bytes outside
// them, and each part into lines of the bytes between two multiples of 64. Two kinds of entry:
//
//   IMAGE PART * HASH        all the bytes of the part, 64-bit
//   IMAGE PART OFFSET HASH   one line of it, 32-bit: every line of the base image, and the lines
//                            that differ from the base in the first image to hold each content
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/image.h"

namespace pq::test {

// Gives the image of a node, or of "" for the base image.
using ImageSource = std::function<Image(const std::string& node)>;

// The listing of the base image and of every deciding node's image.
std::string pin_listing(const ImageSource& source = image_of);

// One line for each image that differs from `listing`, naming it and the first line that moved;
// empty when every image is as pinned.
std::vector<std::string> unpinned(const std::string& listing, const ImageSource& source = image_of);

}  // namespace pq::test
