#include "platform/log.h"

#include <cstring>

#include "platform/build_id.h"
#include "platform/device.h"

namespace pq {
namespace {

constexpr int kCoreLog = 3;
constexpr int kInfoLevel = 4;
constexpr int kErrorLevel = 6;
constexpr unsigned int kDomain = 0xD002510;
constexpr char kTag[] = "HDF_LOG_TAG";

// The log service finds a format by its offset in this section. One array keeps the order and the
// packing out of the linker's hands.
[[gnu::section("_hilog_"), gnu::used]] constexpr char kFormats[] =
    "[%s]: %s:pqscene copy error!\0"
    "[%s]: %s:invalid param\0"
    "[%s]: %s:uc is too long\0"
    "[%s]: %s:moduleName is too long\0"
    "[%s]: %s:size is error\0"
    "[%s]: %s: moduleName0:%s, pqsetting %s\0"
    "[%s]: %s: moduleName1:%s, pqsetting %s\0"
    "[%s]: %s: function is nullptr";

template <typename... Texts>
void print(int level, Message message, const char* function, Texts... texts) {
  const char* format = kFormats;
  for (int i = 0; i < static_cast<int>(message); ++i) format += std::strlen(format) + 1;
  HiLogPrintDictNew(kCoreLog, level, kDomain, kTag, library_id(),
                    static_cast<unsigned int>(format - kFormats), format, function, function,
                    texts...);
}

}  // namespace

void log_error(Message message, const char* function) { print(kErrorLevel, message, function); }

void log_walk(Message message, const char* function, const char* module_name, const char* scene) {
  print(kInfoLevel, message, function, module_name, scene);
}

}  // namespace pq
