// Portraits, of one person or of a group. The plain scene leaves band C neutral.
// The shapes of the tables are nominal; table.h says how far.
#include "tuning/module17/blocks.h"
#include "tuning/module17/curve_records.h"
#include "tuning/module17/table.h"

namespace pq::tuning::module17 {
namespace {

// clang-format off
const Table kPortraitLiftA = shaped({
    hill(Rows{2, 11, 20}, Columns{1, 9, 16}, 99),
    hill(Rows{30, 39, 47}, Columns{1, 1, 9}, 197),
    fixed_row(Rows{22, 25, 35}, {128, 126, 141, 144, 142, 139, 137, 134, 133, 131, 130, 129, 128, 128, 128, 127, 127}),
});

const Table kPortraitLiftB = shaped({
    hill(Rows{2, 12, 17}, Columns{2, 4, 6}, 147),
    hill(Rows{5, 11, 21}, Columns{8, 11, 16}, 99),
});

const Table kPortraitSwingA = shaped({
    hill(Rows{6, 12, 21}, Columns{0, 4, 12}, 100),
    hill(Rows{15, 28, 35}, Columns{0, 4, 10}, 156),
    fixed_row(Rows{19, 21, 27}, {145, 148, 138, 136, 129, 130, 127, 128, 128, 128, 127, 128, 128, 128, 128, 129, 128}),
});

const Table kPortraitSwingB = shaped({
    hill(Rows{6, 10, 21}, Columns{1, 4, 7}, 105),
    hill(Rows{11, 17, 21}, Columns{2, 6, 13}, 156),
});

const Table kPortraitWordLift = shaped(kPortraitLiftA, {
    hill(Rows{0, 0, 8}, Columns{1, 6, 11}, 134),
});

const Table kStyledPortraitLift = shaped({
    hill(kAllRows, Columns{1, 6, 16}, 141),
    hill(Rows{7, 15, 25}, Columns{11, 16, 16}, 116),
    fixed_row(Rows{44, 47, 0, 6}, {128, 127, 133, 135, 136, 137, 138, 138, 138, 138, 137, 137, 136, 136, 135, 132, 128}),
    fixed_row(Rows{14, 24, 34}, {128, 178, 177, 175, 173, 170, 167, 165, 162, 159, 154, 148, 142, 136, 129, 123, 117}),
});

const Table kStyledPortraitSwing = shaped({
    hill(Rows{24, 35, 46}, Columns{2, 6, 11}, 124),
    hill(Rows{1, 15, 31}, Columns{1, 5, 15}, 160),
    fixed_row(Rows{39, 47, 47}, {128, 113, 111, 111, 111, 111, 111, 111, 112, 114, 116, 117, 117, 120, 125, 131, 137}),
});

const Table kStyledPortraitWordSwing = shaped({
    hill(Rows{0, 9, 15}, Columns{0, 4, 14}, 85),
    hill(Rows{22, 26, 35}, Columns{0, 4, 14}, 175),
    fixed_row(Rows{0, 0, 8}, {128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 132, 133, 131, 132, 130, 128}),
    fixed_row(Rows{15, 18, 23}, {129, 160, 158, 159, 158, 150, 147, 141, 138, 136, 132, 129, 128, 128, 128, 128, 127}),
});

const Table kSmoothPortraitWordLift = shaped({
    hill(Rows{44, 17, 40}, Columns{13, 15, 16}, 116),
    hill(Rows{7, 27, 41}, Columns{1, 1, 11}, 238),
    fixed_row(Rows{40, 0, 8}, {128, 128, 133, 133, 133, 133, 133, 133, 133, 133, 133, 133, 133, 133, 132, 130, 128}),
});

const Table kVividPortraitWordLift = shaped(kSmoothPortraitWordLift, {
    hill(Rows{39, 14, 20, 35}, Columns{10, 12, 15}, 163),
    hill(Rows{22, 29, 38}, Columns{1, 1, 8}, 255),
    hill(Rows{12, 14, 17}, Columns{14, 15, 15}, 113),
    fixed_row(Rows{42, 0, 3}, {128, 128, 138, 138, 138, 138, 138, 138, 138, 138, 138, 138, 138, 138, 136, 132, 128}),
});
// clang-format on

const Values kStraightShortCurve = steps(kShortCurve.count, 0, 12);

// The long curves of the tail records all climb in steps of one from -16 to 0, and differ above.
Values above_zero(const Values& upper_half) { return join({steps(17, -16, 1), upper_half}); }

void every_portrait(Override& o) {
  o.set(kFrontSwitches, {1, 1, 1, 1});
  o.set(kLeadingPair, {384, 128});
  o.set({kFirstLevels, kSecondLevels}, 256);
  o.set(kLevelSwitches, {1, 1});
  o.set(kSmallRecords.all()[{kSmallPair, kSmallSingle}], 0);
  // clang-format off
  o.table(kGroups.all(), {
    // Group                               0   1   2    3    4    5
    {{kGroupFields[0], kGroupFields[2]}, {20, 25, 25, 204, 256, 256}},
    {{kGroupFields[1], kGroupFields[3]}, { 8, 10, 10, 102, 128, 128}},
  });
  // clang-format on
  o.set(kTailRecords.range(14, 15)[kTailLongCurve], above_zero(steps(16, 1, 1)));
}

void plain_curve_records(Override& o) {
  o.set(kCurveRecords[0][kSwitchPair], {1, 0});
  o.set(kCurveRecords[0][kList], {100, 104, 108, 112, 114, 118, 124, 128, 132, 136, 140});
  raise_first_record(o);

  o.set(kCurveRecords[1][kList], {32, 36, 38, 42, 48, 52, 56, 60, 64, 68, 72});
  o.set(kCurveRecords[1][kCurve], {0, 118, 160, 192, 224, repeat(256, 10), 32, 0});
  o.set(kCurveRecords[1][kGrid].range(0, 11)[kGridRow], high_ramp());
  o.set(kCurveRecords[1][kGrid].range(12, 16)[kGridRow], rounded(scaled(high_ramp(), 0.8)));
}

// clang-format off
void plain_curve_pairs(Override& o) {
  const Values bent{0, 12, 24, 36, 58, 66, 72, 84, 91, 97, 102, 112, 115, 125, 134, 144};

  o.set(kCurvePairs.range(0, 1)[kLongCurve],
        join({steps(14, -12, 1), {2, 3, 3, 4, 5, 5, 6, 6, 6, 7, 8, 9, 9, 10, 10, 11, 12, 12, 13}}));
  o.set(kCurvePairs.range(0, 1)[kShortCurve], {0, 20, 41, 50, 62, 66, 72, 84, 91, 97, 102, 112, 115, 125, 134, 144});
  o.set(kCurvePairs[2][kShortCurve],          bent);

  o.set(kTailRecords.range(0, 11)[kTailLongCurve], above_zero({2, 3, 5, 6, 6, 6, 7, 8, 9, 10, 11, 11, 11, 12, 13, 14}));
  o.set(kTailRecords[12][kTailLongCurve],          above_zero({2, 3, 5, 6, 6, 6, 7, 8, 9, 10, 11, 12, 12, 13, 14, 15}));
  o.set(kTailRecords[13][kTailLongCurve],          above_zero({2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, 12, 12, 13, 14, 15}));

  o.set(kTailRecords.range(0, 4)[kTailShortCurve],  kStraightShortCurve);
  o.set(kTailRecords[5][kTailShortCurve],           {0, 12, 24, 36, 48, 60, 72, 84, 96, 107, 118, 130, 141, 153, 164, 176});
  o.set(kTailRecords[6][kTailShortCurve],           {0, 12, 24, 36, 48, 60, 72, 84, 95, 106, 116, 127, 137, 149, 160, 171});
  o.set(kTailRecords[7][kTailShortCurve],           {0, 12, 24, 36, 48, 60, 72, 84, 94, 103, 111, 122, 130, 141, 151, 162});
  o.set(kTailRecords.range(8, 15)[kTailShortCurve], bent);
}

void styled_curve_pairs(Override& o) {
  o.set(kCurvePairs.range(0, 1)[kLongCurve],
        join({steps(12, -10, 1), {2, 2, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 8, 8, 9, 10, 10, 11, 12, 12, 13}}));
  o.set(kCurvePairs.range(0, 1)[kShortCurve], {0, 14, 29, 43, 58, 72, 79, 84, 91, 97, 108, 119, 122, 125, 134, 144});
  o.set(kCurvePairs[2][kShortCurve],          kStraightShortCurve);

  o.set(kTailRecords.range(0, 11)[kTailLongCurve], above_zero({1, 3, 5, 6, 6, 6, 7, 8, 8,  9, 10, 10, 11, 12, 12, 13}));
  o.set(kTailRecords[12][kTailLongCurve],          above_zero({1, 3, 5, 6, 6, 6, 7, 8, 9, 10, 11, 11, 12, 13, 13, 14}));
  o.set(kTailRecords[13][kTailLongCurve],          above_zero({1, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, 11, 12, 13, 14, 15}));

  o.set(kTailRecords.range(0, 7)[kTailShortCurve],   kStraightShortCurve);
  o.set(kTailRecords[8][kTailShortCurve],            {0, 13, 26, 39, 51, 63, 74, 84, 95, 106, 117, 129, 139, 149, 160, 171});
  o.set(kTailRecords[9][kTailShortCurve],            {0, 14, 28, 42, 53, 65, 76, 84, 94, 103, 114, 126, 133, 141, 151, 162});
  o.set(kTailRecords.range(10, 15)[kTailShortCurve], {0, 16, 31, 47, 58, 69, 79, 84, 91,  97, 108, 119, 122, 125, 134, 144});
}
// clang-format on

}  // namespace

void portrait(Override& o) {
  o.set(kSceneNumber, 1);
  every_portrait(o);
  plain_curve_records(o);
  plain_curve_pairs(o);
  put_bytes(o, kByteLifts.range(0, 2), kPortraitLiftA);
  put_bytes(o, kByteLifts.range(3, 6), kPortraitLiftB);
  put_bytes(o, kByteSwings.range(0, 2), kPortraitSwingA);
  put_bytes(o, kByteSwings.range(3, 6), kPortraitSwingB);
  put_words(o, kWordSwings[0], kPortraitSwingA);
  put_words(o, kWordLifts[0], kPortraitWordLift);
}

void smooth_portrait(Override& o) {
  o.set(kSceneNumber, 2);
  o.set(kBackSwitches, {1, 1});
  every_portrait(o);
  raised_records(o);
  styled_curve_pairs(o);
  put_bytes(o, kByteLifts.all(), kStyledPortraitLift);
  put_bytes(o, kByteSwings.all(), kStyledPortraitSwing);
  put_words(o, kWordSwings[0], kStyledPortraitWordSwing);
  put_words(o, kWordLifts[0], kSmoothPortraitWordLift);
}

void vivid_portrait(Override& o) {
  o.start_from(smooth_portrait);
  put_words(o, kWordLifts[0], kVividPortraitWordLift);
}

}  // namespace pq::tuning::module17
