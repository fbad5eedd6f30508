#include "tests/support/spies.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "platform/device.h"
#include "tests/support/image.h"

using pq::test::Spy;

namespace {

// The definition that `ours` stands in front of.
template <typename Function>
Function* behind(Function* ours) {
  Dl_info info;
  dladdr(reinterpret_cast<void*>(ours), &info);
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, info.dli_sname));
}

auto* const kRealCopy = behind(memcpy_s);
auto* const kRealStep = behind(inner_update);

}  // namespace

int HiLogPrintDictNew(int type, int level, unsigned int domain, const char* tag,
                      unsigned int library_id, unsigned int format_offset, const char* format,
                      ...) {
  char text[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  Spy<pq::test::LogCall>::record(
      {type, level, domain, tag, library_id, format_offset, format, text});
  return 0;
}

int memcpy_s(void* destination, std::size_t bound, const void* source, std::size_t count) {
  Spy<pq::test::CopyCall>::record({destination, bound, count});
  return kRealCopy(destination, bound, source, count);
}

void inner_update(chromatix_params* params, pq::ScenePath& path, std::string& scene,
                  pq::ModuleFlags& flags, const pq::ChildTable& children,
                  std::function<pq::Diff> diff) noexcept {
  Spy<pq::test::NodeCall>::record({&children, diff});
  kRealStep(params, path, scene, flags, children, std::move(diff));
}

namespace pq::test {

std::vector<std::string> lines(const Spy<LogCall>& log) {
  std::vector<std::string> all;
  for (const LogCall& call : log.calls) {
    all.push_back(std::to_string(call.level) + " " + std::to_string(call.format_offset) + " " +
                  call.text);
  }
  return all;
}

NodeCall find_node(const std::string& node) {
  Spy<NodeCall> entered;
  image_of(node);
  return entered.calls.at(entered.calls.size() - 1);
}

}  // namespace pq::test
