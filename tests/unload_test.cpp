// A program of its own that does not link the library, so that it can really be unloaded.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "pq_setting.h"

// The library's tables come from this operator new, which counts what is still held.
static long live_allocations = 0;

void* operator new(std::size_t size) {
  ++live_allocations;
  return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
  live_allocations -= memory != nullptr;
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

TEST(Unloading, RemovesTheLibraryAndLeaksNothing) {
  const auto image = std::make_unique<chromatix_params>();
  const long before = live_allocations;
  for (int round = 0; round < 10; ++round) {
    void* library = dlopen(PQ_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    ASSERT_GT(live_allocations, before);
    const auto get = reinterpret_cast<decltype(&getPqSetting)>(dlsym(library, "getPqSetting"));
    char scene[PQ_SCENE_BUFFER_SIZE];
    ASSERT_EQ(get("video_hdrvivid", scene, "q360", image.get(), PQ_IMAGE_SIZE), 0);
    ASSERT_STREQ(scene, "_pq_q360_video_hdrvivid");

    ASSERT_EQ(dlclose(library), 0);
    ASSERT_EQ(dlopen(PQ_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr);
    ASSERT_EQ(live_allocations, before);
  }
}
