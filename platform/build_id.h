#pragma once

#include <cstdint>

namespace pq {

// The first four bytes of this library's build identifier, or 0 if it was linked without one.
std::uint32_t library_id();

}  // namespace pq
