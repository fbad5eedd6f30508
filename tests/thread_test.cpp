// A program of its own, so that the threads make the library's very first calls.
#include <gtest/gtest.h>

#include <latch>
#include <string_view>
#include <thread>

#include "tests/support/image.h"

namespace pq::test {
namespace {

// The digests of all that one round of mixed requests hands back.
std::vector<std::size_t> mixed_requests(int first) {
  constexpr std::pair<const char*, const char*> kRequests[] = {
      {"q310", "capture_standard_xothers_food_airawhdrpface"},
      {"q360", "preview_quad_xportrait_smoothportrait"},
      {"lens_q360", "video_standardvideo"},
      {"unknown", "capture"},
  };
  const auto digest = [](const void* bytes, std::size_t size) {
    return std::hash<std::string_view>{}({static_cast<const char*>(bytes), size});
  };
  std::vector<std::size_t> digests;
  for (int i = first; i < first + 4; ++i) {
    const auto [variant, use_case] = kRequests[i % 4];
    const Image image = request(variant, use_case);
    digests.push_back(digest(image.bytes(), PQ_IMAGE_SIZE));
    digests.push_back(digest(image.scene.data(), image.scene.size()));

    std::vector<char> block(getAlgoPqSize(nullptr, nullptr, nullptr, "awbAlgo"));
    char scene[PQ_SCENE_BUFFER_SIZE];
    EXPECT_EQ(getAlgoPqSetting(use_case, scene, variant, block.data(), block.size(), "awbAlgo"), 0);
    EXPECT_EQ(getPqSetting(use_case, scene, variant, nullptr, 0), -1);
    digests.push_back(digest(block.data(), block.size()));
  }
  return digests;
}

TEST(Threads, EachGetsWhatALoneCallGets) {
  constexpr int kThreads = 8;
  std::vector<std::size_t> results[kThreads];
  std::vector<std::thread> threads;
  std::latch start(kThreads);
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      results[i] = mixed_requests(i);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < kThreads; ++i) EXPECT_EQ(results[i], mixed_requests(i)) << "thread " << i;
}

}  // namespace
}  // namespace pq::test
