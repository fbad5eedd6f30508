// Loads the library as a camera service would, makes one request, and shows what it changes and,
// if asked, the int32 fields at an offset.
#include <dlfcn.h>
#include <pq_setting.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Prints the stretches in which two images differ; changes close together count as one stretch.
void print_differences(const chromatix_params& base, const chromatix_params& image) {
  constexpr int kLongestGap = 4096;
  int total = 0;
  for (int first = 0; first < PQ_IMAGE_SIZE; ++first) {
    if (image.bytes[first] == base.bytes[first]) continue;
    int last = first, changed = 0;
    for (int at = first; at < PQ_IMAGE_SIZE && at - last <= kLongestGap; ++at) {
      if (image.bytes[at] == base.bytes[at]) continue;
      last = at;
      ++changed;
    }
    std::printf("  [%7d, %7d) %6d bytes\n", first, last + 1, changed);
    total += changed;
    first = last;
  }
  std::printf("%d of %d bytes differ from the base image\n", total, PQ_IMAGE_SIZE);
}

void print_words(const char* title, const chromatix_params& image, long offset, long count) {
  std::printf("%-18s", title);
  for (long at = offset; at < offset + 4 * count; at += 4) {
    std::int32_t word;
    std::memcpy(&word, image.bytes + at, sizeof word);
    std::printf(" %8d", word);
  }
  std::printf("\n");
}

// A decimal number of at least `least`, or -1.
long number(const char* text, long least) {
  char* end;
  const long value = std::strtol(text, &end, 10);
  return *text != '\0' && *end == '\0' && value >= least ? value : -1;
}

}  // namespace

int main(int argc, char** argv) {
  const long offset = argc > 3 ? number(argv[3], 0) : 0;
  const long count = argc > 4 ? number(argv[4], 1) : 1;
  if (argc < 3 || argc > 5 || offset < 0 || count < 0 || count > (PQ_IMAGE_SIZE - offset) / 4) {
    std::fprintf(stderr, "usage: show_tuning VARIANT USE_CASE [OFFSET [COUNT]]\n");
    return 2;
  }
  const std::unique_ptr<void, int (*)(void*)> library(dlopen(PQ_LIBRARY, RTLD_NOW), dlclose);
  void* const entry = library ? dlsym(library.get(), "getPqSetting") : nullptr;
  if (entry == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  const auto get_setting = reinterpret_cast<decltype(&getPqSetting)>(entry);

  // A request that names no variant gives the base image.
  const auto base = std::make_unique<chromatix_params>();
  const auto image = std::make_unique<chromatix_params>();
  char scene[PQ_SCENE_BUFFER_SIZE];
  if (get_setting("", scene, "", base.get(), PQ_IMAGE_SIZE) != 0 ||
      get_setting(argv[2], scene, argv[1], image.get(), PQ_IMAGE_SIZE) != 0) {
    std::fprintf(stderr, "the request was refused\n");
    return 1;
  }
  std::printf("scene: %s\n", scene);
  print_differences(*base, *image);
  if (argc > 3) {
    std::printf("int32 from offset %ld:\n", offset);
    print_words("  this request", *image, offset, count);
    print_words("  the base image", *base, offset, count);
  }
  return 0;
}
