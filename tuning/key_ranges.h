// The ranges of a 16-bit key by which modules 4 and 66 key their eleven records.
#pragma once

#include "tools/catalog.h"

namespace pq::tuning {

// Gives each record its range, in the two uint16 with which it begins.
inline void set_key_ranges(Base& b, const Records& records) {
  constexpr Run<uint16_t, 2> kRange{0};
  // clang-format off
  b.table(records.all(), {
    {kRange[0], { 0, 16, 20, 24, 28, 32, 40, 48, 56, 68,    88}},
    {kRange[1], {16, 20, 24, 28, 32, 40, 48, 56, 68, 88, 65535}},
  });
  // clang-format on
}

}  // namespace pq::tuning
