// Module 66: eleven records, each for a range of one 16-bit key and each with two tables of int16
// weights. Every row of a table sums to 256, and rows 5 to 7 mirror rows 3 to 1.
#include "tools/catalog.h"
#include "tuning/key_ranges.h"

namespace pq::tuning::module66 {
namespace {

constexpr Span kRegion = between(106'152, 107'956);
constexpr Records kRecords{.first = kRegion.offset, .stride = 164, .count = 11};

// In a record, behind its range.
constexpr Run<int16_t, 8 * 4> kRowsOfFour{4};
constexpr Run<int16_t, 8 * 6> kRowsOfSix{68};

// Nominal but for record 5's first row of each table and the zeros in its row 4.
void base(Base& b) {
  set_key_ranges(b, kRecords);
  // clang-format off
  b.set(kRecords.all()[kRowsOfFour], {
    65, 126,  65,  0,
    54, 124,  76,  2,
    43, 120,  87,  6,
    32, 114,  98, 12,
    21, 107, 107, 21,
    12,  98, 114, 32,
     6,  87, 120, 43,
     2,  76, 124, 54,
  });
  b.set(kRecords.all()[kRowsOfSix], {
    13, 65, 100, 65, 13, 0,
     9, 58,  99, 72, 17, 1,
     6, 51,  97, 79, 22, 1,
     3, 44,  94, 86, 28, 1,
     0, 37,  91, 91, 37, 0,
     1, 28,  86, 94, 44, 3,
     1, 22,  79, 97, 51, 6,
     1, 17,  72, 99, 58, 9,
  });
  // clang-format on
}

void preview(Override& o) {
  // clang-format off
  o.set(kRecords[5][kRowsOfFour], {
    4, 248,   4, 0,
    1, 244,  11, 0,
    0, 227,  29, 0,
    0, 188,  68, 0,
    0, 128, 128, 0,
    0,  68, 188, 0,
    0,  29, 227, 0,
    0,  11, 244, 1,
  });
  o.set(kRecords[5][kRowsOfSix], {
    0, 28, 200,  28,  0, 0,
    0, 16, 195,  45,  0, 0,
    0,  9, 179,  68,  0, 0,
    0,  4, 155,  96,  1, 0,
    0,  2, 126, 126,  2, 0,
    0,  1,  96, 155,  4, 0,
    0,  0,  68, 179,  9, 0,
    0,  0,  45, 195, 16, 0,
  });
  // clang-format on
}

const Enter kEntry{
    Module{.number = 66, .region = kRegion, .base = base, .blocks = {{"kPreview", preview}}}};

}  // namespace
}  // namespace pq::tuning::module66
