#include "tuning/module06/layout.h"
#include "tuning/module06/shapes.h"

namespace pq::tuning::module6 {
namespace {

// The mask is 9 on these stretches of its rows, both ends included, and 0 elsewhere.
// clang-format off
constexpr struct { int row, first, last; } kMaskRuns[]{
  {10, 45, 69}, {11, 41, 82}, {12, 37, 84}, {13, 32, 85}, {14, 28, 87},
  {15, 26, 88}, {16, 24, 89}, {17, 22, 90}, {18, 21, 91}, {19, 21, 92},
  {20, 20, 92}, {21, 19, 92}, {22, 19, 93}, {23, 18, 93}, {24, 17, 93},
  {25, 17, 94}, {26, 16, 94}, {27, 16, 95}, {28, 16, 95}, {29, 16, 95},
  {30, 16, 49}, {30, 78, 96},
  {31, 16, 35}, {31, 88, 96},
};
// clang-format on

void head(Base& b) {
  // clang-format off
  b.table(kPoints.all(), {
    //             0    1    2    3    4     5    6    7    8
    {kPoint[0], {375, 424, 489, 491, 785, 1018, 465, 534, 724}},
    {kPoint[1], {693, 653, 534, 535, 327,  243, 385, 389, 290}},
  });
  // clang-format on
  b.set(kHeadPairs, {8151, 4150, 7659, 4150});
  b.set(kBeforeTriples, 8000);
  b.set(kFirstTriple, {512, -549, 1556});
  b.set(kSecondTriple, {287, 268, -2449});
  b.set(kBeforeMask, 24);
}

void mask_and_curves(Base& b) {
  for (const auto& [row, first, last] : kMaskRuns) {
    b.set(kMask.slice(row * kColumns + first, last - first + 1), 9);
  }
  // Nominal between the anchors, as is the place of the first curve's minimum.
  b.set(kTwoCurves, rounded(join({curve({{0, 991}, {60, 585}, {76, 625}}),  //
                                  curve({{0, 991}, {76, 648}})})));
}

void loose_fields(Base& b) {
  b.set(kLonePair, {903, 1040});
  b.set(kSelector, 3);
  b.set(kFirstCoefficients, {0.14095172, 0.19679694, -0.03762612});
  b.set(kSecondCoefficients, {0.56962854, 0.09709801, -0.33619857});
  b.set({kFirstCeiling, kSecondCeiling}, 4095);
  b.set(kThirdCeiling, {4000, 0, 0});
  b.set(kShortLimits, {20, 48, 60, 20});
  b.set(kFirstLimit, 600);
  b.set(kSecondLimit, 60);
  b.set(kLimitPair, {200, 2});
  b.set(kIntegerRange, {10, 64});
  b.set(kFloatRange, {0.03, 0.2});
}

void tagged_records(Base& b) {
  // clang-format off
  b.table(kTagged.range(0, 2), {
    //               0     1     2
    {kTag,       {8888, 7777, 6666}},
    {kBehindTag, 100},  // Nominal.
    {kSwitch,    {   _,    _,    1}},
  });
  // clang-format on
  b.set(kShortTagged, {4444, 257, 66, -44, -290, 598, -5, -93, 27, 654});
}

// Nominal, but for the first three cells of the mixed grid and the first of the pair grid.
void maps_and_grids(Base& b) {
  b.set(kMaps[0][kMap], hill({23, 56, 31, 74}));
  b.set(kMaps[1][kMap], hill({22, 58, 30, 76}));
  b.set(kMaps[2][kMap], hill({25, 52, 25, 62}));
  b.set(kMaps[3][kMap], hill({22, 53, 15, 42}));

  const Sheet unsigned_part{{{0, 8785}, {1, 8632}, {2, 8483}, {107, 2700}}, -18, 264};
  const Sheet signed_part{{{0, 782}, {1, 772}, {2, 763}, {107, 400}}, 45, -495};
  b.table(kMixedGrid.all(), {{kUnsigned, reciprocal_cells(unsigned_part, kRows)},
                             {kSigned, cells(signed_part, kRows)}});

  const Sheet firsts{{{0, 925}, {119, 2040}}, 1050, 2290};
  const Sheet seconds{{{0, 1266}, {119, 1340}}, 615, 670};
  b.set(kPairGrid, interleaved(cells(firsts, kPairRows), cells(seconds, kPairRows)));
}

}  // namespace

void base(Base& b) {
  head(b);
  mask_and_curves(b);
  loose_fields(b);
  tagged_records(b);
  maps_and_grids(b);
  b.set({kFirstFloatTables, kLastFloatTables}, 1.0);  // Nominal.
}

}  // namespace pq::tuning::module6
