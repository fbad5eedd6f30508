// Night, super night and sunset. A sunset is the night of its style with word tables of its own.
// The shapes of the tables are nominal; table.h says how far.
#include <algorithm>

#include "tuning/module17/blocks.h"
#include "tuning/module17/table.h"

namespace pq::tuning::module17 {
namespace {

// The vivid form of a smooth word lift: three times as far from neutral in the first ten and the
// last twelve rows, but no lower than the smooth one's lowest cell.
Table tripled_at_the_ends(const Table& smooth) {
  const double lowest = *std::min_element(smooth.begin(), smooth.end());
  return grid(kRows, kColumns, [&](int row, int column) {
    const double cell = smooth[row * kColumns + column];
    if (10 <= row && row <= 35) return cell;
    return std::max(lowest, kNeutral + 3 * (cell - kNeutral));
  });
}

// clang-format off
const Table kNightLift = shaped({
    hill(Rows{24, 30, 38}, Columns{9, 16, 16}, 107),
    hill(Rows{3, 17, 34}, Columns{1, 1, 12}, 232),
    fixed_row(Rows{43, 0, 3}, {128, 167, 128, 131, 134, 135, 135, 134, 133, 131, 130, 128, 128, 128, 128, 127, 127}),
});

const Table kNightSwing = shaped({
    hill(Rows{25, 36, 16}, Columns{0, 0, 11}, 37),
    hill(Rows{37, 13, 23}, Columns{0, 0, 11}, 213),
});

const Table kNightWordSwing = shaped({
    hill(Rows{22, 29, 37}, Columns{1, 6, 13}, 107),
    hill(Rows{8, 15, 20}, Columns{1, 5, 11}, 149),
});

const Table kNightWordLift = shaped({
    hill(Rows{15, 20, 27}, Columns{13, 16, 16}, 126),
    hill(Rows{6, 21, 36}, Columns{1, 6, 15}, 188),
});

const Table kStyledNightLift = shaped({
    hill(Rows{7, 17, 24}, Columns{11, 16, 16}, 107),
    hill(Rows{3, 18, 33}, Columns{1, 1, 15}, 255),
    fixed_row(Rows{44, 0, 4}, {128, 206, 146, 139, 138, 137, 136, 136, 135, 134, 133, 132, 131, 130, 129, 128, 127}),
});

// The 37 in column 0 is not nominal.
const Table kStyledNightSwing = shaped({
    hill(Rows{20, 35, 0}, Columns{0, 0, 16}, 37),
    hill(Rows{10, 34, 7}, Columns{1, 3, 8}, 8),
    hill(Rows{36, 13, 33}, Columns{0, 0, 8}, 236),
});

const Table kStyledNightWordSwing = shaped({
    hill(Rows{19, 29, 40}, Columns{0, 6, 15}, 64),
    hill(Rows{8, 15, 17}, Columns{3, 6, 8}, 145),
});

const Table kSmoothNightWordLift = shaped({
    hill(Rows{36, 41, 9, 9}, Columns{3, 7, 15}, 137),
    hill(Rows{17, 20, 28}, Columns{14, 16, 16}, 126),
    hill(Rows{39, 46, 5}, Columns{16, 16, 16}, 127),
    hill(Rows{10, 18, 35}, Columns{1, 6, 15}, 237),
});

const Table kVividNightWordLift = tripled_at_the_ends(kSmoothNightWordLift);

const Table kSunsetWordSwing = shaped({
    hill(Rows{23, 27, 35}, Columns{1, 5, 11}, 103),
    hill(Rows{3, 13, 21}, Columns{0, 5, 13}, 170),
});

const Table kSunsetWordLift = shaped({
    hill(Rows{3, 12, 21}, Columns{13, 16, 16}, 126),
    hill(Rows{41, 12, 38}, Columns{1, 1, 15}, 237),
});

const Table kStyledSunsetWordSwing = shaped({
    hill(Rows{22, 31, 42}, Columns{1, 1, 12}, 20),
    hill(Rows{44, 9, 20}, Columns{1, 1, 14}, 249),
});

const Table kStyledSunsetWordLift = shaped({
    hill(kAllRows, Columns{1, 6, 12}, 141),
    hill(Rows{0, 14, 28}, Columns{14, 16, 16}, 126),
    hill(Rows{37, 11, 34}, Columns{1, 1, 15}, 255),
});

const Table kSuperNightLift = shaped({
    hill(Rows{21, 34, 47}, Columns{8, 16, 16}, 75),
    hill(Rows{1, 19, 39}, Columns{1, 1, 15}, 255),
});

const Table kSuperNightSwing = shaped({
    hill(Rows{25, 34, 47}, Columns{0, 0, 13}, 57),
    hill(Rows{1, 13, 23}, Columns{0, 0, 15}, 206),
});

const Table kSuperNightWordSwing = shaped({
    hill(Rows{27, 31, 38}, Columns{2, 5, 11}, 109),
    hill(Rows{7, 16, 25}, Columns{1, 6, 15}, 171),
});

const Table kSuperNightWordLift = shaped({
    hill(Rows{5, 20, 34}, Columns{12, 16, 16}, 126),
    hill(Rows{47, 20, 44}, Columns{1, 1, 15}, 235),
});

const Table kStyledSuperNightLift = shaped({
    hill(kAllRows, Columns{1, 8, 15}, 173),
    hill(Rows{3, 19, 39}, Columns{2, 16, 16}, 110),
    hill(Rows{0, 19, 44}, Columns{1, 6, 15}, 248),
    fixed_row(Rows{43, 0, 3}, {128, 127, 136, 146, 162, 208, 208, 208, 208, 208, 208, 192, 176, 166, 156, 142, 128}),
});

// That column 0 runs from 123 to 129 is not nominal.
const Table kStyledSuperNightSwing = shaped({
    hill(kAllRows, Columns{0, 1, 10}, 121),
    hill(Rows{19, 32, 45}, Columns{1, 8, 16}, 82),
    hill(Rows{47, 12, 31}, Columns{0, 9, 15}, 157),
});

const Table kStyledSuperNightWordSwing = shaped({
    hill(Rows{22, 29, 39}, Columns{0, 6, 15}, 64),
    hill(Rows{10, 17, 20}, Columns{1, 6, 13}, 154),
});

const Table kSmoothSuperNightWordLift = shaped({
    hill(Rows{36, 44, 47, 9}, Columns{3, 7, 15}, 150),
    hill(Rows{10, 19, 35}, Columns{13, 16, 16}, 126),
    hill(Rows{37, 45, 3}, Columns{16, 16, 16}, 127),
    hill(Rows{10, 23, 35}, Columns{1, 9, 15}, 255),
});
// clang-format on

const Table kVividSuperNightWordLift = tripled_at_the_ends(kSmoothSuperNightWordLift);

void night_head(Override& o, int scene_number) {
  o.set(kSceneNumber, scene_number);
  o.set(kFrontSwitches, {1, 0, 0, 0});
  o.set(kBackSwitches, {1, 1});
}

}  // namespace

void night(Override& o) {
  night_head(o, 9);
  put_bytes(o, kByteLifts.all(), kNightLift);
  put_bytes(o, kByteSwings.all(), kNightSwing);
  put_words(o, kWordSwings[0], kNightWordSwing);
  put_words(o, kWordLifts[0], kNightWordLift);
}

void smooth_night(Override& o) {
  night_head(o, 10);
  put_bytes(o, kByteLifts.all(), kStyledNightLift);
  put_bytes(o, kByteSwings.all(), kStyledNightSwing);
  put_words(o, kWordSwings[0], kStyledNightWordSwing);
  put_words(o, kWordLifts[0], kSmoothNightWordLift);
}

void vivid_night(Override& o) {
  o.start_from(smooth_night);
  put_words(o, kWordLifts[0], kVividNightWordLift);
}

void sunset(Override& o) {
  o.start_from(night);
  o.set(kSceneNumber, 13);
  put_words(o, kWordSwings[0], kSunsetWordSwing);
  put_words(o, kWordLifts[0], kSunsetWordLift);
}

void styled_sunset(Override& o) {
  o.start_from(smooth_night);
  o.set(kSceneNumber, 14);
  put_words(o, kWordSwings[0], kStyledSunsetWordSwing);
  put_words(o, kWordLifts[0], kStyledSunsetWordLift);
}

void super_night(Override& o) {
  night_head(o, 11);
  put_bytes(o, kByteLifts.all(), kSuperNightLift);
  put_bytes(o, kByteSwings.all(), kSuperNightSwing);
  put_words(o, kWordSwings[0], kSuperNightWordSwing);
  put_words(o, kWordLifts[0], kSuperNightWordLift);
}

void smooth_super_night(Override& o) {
  night_head(o, 12);
  put_bytes(o, kByteLifts.all(), kStyledSuperNightLift);
  put_bytes(o, kByteSwings.all(), kStyledSuperNightSwing);
  put_words(o, kWordSwings[0], kStyledSuperNightWordSwing);
  put_words(o, kWordLifts[0], kSmoothSuperNightWordLift);
}

void vivid_super_night(Override& o) {
  o.start_from(smooth_super_night);
  put_words(o, kWordLifts[0], kVividSuperNightWordLift);
}

}  // namespace pq::tuning::module17
