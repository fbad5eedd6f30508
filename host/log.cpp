// A stand-in for the device's log: one line on standard error for each message, from the level
// that PQ_HOST_LOG_LEVEL names on: 4, info, by default; 6 keeps the errors alone; 7 keeps none.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/device.h"

int HiLogPrintDictNew(int /*type*/, int level, unsigned int domain, const char* tag,
                      unsigned int /*library_id*/, unsigned int /*format_offset*/,
                      const char* format, ...) {
  // Read at each message, so that a program may change it as it runs.
  const char* least = std::getenv("PQ_HOST_LOG_LEVEL");
  if (least != nullptr && level < std::atoi(least)) return 0;
  // Formatted first and printed in one call, so that lines of different threads do not mix.
  char text[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  constexpr int kErrorLevel = 6;
  return std::fprintf(stderr, "%c %07X/%s: %s\n", level >= kErrorLevel ? 'E' : 'I', domain, tag,
                      text);
}
