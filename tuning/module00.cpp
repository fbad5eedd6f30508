// Module 0: small int32 tables. Most are curves: an axis of ten points, then a row of ten values,
// sometimes two. A grid, tables of pairs and a few lone fields stand among them.
#include "tools/catalog.h"

namespace pq::tuning::module0 {
namespace {

constexpr Span kRegion = between(3'005'432, 3'017'580);

constexpr Span curve_at(int offset, int rows = 1) { return {offset, 40 * (1 + rows)}; }
constexpr Records curves_at(int offset, int count) { return {offset, curve_at(0).size, count}; }

// The curves are lettered in image order.
constexpr Span kCurveA = curve_at(3'005'672);
constexpr Span kCurveB = curve_at(3'005'752);
constexpr Span kCurveC = curve_at(3'006'272);
constexpr Span kCurveD = curve_at(3'006'356, 2);
constexpr Run<int32_t, 8> kGridRowAxis{3'008'280};
constexpr Run<int32_t, 14> kGridColumnAxis{3'008'312};
constexpr Run<int32_t, 8 * 14> kGrid{3'008'368};
constexpr Span kCurveE = curve_at(3'008'816);
constexpr Span kCurveF = curve_at(3'008'896, 2);
constexpr Span kCurveG = curve_at(3'009'280);
constexpr Span kCurveH = curve_at(3'009'400);
constexpr Span kCurveI = curve_at(3'009'480);
constexpr Run<int32_t, 3> kLevels{3'011'760};
constexpr Records kGroups{.first = 3'012'532, .stride = 168, .count = 2};
constexpr Records kPairTables{.first = 3'013'036, .stride = 160, .count = 4};
constexpr Field<int32_t> kSetting{3'013'676};
constexpr Field<int32_t> kSwitch{3'013'736};
constexpr Records kLadders{.first = 3'013'812, .stride = 132, .count = 2};
constexpr Records kLastCurves = curves_at(3'015'496, 4);
constexpr Run<int32_t, 8> kClosingFields{3'015'816};

// Between those, the curves that no scene overrides.
constexpr Records kPlainCurves[]{curves_at(3'005'432, 3),  curves_at(3'005'832, 5),
                                 curves_at(3'006'476, 22), curves_at(3'009'016, 3),
                                 curves_at(3'009'560, 27), curves_at(3'011'772, 9),
                                 curves_at(3'012'868, 2),  curves_at(3'014'076, 17)};

// In a curve.
constexpr Run<int32_t, 10> kAxis{0};
constexpr Array<int32_t, 10> kRow{40};
constexpr Array<int32_t, 10> kSecondRow{80};
constexpr Run<int32_t, 20> kAxisAndRow{0};

// In a group.
constexpr Run<int32_t, 2> kBounds{0};
constexpr Run<int32_t, 10> kGroupAxis{8};
constexpr Array<int32_t, 10> kGroupRows[]{Array<int32_t, 10>{48}, Array<int32_t, 10>{88},
                                          Array<int32_t, 10>{128}};

// In a pair table. The pairs in use come first and the rest are (0, 0).
constexpr Records kPairs{.first = 0, .stride = 8, .count = 20};

// In a ladder: descending rungs, then a pair for each.
constexpr Array<int32_t, 11> kRungs{0};
constexpr Records kRungPairs{.first = 44, .stride = 8, .count = 11};

// In a pair.
constexpr Field<int32_t> kFirst{0};
constexpr Field<int32_t> kSecond{4};

// Gives the leading pairs these members and clears the others.
void set_pairs(Writer& w, Records pairs, Values firsts, Values seconds) {
  firsts.resize(pairs.count);
  seconds.resize(pairs.count);
  w.table(pairs.all(), {{kFirst, firsts}, {kSecond, seconds}});
}

// The two ladders always hold the same.
void set_rung_pairs(Writer& w, const Values& firsts, const Values& seconds) {
  for (Span ladder : kLadders.all()) set_pairs(w, ladder[kRungPairs], firsts, seconds);
}

const Values kCommonAxis{0, 20, 40, 50, 60, 70, 90, 100, 120, 140};

void base_curves(Base& b) {
  b.set({kCurveA[kAxis], kCurveD[kAxis]}, {-10, 0, 10, 20, 40, 60, 80, 100, 120, 140});
  b.set(kCurveB[kAxis], {10, 30, 50, 65, 80, 90, 100, 120, 140, 150});
  b.set({kCurveC[kAxis], kCurveE[kAxis], kCurveF[kAxis], kLastCurves.all()[kAxis]}, kCommonAxis);
  b.set(kCurveG[kAxis], {0, 20, 30, 40, 50, 60, 80, 100, 120, 140});
  b.set({kCurveH[kAxis], kCurveI[kAxis]}, {-10, 0, 10, 20, 30, 40, 60, 80, 90, 100});

  b.set(kCurveA[kRow], {10, 10, 25, 30, 25, 20, 15, 10, 10, 10});
  b.set(kCurveB[kRow], {180, 180, 175, 175, 175, 180, 185, 185, 175, 170});
  b.set(kCurveC[kRow], {1024, 2048, repeat(4096, 8)});
  b.set(kCurveD[kRow], 15);
  b.set(kCurveD[kSecondRow], {52, 52, 57, 61, 74, 82, 88, 92, 95, 95});  // The last four: nominal.
  b.set({kCurveE[kRow], kLastCurves.pick({1, 3})[kRow]},
        {1024, 2048, repeat(4096, 5), repeat(4608, 3)});
  b.set(kCurveF[kRow], {2, 2, 2, repeat(3, 7)});            // The first three: nominal.
  b.set(kCurveF[kSecondRow], {25, 25, 25, repeat(30, 7)});  // The first three: nominal.
  b.set(kCurveG[kRow], {300, 450, 600, 1000, 1500, 2200,    //
                        2600, 2900, 3000, 3000});           // Nominal.
  b.set(kCurveH[kRow], {6, 8, 12, 17, 32, 38, 46, 54, 54, 54});
  b.set(kCurveI[kRow], {10, 12, 15, 32, 45, 75, 90, 110, 120, 150});
  b.set(kLastCurves.pick({0, 2})[kRow], {1024, 2048, 4096, repeat(6144, 7)});

  for (const Records& curves : kPlainCurves) {  // Nominal.
    b.set(curves.all()[kAxis], kCommonAxis);
    b.set(curves.all()[kRow], 100);
  }
}

// Nominal but for row 0, column 0, the last three of row 2 and the last four of rows 3 to 7.
void base_grid(Base& b) {
  b.set(kGridRowAxis, steps(8, 0, 20));
  b.set(kGridColumnAxis, {10, 30, 50, 70, 80, 100, 130, 160, 250, 400, 600, 1000, 1600, 2000});
  // clang-format off
  b.set(kGrid, {
     80,  75,  63, 60, 58, 55, 52, 48, 40, 30, 23, 20, 20, 15,
     80,  75,  65, 62, 60, 56, 53, 49, 42, 32, 25, 21, 20, 15,
     85,  80,  70, 65, 62, 58, 55, 51, 44, 36, 28, 23, 22, 19,
     90,  85,  76, 70, 66, 62, 58, 55, 50, 44, 38, 30, 26, 23,
    110, 102,  90, 76, 70, 66, 63, 60, 55, 50, 44, 36, 34, 32,
    120, 114, 102, 82, 76, 72, 70, 67, 62, 57, 52, 46, 44, 42,
    130, 125, 114, 86, 80, 77, 75, 72, 68, 63, 58, 52, 46, 42,
    140, 135, 125, 90, 83, 79, 76, 73, 68, 63, 58, 52, 46, 42,
  });
  // clang-format on
}

void base_pairs(Base& b) {
  // clang-format off
  set_pairs(b, kPairTables[0][kPairs], {10000, 10000, 20000, 30000, 40000, 50000, 60000},
                                       {  256,  1024,  2048,  4096,  8192, 16384, 16384});
  set_pairs(b, kPairTables[1][kPairs], { 8333,  8333, 16667, 25000, 33333, 41667, 50000, 58333},
                                       {  256,  1024,  2048,  3072,  4096,  8192, 16384, 16384});
  set_pairs(b, kPairTables[2][kPairs], {10000, 10000, 20000, 30000, 40000, 50000, 60000},
                                       {  256,  1024,  2816,  6144,  6144,  7680, 16384});
  set_pairs(b, kPairTables[3][kPairs], { 8333,  8333, 16667, 25000, 33333, 41667, 50000, 58333},
                                       {  256,  1024,  2816,  5632,  6144,  6912,  7680, 16384});

  b.set(kLadders.all()[kRungs],
                    {656400, 331800, 165600, 80600, 39700, 19700,  9700,  4700,  2100,   900,   300});
  set_rung_pairs(b, {  1843,   3846,   6960, 10000, 10000, 20000, 20000, 30000, 30000, 40000, 50000},
                    {   256,    256,    256,   382,   756,   747,  1425,  1835,  3513,  4983,  7431});
  // clang-format on
}

void base(Base& b) {
  base_curves(b);
  base_grid(b);
  base_pairs(b);
  b.set(kLevels, {10, 15, 20});  // The 15 is nominal.
  b.set(kGroups.all()[kGroupAxis], kCommonAxis);
  // clang-format off
  b.table(kGroups.all(), {
    {kBounds[0],    {1250, 1250}},
    {kBounds[1],    {7000, 6000}},
    {kGroupRows[0], { 650,  650}},
    {kGroupRows[1], {1000,  800}},
    {kGroupRows[2], {4000, 4000}},
  });
  // clang-format on
  b.set(kSetting, 15);
  b.set(kClosingFields, {1, 1, repeat(100, 6)});  // Nominal.
}

// What every capture and preview does to the groups, but for the first row of group 0.
void photo_groups(Override& o) {
  o.set(kGroups.all()[kBounds], {1500, 8000});
  o.set(kGroups[0][kGroupRows[2]], 5000);
  o.set(kGroups[1][kGroupRows[0]], 800);
  o.set(kGroups[1][kGroupRows[1]], 1000);
}

void photo(Override& o) {
  o.start_from(photo_groups);
  o.set(kGroups[0][kGroupRows[0]], 1000);
  o.set(kCurveA[kRow], {_, _, 30, 35, repeat(30, 6)});
  o.set(kCurveB[kRow], {_, _, 180, 180, 185, 190, repeat(195, 4)});
  o.set(kCurveD[kRow], {25, 25, 25, 28, 25, repeat(30, 5)});
  o.set(kCurveD[kSecondRow], {35, 35, 40, 45, 60, 72, _, _, _, _});
  o.set(kCurveE[kRow], {_, _, 3072, 3072, 3584, 3584, _, 4096, _, _});
  o.set(kCurveF[kRow], {_, _, _, repeat(2, 7)});
  o.set(kCurveF[kSecondRow], {_, _, _, repeat(25, 7)});
  o.set(kCurveG[kRow], {1200, 1200, 1350, 1800, 2100, 2250, _, _, _, _});
  o.set(kCurveI[kRow], {20, 25, 30, 40, 50, 65, 85, _, _, _});
  o.set(kLevels, {30, _, 55});
  // Nominal inside its border.
  // clang-format off
  o.copy(kGrid, {
     80,  75,  63, 62, 58, 55, 52, 48, 40, 30, 23, 20, 20, 15,
     80,   _,   _, 64, 61, 57, 54,  _,  _,  _,  _,  _,  _, 15,
     85,   _,   _, 67, 64, 60, 57, 52,  _,  _,  _,  _,  _, 19,
     90,   _,   _, 72, 68, 64, 61, 57, 51,  _,  _,  _,  _, 23,
    110,   _,   _,  _, 72, 68, 66, 62, 56,  _,  _,  _, 32, 28,
    120,   _,   _,  _,  _, 74, 72, 70, 65, 59,  _,  _, 42, 38,
    130,   _,   _,  _,  _, 78, 77, 76, 71, 66, 62, 56, 48, 42,
    140, 135, 125, 90, 83, 81, 80, 80, 74, 70, 67, 60, 50, 42,
  });
  // clang-format on
}

void third_party(Override& o) {
  o.start_from(photo_groups);
  o.set(kGroups[0][kGroupRows[0]], 800);
  o.set(kCurveA[kRow], {_, _, _, _, 20, 10, 10, _, _, _});
  o.set(kCurveB[kRow], {_, _, 170, 170, 170, _, _, _, _, _});
  o.set(kCurveH[kRow], {_, _, _, _, _, 35, 40, 50, _, _});
}

void macro(Override& o) {
  o.start_from(photo);
  o.start_from(third_party);
}

void video(Override& o) {
  o.set(kCurveA[kRow], 10);
  o.set(kCurveB[kRow], {140, 160, 170, _, 180, _, _, _, _, _});
  o.set(kCurveC[kRow], 4096);
  o.set({kCurveE[kRow], kLastCurves.pick({1, 3})[kRow]}, 8192);
  o.set(kCurveH[kRow][7], 52);
  o.set(kCurveI[kRow], {_, 14, 20, 35, 50, 65, 85, 105, _, _});
  o.set(kLastCurves.pick({0, 2})[kRow[0]], 1536);
  o.set(kLevels, {58, _, 70});
  o.set(kSetting, 16);
  o.set(kSwitch, 1);
  // clang-format off
  set_pairs(o, kPairTables[0][kPairs], {10000, 10000, 20000, 30000, 40000, 50000},
                                       {  256,  1024,  2048,  2816,  4096, 16384});
  set_pairs(o, kPairTables[1][kPairs], { 8333,  8333, 16667, 25000, 33333, 41667, 50000},
                                       {  256,  1024,  2048,  2816,  4096,  6144, 16384});
  set_pairs(o, kPairTables[2][kPairs], {10000, 10000, 10000, 20000, 30000, 30000},
                                       {  256,  1024,  4096,  8192, 12288, 16384});
  set_pairs(o, kPairTables[3][kPairs], { 8333,  8333,  8333, 16667, 25000, 25000},
                                       {  256,  1024,  4096,  8192, 12288, 16384});

  set_rung_pairs(o, {1886, 3584, 6965, 10000, 10000, 10000, 10000, 20000, 20000, 30000, 30000},
                    { 256,  256,  256,   378,   753,  1475,  2845,  2905,  5355,  6764, 12016});
  // clang-format on
}

void staggered_video(Override& o) {
  o.start_from(video);
  o.copy(kCurveC[kAxisAndRow], {0, 30, 40, 50, 60, 70, 90, 100, 110, 140, repeat(12288, 10)});
  o.set({kCurveE[kRow], kLastCurves.pick({1, 3})[kRow]}, 16384);
  o.set(kCurveH[kRow], {16, 16, 20, 25, _, _, _, _, _, _});
  o.set(kCurveI[kRow], {25, 30, 38, 45, 55, _, _, _, _, _});
  o.set(kLastCurves.pick({0, 2})[kRow], 32768);
}

void low_ladders(Override& o) {
  // clang-format off
  o.set(kLadders.all()[kRungs],
                    {164601, 82464, 41314, 20657, 10164,  5299,  2519,  1342,   724,   260,   231});
  set_rung_pairs(o, {   225,   464,  1122,  3279,  7870, 10000, 10000, 10000, 30000, 30000, 30000},
                    {   256,   256,   256,   256,   256,   462,   863,  1754,  1151,  1887,  3506});
  // clang-format on
}

void hdr_video_q360(Override& o) {
  o.start_from(video);
  o.start_from(low_ladders);
}

// Of the two staggered modes of q360, only the standard video's has the low ladders.
void staggered_video_q360(Override& o) {
  o.start_from(staggered_video);
  o.start_from(low_ladders);
}

void standard_video_q360(Override& o) {
  o.start_from(video);
  o.set(kLastCurves.pick({1, 3})[kRow], {1536, 2048, 4096, repeat(8192, 7)});
  // clang-format off
  o.set(kGrid, {
    repeat(_, 14),
    repeat(_, 14),
    repeat(_, 11),     16, 13, 12,
    repeat(_, 10), 37, 18, 16, 13,
    repeat(_, 10), 40, 28, 24, 22,
    repeat(_, 10), 50, 39, 34, 28,
    repeat(_, 10), 50, 44, 30, 26,
    repeat(_, 10), 50, 44, 30, 26,
  });
  // clang-format on
}

const Enter kEntry{Module{.number = 0,
                          .region = kRegion,
                          .base = base,
                          .blocks = {{"kPhoto", photo},
                                     {"kThirdParty", third_party},
                                     {"kMacro", macro},
                                     {"kVideo", video},
                                     {"kStaggeredVideo", staggered_video},
                                     {"kHdrVideoQ360", hdr_video_q360},
                                     {"kStaggeredVideoQ360", staggered_video_q360},
                                     {"kStandardVideoQ360", standard_video_q360}}}};

}  // namespace
}  // namespace pq::tuning::module0
