// Module 13: keyed records of four 11 x 11 grids, in units of 1/1024. A second table of the same
// records, which has no count and which no scene overrides, follows it.
#include <array>
#include <vector>

#include "tools/catalog.h"

namespace pq::tuning::module13 {
namespace {

constexpr int kSide = 11;
constexpr int kGridsPerRecord = 4;

constexpr Span kRegion = between(16, 39'308);
constexpr Run<int32_t, 2> kDimensions{kRegion.offset};
constexpr Field<int32_t> kCount{24};
constexpr Records kRecords{.first = 28, .stride = 1'964, .count = 20};
constexpr Records kSecondTable{.first = kRegion.end(), .stride = kRecords.stride, .count = 20};
constexpr int kInUse = 10;  // Of either table. The other records are zero.

// In a record.
constexpr Field<int32_t> kKey{0};
constexpr Run<int32_t, 2> kLimits{4};
constexpr Run<int32_t, kGridsPerRecord> kLevels{12};
constexpr Records kGrids{.first = 28, .stride = 484, .count = kGridsPerRecord};
constexpr Array<int32_t, kSide * kSide> kCells{0};

// A grid as a shallow bowl, or dome, whose apex lies a little off the middle. All bowls that are
// not flat are nominal.
struct Bowl {
  double apex;
  double farthest_corner;
};

Values cells(Bowl bowl) {
  const auto distance_squared = [](int row, int column) {
    const double y = row - 4.7, x = column - 5.17;
    return y * y + x * x;
  };
  return rounded(grid(kSide, kSide, [&](int row, int column) {
    const double reach = distance_squared(row, column) / distance_squared(kSide - 1, 0);
    return bowl.apex + (bowl.farthest_corner - bowl.apex) * reach;
  }));
}

// A row of bowls for each record, from record `first` on.
void set_grids(Writer& w, int first, const std::vector<std::array<Bowl, kGridsPerRecord>>& rows) {
  int record = first;
  for (const auto& bowls : rows) {
    const Records grids = kRecords[record++][kGrids];
    for (int g = 0; g < grids.count; ++g) w.set(grids[g][kCells], cells(bowls[g]));
  }
}

void base(Base& b) {
  const Selection records = kRecords.range(0, kInUse - 1);
  b.set(kDimensions, {4160, 3120});
  b.set(kCount, kInUse);
  b.set(records[kLimits], {4095, -4096});
  // The levels of record 0 are nominal.
  // clang-format off
  b.table(records, {
    //               0     1     2     3     4     5     6     7     8     9
    {kKey,       {   1,    2,    4,    8,   12,   16,   24,   36,   48,   64}},
    {kLevels[0], {1024, 1023, 1023, 1022, 1020, 1021, 1020, 1016, 1010, 1004}},
    {kLevels[1], {1024, 1023, 1023, 1023, 1021, 1021, 1021, 1017, 1012, 1007}},
    {kLevels[2], {1024, 1023, 1023, 1022, 1020, 1021, 1020, 1015, 1009, 1003}},
    {kLevels[3], {1024, 1023, 1023, 1022, 1020, 1021, 1020, 1016, 1010, 1005}},
  });
  set_grids(b, 0, {
    // Grid 0              Grid 1              Grid 2              Grid 3                 Record
    {{{1024.00, 1024.00}, {1024.00, 1024.00}, {1024.00, 1024.00}, {1024.00, 1024.00}}},  // 0
    {{{1023.00, 1023.00}, {1023.00, 1023.00}, {1023.00, 1023.00}, {1023.00, 1023.00}}},  // 1
    {{{1023.75, 1022.10}, {1023.55, 1022.00}, {1023.70, 1022.40}, {1023.75, 1022.10}}},  // 2
    {{{1022.55, 1020.60}, {1024.00, 1021.40}, {1022.70, 1020.60}, {1023.60, 1020.60}}},  // 3
    {{{1021.70, 1017.60}, {1022.60, 1018.40}, {1021.60, 1017.70}, {1021.60, 1017.60}}},  // 4
    {{{1022.90, 1017.90}, {1023.00, 1017.80}, {1022.90, 1017.90}, {1023.60, 1017.60}}},  // 5
    {{{1022.40, 1016.40}, {1023.40, 1017.30}, {1022.10, 1016.00}, {1022.40, 1016.10}}},  // 6
    {{{1019.30, 1010.30}, {1020.40, 1011.20}, {1018.30, 1009.30}, {1019.40, 1010.20}}},  // 7
    {{{1015.70, 1000.40}, {1016.80, 1003.70}, {1013.80, 1000.70}, {1015.60, 1000.40}}},  // 8
    {{{1010.20,  993.30}, {1017.60,  992.60}, {1008.50,  993.30}, {1011.20,  994.30}}},  // 9
  });
  // clang-format on
}

// Flat grids at a nominal level, which sinks as the key rises.
void second_table(Base& b) {
  const Selection records = kSecondTable.range(0, kInUse - 1);
  b.set(records[kLimits], {4095, -4096});
  // clang-format off
  b.table(records, {
    //                                    0     1     2     3     4     5     6     7     8     9
    {kKey,                            {   1,    8,   16,   32,   48,   64,   96,  128,  192,  256}},
    {{kLevels, kGrids.all()[kCells]}, {1024, 1024, 1023, 1022, 1021, 1020, 1018, 1016, 1012, 1008}},
  });
  // clang-format on
}

void variant(Override& o) {
  // clang-format off
  o.table(kRecords.range(1, 9), {
    //               1     2     3     4     5     6     7     8     9
    {kKey,       {   _,    _,    _,   16,   24,   32,   40,    _,    _}},
    {kLevels[0], {1024,    _, 1023, 1022, 1022, 1021, 1019, 1020, 1015}},
    {kLevels[1], {1024,    _, 1023, 1022, 1023, 1022, 1021, 1022, 1018}},
    {kLevels[2], {1024,    _, 1023, 1021, 1022, 1020, 1018, 1019, 1013}},
    {kLevels[3], {1024,    _, 1023, 1022, 1023, 1022, 1020, 1021, 1016}},
  });
  set_grids(o, 1, {
    // Grid 0              Grid 1              Grid 2              Grid 3                 Record
    {{{1023.46, 1024.40}, {1024.00, 1024.00}, {1023.48, 1024.48}, {1024.00, 1024.00}}},  // 1
    {{{1023.78, 1022.20}, {1023.60, 1022.15}, {1023.78, 1022.20}, {1023.76, 1022.12}}},  // 2
    {{{1023.18, 1021.49}, {1022.40, 1024.60}, {1023.35, 1021.49}, {1023.20, 1024.30}}},  // 3
    {{{1021.00, 1024.00}, {1021.00, 1024.00}, {1020.10, 1023.10}, {1021.10, 1023.90}}},  // 4
    {{{1021.00, 1024.30}, {1021.80, 1025.40}, {1021.00, 1024.30}, {1021.70, 1025.60}}},  // 5
    {{{1019.60, 1023.90}, {1020.60, 1024.90}, {1017.80, 1023.10}, {1020.30, 1025.10}}},  // 6
    {{{1016.30, 1023.70}, {1018.50, 1025.40}, {1015.50, 1022.30}, {1017.40, 1024.60}}},  // 7
    {{{1016.20, 1026.60}, {1017.20, 1029.40}, {1014.40, 1026.40}, {1016.40, 1028.40}}},  // 8
    {{{1010.30, 1023.30}, {1013.30, 1025.90}, {1005.40, 1025.10}, {1011.30, 1024.30}}},  // 9
  });
  // clang-format on
}

// Record 6 keeps its base key, so records 5 and 6 are both keyed 24.
void standard_video_q360(Override& o) {
  o.set(kDimensions, {4576, 2576});
  // clang-format off
  o.table(kRecords.range(1, 5), {
    //               1     2     3     4     5
    {kKey,       {   _,    _,    _,   16,   24}},
    {kLevels[0], {1024, 1024, 1024, 1025, 1026}},
    {kLevels[1], {1024, 1024, 1024, 1025, 1026}},
    {kLevels[2], {1024, 1024, 1024, 1024, 1025}},
    {kLevels[3], {1024, 1024, 1024, 1025, 1026}},
  });
  set_grids(o, 0, {
    // Grid 0              Grid 1              Grid 2              Grid 3                 Record
    {{{1023.64, 1024.68}, {1023.64, 1024.68}, {1023.60, 1024.60}, {1023.60, 1024.60}}},  // 0
    {{{1024.00, 1025.00}, {1024.00, 1025.00}, {1024.00, 1025.00}, {1024.00, 1025.00}}},  // 1
    {{{1024.52, 1024.38}, {1024.00, 1025.00}, {1024.52, 1024.38}, {1024.52, 1024.38}}},  // 2
    {{{1023.30, 1025.30}, {1022.90, 1025.30}, {1023.30, 1025.30}, {1023.40, 1025.30}}},  // 3
    {{{1024.30, 1026.30}, {1024.30, 1026.30}, {1023.80, 1025.80}, {1024.30, 1026.30}}},  // 4
    {{{1024.40, 1028.40}, {1024.40, 1028.40}, {1023.50, 1027.60}, {1030.40, 1037.40}}},  // 5
  });
  // clang-format on
}

const Enter kEntry{
    Module{.number = 13,
           .region = kRegion,
           .base = base,
           .blocks = {{"kVariant", variant}, {"kStandardVideoQ360", standard_video_q360}}},
    Stretch{.region = kSecondTable.span(), .base = second_table}};

}  // namespace
}  // namespace pq::tuning::module13
