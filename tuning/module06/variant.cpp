#include "tuning/module06/layout.h"
#include "tuning/module06/shapes.h"

namespace pq::tuning::module6 {
namespace {

void head(Override& o) {
  // clang-format off
  o.table(kPoints.all(), {
    //             0    1    2    3    4    5    6    7    8
    {kPoint[0], {416, 413, 507, 507, 784, 997, 476, 548, 702}},
    {kPoint[1], {722, 637, 563, 563, 318, 253, 359, 377, 278}},
  });
  // clang-format on
  o.set(kHeadPairs, {8304, 4069, 7632, 4069});
  o.set(kBeforeTriples, 9000);
  o.set(kFirstTriple, {471, -542, 1799});
  o.set(kSecondTriple, {696, 604, -7117});
  o.set(kBeforeMask, 16);
}

void mask_and_curves(Override& o) {
  // The base's mask, one column further right. Its last cell is always cleared.
  o.set(kMask.slice(1, kCells - 2), o.base(kMask.slice(0, kCells - 2)));
  o.store(kMask[kCells - 1], 0);
  // Nominal between the anchors.
  o.copy(kTwoCurves, rounded(join({curve({{0, 706}, {51, 42}, {76, 136}}),
                                   curve({{0, 900}, {54, 900}, {55, 896}, {76, 741}})})));
}

void loose_fields(Override& o) {
  o.set(kLonePair, {393, 796});
  o.set(kSelector, 5);
  o.set(kFirstCoefficients, {0.072022416, 0.21247743, 0.004846071});
  o.set(kSecondCoefficients, {0.5730717, 0.1159353, -0.37465924});
  o.set({kFirstCeiling, kSecondCeiling}, 4090);
  // These two are stored whole, zeros included; the limits become two int32.
  o.store(kThirdCeiling, {4090, 0, 0});
  o.store(kShortLimits, {20, 0, 80, 0});
  o.set(kFirstLimit, 900);
  o.set(kSecondLimit, 22);
  o.set(kLimitPair, {100, 1});
  o.set(kIntegerRange, {50, 256});
  o.set(kFloatRange, {0.05, 1.0});

  o.set(kFirstRange, {30, 80});
  o.set(kSecondRange, {76, 205});
  o.set({kFirstScale, kSecondScale, kLastScale}, 256);
  o.set(kScalePairs.pick({0, 2})[kScalePair], {256, 384});
  o.set(kScalePairs.pick({1, 3})[kScalePair], {256, 256});
  o.set(kLastLimit, 10);
}

// A record tagged 5555 comes in, and the one tagged 4444 goes.
void tagged_records(Override& o) {
  o.set(kTagged[2][kSwitch], 0);
  o.set(kTagged[3][kTag], 5555);
  o.set(kTagged[3][kBehindTag], 100);
  o.set(kShortTagged, 0);
}

// The maps are nominal, and so are the grids between their anchors and corners.
void maps_and_grids(Override& o) {
  o.copy(kMaps[0][kMap], hill({24, 59, 33, 76}));
  o.copy(kMaps[1][kMap], hill({23, 61, 31, 80}));
  o.copy(kMaps[2][kMap], hill({26, 54, 26, 65}));
  o.copy(kMaps[3][kMap], hill({22.5, 54, 17, 41}));

  // The bottom corners of the unsigned part are nominal too.
  const Sheet unsigned_part{{{0, 10600}, {1, 10367}, {2, 10142}, {107, 2821}}, -52, 295};
  const Sheet signed_part{{{0, 914}, {1, 904}, {2, 893}, {107, 504}}, 40, -595};
  o.table(kMixedGrid.all(), {{kUnsigned, reciprocal_cells(unsigned_part, kRows)},
                             {kSigned, cells(signed_part, kRows)}});

  const Sheet firsts{{{0, 937}, {119, 2086}}, 1050, 2343};  // 1050 is nominal.
  const Sheet seconds{{{0, 1196}, {119, 1284}}, 615, 622};
  o.copy(kPairGrid, interleaved(cells(firsts, kPairRows), cells(seconds, kPairRows)));
}

}  // namespace

void variant(Override& o) {
  head(o);
  mask_and_curves(o);
  loose_fields(o);
  tagged_records(o);
  maps_and_grids(o);
}

}  // namespace pq::tuning::module6
