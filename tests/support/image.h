// Images, requested from the built library as a caller would.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pq_setting.h"

namespace pq::test {

struct Range {
  int first = 0;
  int end = PQ_IMAGE_SIZE;
};

// The region of each module that some node writes.
extern const std::map<int, Range> kRegions;

// A heap block of exactly the image's size, so that a sanitizer sees any write beyond it.
class Image {
 public:
  explicit Image(unsigned char fill = 0xA5);

  chromatix_params* params() { return params_.get(); }
  const unsigned char* bytes() const { return params_->bytes; }

  template <typename T = std::int32_t>
  T at(int offset) const {
    T value;
    std::memcpy(&value, bytes() + offset, sizeof value);
    return value;
  }

  // `count` int32, `stride` bytes apart.
  std::vector<int> words(int offset, int count, int stride = 4) const;

  // Takes a range over from another image.
  void take(const Image& other, Range range);

  std::string scene;

 private:
  std::unique_ptr<chromatix_params> params_;
};

constexpr int kSame = -1;

// The first offset in `range` whose byte in `a` differs from that `shift` further on in `b`, or
// kSame.
int first_difference(const Image& a, const Image& b, Range range = {}, int shift = 0);

// Throws if the library refuses.
Image request(const std::string& module_name, const std::string& use_case);

// The image of the request that ends at a node, such as "q310/capture"; "" gives the base image.
Image image_of(const std::string& node);

}  // namespace pq::test
