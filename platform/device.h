// The four calls that the device supplies. They stay dynamic imports of the library; off the device
// host/ serves them.
#pragma once

#include <cstddef>

#pragma GCC visibility push(default)
extern "C" {

// Prints one message. `library_id` and `format_offset` let the log service store a reference to the
// format, in the library's `_hilog_` section, in place of its text.
int HiLogPrintDictNew(int type, int level, unsigned int domain, const char* tag,
                      unsigned int library_id, unsigned int format_offset, const char* format, ...);

// Copies that write at most `bound` bytes. Each returns 0, or non-zero when it refuses.
int memcpy_s(void* destination, std::size_t bound, const void* source, std::size_t count);
int strcpy_s(char* destination, std::size_t bound, const char* source);
int strncpy_s(char* destination, std::size_t bound, const char* source, std::size_t count);

}  // extern "C"
#pragma GCC visibility pop
