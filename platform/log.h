// The library's messages, sent through the device's log.
#pragma once

namespace pq {

// In the order of their formats in the `_hilog_` section.
enum class Message {
  kSceneCopyError,
  kInvalidParam,
  kUseCaseTooLong,
  kModuleNameTooLong,
  kSizeError,
  kFirstWalk,
  kSecondWalk,
  kEmptyCopier,
};

void log_error(Message message, const char* function);

// Reports how far a walk went for a module name.
void log_walk(Message message, const char* function, const char* module_name, const char* scene);

}  // namespace pq
