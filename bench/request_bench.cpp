// Times requests beside a bare copy of the library's own base image into the same buffer. The two
// take turns, so that whatever else the machine is doing falls on both, and each row gives the
// quotient of their medians.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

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

  // The base image inside the library, found by its bytes among the library's read-only ones. A
  // copy from anywhere else is no yardstick: where the source lies against the destination changes
  // the time of so large a copy by several per cent.
  const void* base_image() const {
    struct Search {
      ElfW(Addr) load_address;
      chromatix_params base;
      const char* found;
    };
    const auto search = std::make_unique<Search>();
    const auto get = find<decltype(getPqSetting)>("getPqSetting");
    char scene[PQ_SCENE_BUFFER_SIZE];
    link_map* map = nullptr;
    if (get("", scene, "", &search->base, PQ_IMAGE_SIZE) != 0 ||
        dlinfo(handle_.get(), RTLD_DI_LINKMAP, &map) != 0) {
      throw std::runtime_error("the library refused");
    }
    search->load_address = map->l_addr;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* data) {
          auto& wanted = *static_cast<Search*>(data);
          if (library->dlpi_addr != wanted.load_address) return 0;
          for (const ElfW(Phdr) & segment : std::span(library->dlpi_phdr, library->dlpi_phnum)) {
            if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) continue;
            const auto* at = reinterpret_cast<const char*>(library->dlpi_addr + segment.p_vaddr);
            const auto* const end = at + segment.p_memsz;
            while (end - at >= PQ_IMAGE_SIZE && wanted.found == nullptr) {
              at = static_cast<const char*>(memmem(at, end - at, &wanted.base, 256));
              if (at == nullptr || end - at < PQ_IMAGE_SIZE) break;
              if (std::memcmp(at, &wanted.base, PQ_IMAGE_SIZE) == 0) wanted.found = at;
              ++at;
            }
          }
          return 1;
        },
        search.get());
    if (search->found == nullptr) throw std::runtime_error("no base image in the library");
    return search->found;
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

// `work` receives the buffer that the bare copy fills, and returns 0 for success. Without a `base`
// to copy, it is timed alone.
template <typename Work>
void beside_a_bare_copy(benchmark::State& state, const void* base, Work work) {
  const auto image = std::make_unique<chromatix_params>();
  benchmark::DoNotOptimize(image.get());

  std::vector<double> copies, works;
  int failures = 0;
  for (auto _ : state) {
    if (base != nullptr) {
      copies.push_back(seconds([&] {
        std::memcpy(image.get(), base, PQ_IMAGE_SIZE);
        benchmark::ClobberMemory();
      }));
    }
    works.push_back(seconds([&] { failures += work(image.get()) != 0; }));
    state.SetIterationTime(works.back());
  }
  if (failures != 0) return state.SkipWithError("the library refused");
  state.counters["us"] = median(works) * 1e6;
  if (base == nullptr) return;
  state.counters["copy_us"] = median(copies) * 1e6;
  state.counters["ratio"] = median(works) / median(copies);
}

void request(benchmark::State& state, const char* variant, const char* use_case) {
  const Library library;
  const auto get = library.find<decltype(getPqSetting)>("getPqSetting");
  char scene[PQ_SCENE_BUFFER_SIZE];
  beside_a_bare_copy(state, library.base_image(), [&](chromatix_params* image) {
    return get(use_case, scene, variant, image, PQ_IMAGE_SIZE);
  });
}

void algorithm_block(benchmark::State& state) {
  const Library library;
  const auto get = library.find<decltype(getAlgoPqSetting)>("getAlgoPqSetting");
  char scene[PQ_SCENE_BUFFER_SIZE];
  beside_a_bare_copy(state, library.base_image(), [&](chromatix_params* block) {
    return get("preview", scene, "q310", block, PQ_IMAGE_SIZE, "awbAlgo");
  });
}

// Each turn loads the library anew, so nothing holds it in between.
void load_and_unload(benchmark::State& state) {
  beside_a_bare_copy(state, nullptr, [](chromatix_params*) {
    const Library library;
    return 0;
  });
}

// Prints a row for each run: its median, that of the bare copy, and their quotient.
class Table : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override {
    // "µs" takes one column but two bytes.
    std::printf("%-52s %10s %15s %20s\n", "", "µs", "bare copy, µs", "times the bare copy");
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      std::string name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate) name += " (" + run.aggregate_name + ")";
      if (run.error_occurred) {
        std::printf("%-52s %s\n", name.c_str(), run.error_message.c_str());
        continue;
      }
      std::printf("%-52s %9.1f", name.c_str(), run.counters.at("us").value);
      if (run.counters.contains("ratio")) {
        std::printf(" %14.1f %20.2f", run.counters.at("copy_us").value,
                    run.counters.at("ratio").value);
      }
      std::printf("\n");
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  for (const auto& [name, variant, use_case] : {
           std::tuple{"an unknown variant", "unknown", ""},
           {"q310 capture_standard_xothers_food_airawhdrpface", "q310",
            "capture_standard_xothers_food_airawhdrpface"},
           {"q310 preview_standard_xportrait_smoothportrait", "q310",
            "preview_standard_xportrait_smoothportrait"},
           {"q360 video_standardvideo", "q360", "video_standardvideo"},
       }) {
    benchmark::RegisterBenchmark(name, request, variant, use_case)->UseManualTime();
  }
  benchmark::RegisterBenchmark("getAlgoPqSetting", algorithm_block)->UseManualTime();
  benchmark::RegisterBenchmark("load and unload", load_and_unload)->UseManualTime();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Table table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
}
