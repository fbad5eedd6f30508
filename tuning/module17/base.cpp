// The base values of module 17: no scene, and tables that are neutral or nearly flat.
#include "tuning/module17/blocks.h"
#include "tuning/module17/curve_records.h"

namespace pq::tuning::module17 {
namespace {

void head(Base& b) {
  b.set(kSceneNumber, 0);
  b.set(kBeforeSwitches, 3);
  b.set(kFrontSwitches, {0, 0, 0, 0});
  b.set(kBetweenSwitches, {0, 0, 1, 0});
  b.set(kBackSwitches, {1, 0});
  b.set(kBehindSwitches, {5, 5, 5, 0, 60});
}

void tables(Base& b) {
  b.set({kByteLifts.all()[kByteCells], kByteSwings.all()[kByteCells]}, kNeutral);
  b.set(kWordSwings.all()[kWordCells], kNeutral);

  const Values end_rows = tile({repeat(160, 10), 152, repeat(144, 6)}, 3);
  b.set(kWordLifts.all()[kWordCells], join({end_rows, repeat(160, 42 * kColumns), end_rows}));
}

// The low ramp, swelling in rows 4 to 13 to a crest in row 8. The rows on the way are nominal.
void first_grid(Base& b) {
  const Values straight = low_ramp();
  const Values crest{38, 48, 57, 67, 76, 86, 95, 105, 114, 124, 133, 143, 152, 148, 144, 152};
  const Values swell = curve({{0, 0}, {3, 0}, {8, 1}, {14, 0}, {16, 0}});
  for (int row = 0; row < kGrid.count; ++row) {
    const auto cell = [&](int i) { return straight[i] + swell[row] * (crest[i] - straight[i]); };
    b.set(kCurveRecords[0][kGrid][row][kGridRow], rounded(series(kGridRow.count, cell)));
  }
}

void curve_records(Base& b) {
  b.set(kCurveRecords.all()[kSwitchPair], 1);
  b.set(kCurveRecords.all()[{kBeforeLatePair, kBehindLatePair}], kNeutral);  // Nominal.

  b.set(kCurveRecords[0][kList], {100, 104, 108, 111, 113, 112, 115, 120, 122, 125, 128});
  b.set(kCurveRecords[0][kCurve],
        {0, 0, 0, 32, 96, 160, 192, 224, 208, 208, 208, 224, 256, 256, 256, 224, 0});
  first_grid(b);

  b.set(kCurveRecords[1][kList], {36, 40, 44, 48, 51, 54, 56, 60, 64, 68, 72});
  b.set(kCurveRecords[1][kCurve],
        {0, 118, 160, 192, 224, 224, 224, 224, 240, 224, 192, 160, 128, 64, 32, 0, 0});
  b.set(kCurveRecords[1][kGrid].all()[kGridRow],
        {128, 130, 135, 137, 138, 143, 150, 152, 154, 160, 166, 173, 179, 186, 192, 198});
}

void curve_pairs(Base& b) {
  const Values tail_short_curve{0,   13,  26,  40,  53,  66,  79,  92,
                                101, 113, 126, 139, 151, 164, 176, 189};
  b.set(kTailRecords.all()[kTailShortCurve], tail_short_curve);
  b.set(kTailRecords.all()[kTailLongCurve],
        {-10, -9, -8, -7, -6, -6, -5, -5, -4, -4, -3, -3, -2, -1, 0, 1, 1,
         2,   2,  2,  2,  3,  3,  4,  5,  6,  6,  7,  7,  8,  8,  9, 10});

  // Nominal but for the long curve of pair 2.
  b.set(kCurvePairs.all()[kLongCurve],
        join({steps(12, -10, 1),
              {2, 2, 2, 3, 3, 4, 5, 5, 6, 6, 6, 6, 6, 7, 9, 10, 11, 12, 12, 13, 13}}));
  b.set(kCurvePairs.range(0, 1)[kShortCurve],
        {0, 14, 29, 43, 58, 69, 79, 86, 93, 100, 108, 115, 120, 125, 134, 144});
  b.set(kCurvePairs[2][kShortCurve], tail_short_curve);
}

void portrait_fields(Base& b) {
  b.set(kLeadingFields, {128, 128, 32, 50, 50, repeat(0, 16), 1, 1, 0, 1, 20, 20, 30, 40});
  b.set(kLeadingPair, {320, 150});
  b.set({kFirstLevels, kSecondLevels}, {repeat(256, 9), repeat(204, 3), repeat(256, 5)});

  b.set(kSmallRecords.all()[{kSmallPair, kSmallSingle}], 32);
  b.set(kSmallRecords.all()[kSmallRest],
        {64, 64, 128, 128, -19, 9, 13, 52, 80, 104, 4, 9, 12, 13, 32, 43});

  // clang-format off
  b.table(kGroups.all(), {
    // Group            0   1   2    3    4    5
    {kGroupFields[0], {15, 20, 20, 160, 192, 256}},
    {kGroupFields[1], { 4, 10, 10,  96, 128, 128}},
    {kGroupFields[2], {15, 20, 20, 160, 160, 160}},
    {kGroupFields[3], { 4, 10, 10,  96, 128, 128}},
  });
  // clang-format on
  b.set(kAxis, steps(kAxis.count, 0, 12));

  // Nominal.
  b.set({kBeforeGroups, kBehindGroups, kBehindAxis}, kNeutral);
  b.set(kTailRecords.all()[{kTailFront, kTailBack}], kNeutral);
}

}  // namespace

void base(Base& b) {
  head(b);
  tables(b);
  curve_records(b);
  curve_pairs(b);
  portrait_fields(b);
}

}  // namespace pq::tuning::module17
