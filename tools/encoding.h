// Numbers as the image holds them: little-endian, whatever the build machine is.
#pragma once

#include <cstdint>

#include "tools/layout.h"

namespace pq::tuning {

// Returns false, and writes nothing, if `value` does not fit `type`.
[[nodiscard]] bool encode(double value, Type type, std::uint8_t* bytes);

double decode(const std::uint8_t* bytes, Type type);

std::uint64_t read_bits(const std::uint8_t* bytes, int width);

}  // namespace pq::tuning
