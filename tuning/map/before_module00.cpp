// Between modules 62 and 0: a counted table of keyed rows, then the numbers 1 to 23.
#include "tools/catalog.h"

namespace pq::tuning::before_module0 {
namespace {

constexpr Span kRegion = between(3'003'932, 3'005'432);
constexpr Field<int32_t> kCount{kRegion.offset};
constexpr Records kRows{.first = 3'003'936, .stride = 56, .count = 25};
constexpr Run<int32_t, 23> kNumbers{3'005'340};

// In a row. The fields behind the key are zero.
constexpr Field<int32_t> kKey{0};

void base(Base& b) {
  constexpr int kRowsInUse = 20;
  b.set(kCount, kRowsInUse);
  b.table(kRows.range(0, kRowsInUse - 1),
          {{kKey, join({steps(9, 50, 100), steps(11, 1050, 200)})}});
  b.set(kNumbers, steps(kNumbers.count, 1, 1));
}

const Enter kEntry{Stretch{.region = kRegion, .base = base}};

}  // namespace
}  // namespace pq::tuning::before_module0
