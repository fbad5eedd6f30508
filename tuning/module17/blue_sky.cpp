// Blue sky. The plain scene leaves the byte blocks neutral.
// The shapes of the tables are nominal; table.h says how far.
#include "tuning/module17/blocks.h"
#include "tuning/module17/curve_records.h"
#include "tuning/module17/table.h"

namespace pq::tuning::module17 {
namespace {

// clang-format off
const Table kBlueSkyWordSwing = shaped({
    hill(Rows{37, 45, 8}, Columns{0, 1, 15}, 49),
    hill(Rows{10, 24, 35}, Columns{1, 1, 10}, 255),
});

const Table kBlueSkyWordLift = shaped({
    hill(Rows{21, 44, 17}, Columns{1, 16, 16}, 88),
    hill(Rows{21, 40, 17}, Columns{1, 1, 15}, 245),
});

const Table kStyledBlueSkyLift = shaped({
    hill(kAllRows, Columns{2, 6, 6}, 131),
    hill(Rows{25, 35, 47}, Columns{12, 16, 16}, 127),
    hill(Rows{3, 28, 46}, Columns{1, 1, 15}, 231),
    fixed_row(Rows{43, 0, 8}, {128, 164, 158, 155, 156, 157, 158, 162, 164, 162, 160, 158, 156, 155, 146, 136, 128}),
});

const Table kStyledBlueSkySwing = shaped({
    hill(Rows{7, 17, 23}, Columns{1, 6, 13}, 174),
    hill(Rows{25, 34, 47}, Columns{0, 0, 15}, 73),
});

const Table kStyledBlueSkyWordLift = shaped({
    hill(kAllRows, Columns{1, 6, 15}, 171),
    hill(Rows{11, 32, 5}, Columns{2, 16, 16}, 109),
    hill(Rows{11, 34, 5}, Columns{1, 1, 15}, 255),
});

// The floor of the hollow, rows 42 to 44 of column 1, is not nominal, and it ends there: the slope
// alone would round to 0 in row 41 as well, so the last layer keeps that cell just above the floor.
const Table kSmoothBlueSkyWordSwing = shaped({
    hill(Rows{42, 13, 34}, Columns{1, 3, 11}, 255),
    hill(Rows{25, 42, 44, 2}, Columns{0, 1, 14}, 0),
    hill(Rows{41, 41, 41}, Columns{1, 1, 1}, 1),
});
// clang-format on

const Table kVividBlueSkyWordSwing = grid(kRows, kColumns, [](int row, int column) {
  const bool raised = 27 <= row && row <= 30 && column <= 8;
  return kSmoothBlueSkyWordSwing[row * kColumns + column] + (raised ? 5 : 0);
});

}  // namespace

void blue_sky(Override& o) {
  o.set(kSceneNumber, 3);
  o.set(kFrontSwitches, {1, 0, 1, 1});
  o.set(kBackSwitches, {1, 1});
  raised_records(o);
  put_words(o, kWordSwings[0], kBlueSkyWordSwing);
  put_words(o, kWordLifts[0], kBlueSkyWordLift);
}

void smooth_blue_sky(Override& o) {
  o.start_from(blue_sky);
  o.set(kSceneNumber, 4);
  o.set(kBackSwitches, {0, 1});
  o.set(kCurveRecords[0][kList], {105, 108, 110, 114, 117, 120, 122, 124, 126, 128, 130});
  put_bytes(o, kByteLifts.all(), kStyledBlueSkyLift);
  put_bytes(o, kByteSwings.all(), kStyledBlueSkySwing);
  put_words(o, kWordSwings[0], kSmoothBlueSkyWordSwing);
  put_words(o, kWordLifts[0], kStyledBlueSkyWordLift);
}

void vivid_blue_sky(Override& o) {
  o.start_from(smooth_blue_sky);
  put_words(o, kWordSwings[0], kVividBlueSkyWordSwing);
}

}  // namespace pq::tuning::module17
