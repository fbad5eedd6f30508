// Food. Each of its three styles gives one byte block another table than the rest of its band.
// The shapes of the tables are nominal; table.h says how far.
#include "tuning/module17/blocks.h"
#include "tuning/module17/table.h"

namespace pq::tuning::module17 {
namespace {

// clang-format off
const Table kFoodLiftA = shaped({
    hill(Rows{40, 12, 29}, Columns{12, 16, 16}, 124),
    hill(Rows{40, 12, 26}, Columns{2, 7, 15}, 179),
    fixed_row(Rows{45, 0, 3}, {128, 128, 128, 128, 156, 176, 171, 166, 158, 154, 153, 144, 142, 140, 136, 132, 128}),
});

const Table kFoodLiftB = shaped(kFoodLiftA, {
    hill(Rows{40, 42, 11}, Columns{2, 5, 16}, 131),
});

const Table kFoodLiftC = shaped({
    hill(kAllRows, Columns{3, 7, 11}, 131),
    hill(Rows{39, 10, 27}, Columns{2, 16, 16}, 116),
    hill(Rows{39, 14, 35}, Columns{2, 7, 15}, 171),
});

const Table kFoodSwingAB = shaped({
    hill(Rows{19, 24, 34}, Columns{2, 11, 16}, 113),
    hill(Rows{8, 13, 17}, Columns{8, 11, 15}, 142),
});

const Table kFoodSwingC = shaped({
    hill(Rows{19, 31, 43}, Columns{0, 0, 15}, 80),
    hill(Rows{45, 8, 17}, Columns{0, 0, 12}, 163),
});

const Table kFoodWordSwing = shaped({
    hill(Rows{21, 27, 35}, Columns{2, 7, 12}, 113),
    hill(Rows{46, 10, 19}, Columns{2, 8, 13}, 142),
});

const Table kFoodWordLift = shaped({
    hill(kAllRows, Columns{1, 7, 16}, 139),
    hill(Rows{9, 17, 23}, Columns{12, 16, 16}, 124),
    hill(Rows{0, 15, 31}, Columns{1, 7, 15}, 184),
});

const Table kStyledFoodLiftC = shaped({
    hill(kAllRows, Columns{4, 7, 10}, 134),
    hill(Rows{5, 14, 20}, Columns{12, 16, 16}, 125),
    hill(Rows{41, 14, 33}, Columns{1, 1, 15}, 245),
});

const Table kStyledFoodSwingC = shaped({
    hill(Rows{18, 29, 40}, Columns{0, 0, 13}, 44),
    hill(Rows{42, 8, 16}, Columns{0, 0, 14}, 195),
});

const Table kSmoothFoodLiftAB = shaped({
    hill(kAllRows, Columns{5, 9, 14}, 137),
    hill(Rows{7, 12, 14}, Columns{16, 16, 16}, 125),
    hill(Rows{47, 14, 27}, Columns{3, 10, 15}, 228),
});

const Table kSmoothFoodLoneLift = shaped(kSmoothFoodLiftAB, {
    hill(Rows{27, 31, 36}, Columns{7, 9, 12}, 145),
});

const Table kSmoothFoodSwingAB = shaped({
    hill(Rows{15, 24, 31}, Columns{8, 12, 16}, 112),
    hill(Rows{0, 10, 23}, Columns{2, 9, 15}, 146),
});

const Table kSmoothFoodWordLift = shaped({
    hill(kAllRows, Columns{4, 7, 13}, 133),
    hill(Rows{8, 16, 27}, Columns{6, 16, 16}, 118),
    hill(Rows{8, 15, 24}, Columns{6, 10, 15}, 161),
});

const Table kVividFoodLiftAB = shaped({
    hill(kAllRows, Columns{4, 8, 14}, 147),
    hill(Rows{1, 15, 25}, Columns{13, 16, 16}, 125),
    hill(Rows{7, 15, 23}, Columns{5, 10, 15}, 228),
});

const Table kVividFoodSwingAB = shaped({
    hill(Rows{20, 27, 34}, Columns{1, 10, 15}, 119),
    hill(Rows{6, 13, 20}, Columns{5, 11, 14}, 146),
    fixed_row(Rows{47, 0, 3}, {128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 131, 129, 131, 133, 128}),
});

const Table kVividFoodLoneSwing = shaped(kVividFoodSwingAB, {
    hill(Rows{25, 29, 36}, Columns{7, 10, 14}, 112),
});
// clang-format on

}  // namespace

void food(Override& o) {
  o.set(kSceneNumber, 15);
  o.set(kFrontSwitches, {1, 0, 0, 0});
  put_bytes(o, kByteLifts.pick({0, 1, 2, 4}), kFoodLiftA);
  put_bytes(o, kByteLifts.pick({3, 5, 6}), kFoodLiftB);
  put_bytes(o, kByteLifts.range(7, 9), kFoodLiftC);
  put_bytes(o, kByteSwings.range(0, 6), kFoodSwingAB);
  put_bytes(o, kByteSwings.range(7, 9), kFoodSwingC);
  put_words(o, kWordSwings[0], kFoodWordSwing);
  put_words(o, kWordLifts[0], kFoodWordLift);
}

void vivid_food(Override& o) {
  o.set(kSceneNumber, 16);
  o.set(kFrontSwitches, {1, 0, 0, 0});
  put_bytes(o, kByteLifts.range(0, 6), kVividFoodLiftAB);
  put_bytes(o, kByteLifts.range(7, 9), kStyledFoodLiftC);
  put_bytes(o, kByteSwings.pick({0, 1, 2, 3, 4, 6}), kVividFoodSwingAB);
  put_bytes(o, kByteSwings[5], kVividFoodLoneSwing);
  put_bytes(o, kByteSwings.range(7, 9), kStyledFoodSwingC);
  put_words(o, kWordSwings[0], kVividFoodSwingAB);
  put_words(o, kWordLifts[0], kVividFoodLiftAB);
}

void smooth_food(Override& o) {
  o.start_from(vivid_food);
  o.set(kBackSwitches, {1, 1});
  put_bytes(o, kByteLifts.pick({0, 1, 2, 4, 5, 6}), kSmoothFoodLiftAB);
  put_bytes(o, kByteLifts[3], kSmoothFoodLoneLift);
  put_bytes(o, kByteSwings.range(0, 6), kSmoothFoodSwingAB);
  put_words(o, kWordLifts[0], kSmoothFoodWordLift);
}

}  // namespace pq::tuning::module17
