// Times requests beside a bare copy of the image's size. The two take turns, so that whatever else
// the machine is doing falls on both, and the counter `ratio` is the quotient of their medians.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/device.h"
#include "pq_setting.h"

// Stands in front of the real log, to silence it.
int HiLogPrintDictNew(int, int, unsigned int, const char*, unsigned int, unsigned int, const char*,
                      ...) {
  return 0;
}

namespace {

class Library {
 public:
  Library() : handle_(dlopen(PQ_LIBRARY, RTLD_NOW), dlclose) {
    if (!handle_) throw std::runtime_error(dlerror());
  }

  template <typename Function>
  Function* find(const char* name) const {
    return reinterpret_cast<Function*>(dlsym(handle_.get(), name));
  }

 private:
  std::unique_ptr<void, int (*)(void*)> handle_;
};

// Each is run once untimed, so that it meets the caches as it left them and not as the other did.
template <typename Work>
double seconds(Work work) {
  work();
  const auto start = std::chrono::steady_clock::now();
  work();
  benchmark::ClobberMemory();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// `work` receives the buffer that the bare copy fills, and returns 0 for success.
template <typename Work>
void beside_a_bare_copy(benchmark::State& state, Work work) {
  const auto source = std::make_unique<chromatix_params>();
  const auto image = std::make_unique<chromatix_params>();
  std::memset(source.get(), 1, PQ_IMAGE_SIZE);
  benchmark::DoNotOptimize(source.get());
  benchmark::DoNotOptimize(image.get());

  std::vector<double> copies, works;
  int failures = 0;
  for (auto _ : state) {
    copies.push_back(seconds([&] {
      std::memcpy(image.get(), source.get(), PQ_IMAGE_SIZE);
      benchmark::ClobberMemory();
    }));
    works.push_back(seconds([&] { failures += work(image.get()) != 0; }));
    state.SetIterationTime(works.back());
  }
  if (failures != 0) return state.SkipWithError("the library refused");
  state.counters["copy_us"] = median(copies) * 1e6;
  state.counters["ratio"] = median(works) / median(copies);
}

void request(benchmark::State& state, const char* variant, const char* use_case) {
  const Library library;
  const auto get = library.find<decltype(getPqSetting)>("getPqSetting");
  char scene[PQ_SCENE_BUFFER_SIZE];
  beside_a_bare_copy(state, [&](chromatix_params* image) {
    return get(use_case, scene, variant, image, PQ_IMAGE_SIZE);
  });
}

void algorithm_block(benchmark::State& state) {
  const Library library;
  const auto get = library.find<decltype(getAlgoPqSetting)>("getAlgoPqSetting");
  char scene[PQ_SCENE_BUFFER_SIZE];
  beside_a_bare_copy(state, [&](chromatix_params* block) {
    return get("preview", scene, "q310", block, PQ_IMAGE_SIZE, "awbAlgo");
  });
}

void load_and_unload(benchmark::State& state) {
  beside_a_bare_copy(state, [](chromatix_params*) {
    const Library library;
    return 0;
  });
}

void timed_by_hand(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(request, unknown_variant, "unknown", "")->Apply(timed_by_hand);
BENCHMARK_CAPTURE(request, q310_hdr_capture, "q310", "capture_standard_xothers_food_airawhdrpface")
    ->Apply(timed_by_hand);
BENCHMARK_CAPTURE(request, q310_portrait_preview, "q310",
                  "preview_standard_xportrait_smoothportrait")
    ->Apply(timed_by_hand);
BENCHMARK_CAPTURE(request, q360_video, "q360", "video_standardvideo")->Apply(timed_by_hand);
BENCHMARK(algorithm_block)->Apply(timed_by_hand);
BENCHMARK(load_and_unload)->Apply(timed_by_hand);

}  // namespace

BENCHMARK_MAIN();
