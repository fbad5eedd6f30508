// Stand-ins for the device's bounded copies. A refused copy leaves nothing that could pass for
// data: memory is cleared within its bound, and a string becomes empty.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/device.h"

namespace {

bool overlap(const void* a, std::size_t a_size, const void* b, std::size_t b_size) {
  const auto a_first = reinterpret_cast<std::uintptr_t>(a);
  const auto b_first = reinterpret_cast<std::uintptr_t>(b);
  return a_first < b_first + b_size && b_first < a_first + a_size;
}

int refuse(void* destination, std::size_t clear, int error) {
  std::memset(destination, 0, clear);
  return error;
}

int copy_string(char* destination, std::size_t bound, const char* source, std::size_t count) {
  if (destination == nullptr || bound == 0) return EINVAL;
  if (source == nullptr) return refuse(destination, 1, EINVAL);
  const std::size_t length = strnlen(source, std::min(count, bound));
  if (length == bound) return refuse(destination, 1, ERANGE);
  if (overlap(destination, length + 1, source, std::min(length + 1, count))) {
    return refuse(destination, 1, EINVAL);
  }
  std::memcpy(destination, source, length);
  destination[length] = '\0';
  return 0;
}

}  // namespace

int memcpy_s(void* destination, std::size_t bound, const void* source, std::size_t count) {
  if (destination == nullptr) return EINVAL;
  if (source == nullptr) return refuse(destination, bound, EINVAL);
  if (count > bound) return refuse(destination, bound, ERANGE);
  if (overlap(destination, count, source, count)) return refuse(destination, bound, EINVAL);
  std::memcpy(destination, source, count);
  return 0;
}

int strcpy_s(char* destination, std::size_t bound, const char* source) {
  return copy_string(destination, bound, source, SIZE_MAX);
}

int strncpy_s(char* destination, std::size_t bound, const char* source, std::size_t count) {
  return copy_string(destination, bound, source, count);
}
