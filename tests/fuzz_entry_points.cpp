// Any bytes as use case, module name and algorithm name, with any sizes. Results and buffers are
// held against the model of the graph.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/support/graph.h"
#include "tests/support/image.h"

// Aborting makes the fuzzer report and keep the input. Unlike assert, the check also stays active
// when NDEBUG is defined.
#define REQUIRE(condition)                                       \
  if (!(condition)) {                                            \
    std::fprintf(stderr, "line %d: %s\n", __LINE__, #condition); \
    std::abort();                                                \
  }

namespace pq::test {
namespace {

using Buffer = std::vector<char>;

// Comparing the whole buffer with this shows whether a refused call wrote even one byte.
const Buffer kUntouchedScene(PQ_SCENE_BUFFER_SIZE, '?');

// Random bytes rarely spell a deep route, so a text starts as a real one. Half of the time it is
// then cut short, followed by any bytes, and perhaps padded to about the limit.
std::string text(FuzzedDataProvider& input, std::string start) {
  if (!input.ConsumeBool()) return start;
  start.resize(start.size() - input.ConsumeIntegralInRange<std::size_t>(0, start.size()));
  // c_str() ends the text at its first zero byte, so the model sees the same text as the C
  // interface.
  start += input.ConsumeRandomLengthString(300).c_str();
  if (input.ConsumeIntegral<uint8_t>() > 240) {
    // This may shorten a long text as well as pad a short one.
    start.resize(input.ConsumeIntegralInRange(253, 257), '_');
  }
  return start;
}

// Mostly close to `limit`, where the checks are.
int size_near(FuzzedDataProvider& input, int limit) {
  // The second choice yields limit - 1, limit or limit + 1.
  return input.ConsumeBool() ? input.ConsumeIntegral<int>()
                             : limit + 1 - input.ConsumeIntegralInRange(0, 2);
}

// A null `expected` means that the texts are too long and the request must be refused.
void check_request(FuzzedDataProvider& input, const std::string& use_case, const std::string& name,
                   const Image* expected) {
  static const Image untouched;
  const int size = size_near(input, PQ_IMAGE_SIZE);
  const bool accepted = expected != nullptr && size >= PQ_IMAGE_SIZE;
  static Image image;  // Under ASan a new one costs far more than the request.
  // Resets the whole image, since it still holds the result of the previous input.
  image.take(untouched, {});
  Buffer scene = kUntouchedScene;
  const int result =
      getPqSetting(use_case.c_str(), scene.data(), name.c_str(), image.params(), size);
  REQUIRE(result == (accepted ? 0 : -1));
  // An accepted request is compared up to its terminating zero, a refused one over the whole
  // buffer.
  REQUIRE(accepted ? scene.data() == expected->scene : scene == kUntouchedScene);
  REQUIRE(first_difference(image, accepted ? *expected : untouched) == kSame);
}

void check_algorithm(FuzzedDataProvider& input, const std::string& use_case,
                     const std::string& name, const Image* expected) {
  const auto [first, end] = kRegions.at(6);
  const std::string algorithm = text(input, "awbAlgo");
  const bool known = algorithm == "awbAlgo";
  REQUIRE(getAlgoPqSize(nullptr, nullptr, nullptr, algorithm) == (known ? end - first : 0));

  // The mask makes any int a usable allocation size, below 1 MiB and never negative: -1 becomes
  // 1048575.
  const int size = size_near(input, end - first) & 0xFFFFF;
  const bool copied = expected != nullptr && known && size >= end - first;
  std::string wanted(size, '?');
  const std::unique_ptr<char[]> block(new char[size]);  // Exactly `size`, for ASan.
  wanted.copy(block.get(), size);
  if (copied) std::memcpy(wanted.data(), expected->bytes() + first, end - first);
  // A known algorithm with too small a block fails and must leave all of its `size` bytes zero.
  if (expected != nullptr && known && !copied) wanted.assign(size, 0);

  Buffer scene = kUntouchedScene;
  const int result =
      getAlgoPqSetting(use_case.c_str(), scene.data(), name.c_str(), block.get(), size, algorithm);
  // An unknown algorithm still returns 0 if the request itself is valid; the block then stays as
  // it was.
  REQUIRE(result == (copied || (expected != nullptr && !known) ? 0 : -1));
  REQUIRE(expected != nullptr ? scene.data() == expected->scene : scene == kUntouchedScene);
  REQUIRE(std::string_view(block.get(), size) == wanted);
}

void check_scene_copy(const std::string& source) {
  Buffer scene = kUntouchedScene;
  const bool fits = source.size() < PQ_SCENE_BUFFER_SIZE;
  REQUIRE(getPqSettingString(source.c_str(), scene.data()) == (fits ? 0 : -1));
  // Three outcomes: a text over the limit leaves the buffer untouched, one that is within the
  // limit but does not fit leaves an empty string, and one that fits is copied.
  REQUIRE(source.size() > PQ_MAX_TEXT_LENGTH ? scene == kUntouchedScene
                                             : scene.data() == (fits ? source : ""));
}

void fuzz(FuzzedDataProvider& input) {
  const Route& seed = routes()[input.ConsumeIntegralInRange<std::size_t>(0, routes().size() - 1)];
  const std::string use_case = text(input, seed.use_case());
  const std::string name = text(input, "") + text(input, seed.variant());

  std::vector<std::string> keys = split(use_case, '_');
  // Only what follows the name's last underscore selects the variant. Without an underscore, rfind
  // returns npos, and adding 1 wraps to 0, so the whole name counts.
  keys.insert(keys.begin(), name.substr(name.rfind('_') + 1));
  const Route route = follow(keys);
  static Image expected;
  char scene[PQ_SCENE_BUFFER_SIZE];
  // The expected image comes from the library too, asked for by the route that the model followed.
  // Thus any text must give the same result as the keys in it that lead somewhere.
  REQUIRE(getPqSetting(route.use_case().c_str(), scene, route.variant().c_str(), expected.params(),
                       PQ_IMAGE_SIZE) == 0);
  expected.scene = route.scene();
  // One text over the limit is enough to have the whole request refused.
  const bool valid = std::max(use_case.size(), name.size()) <= PQ_MAX_TEXT_LENGTH;

  check_request(input, use_case, name, valid ? &expected : nullptr);
  check_algorithm(input, use_case, name, valid ? &expected : nullptr);
  check_scene_copy(use_case);
}

}  // namespace
}  // namespace pq::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  pq::test::fuzz(input);
  return 0;
}
