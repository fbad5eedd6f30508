// Flowers and green plants, which share several tables. Both come only in the two styles.
// The shapes of the tables are nominal; table.h says how far.
#include "tuning/module17/blocks.h"
#include "tuning/module17/curve_records.h"
#include "tuning/module17/table.h"

namespace pq::tuning::module17 {
namespace {

// clang-format off
const Table kFlowerLift = shaped({
    hill(kAllRows, Columns{3, 5, 11}, 131),
    hill(Rows{41, 13, 35}, Columns{13, 16, 16}, 122),
    hill(Rows{3, 17, 41}, Columns{1, 1, 15}, 183),
    fixed_row(Rows{38, 0, 7}, {128, 152, 152, 150, 148, 147, 145, 144, 142, 141, 140, 139, 137, 134, 132, 130, 128}),
});

const Table kFlowerSwing = shaped({
    hill(Rows{25, 35, 9}, Columns{1, 6, 13}, 119),
    hill(Rows{11, 17, 23}, Columns{2, 6, 16}, 137),
    fixed_row(Rows{43, 0, 6}, {120, 120, 120, 122, 123, 123, 123, 123, 123, 123, 124, 125, 127, 128, 128, 127, 129}),
});

const Table kSmoothFlowerWordLift = shaped({
    hill(Rows{45, 12, 27}, Columns{1, 5, 15}, 164),
    fixed_row(Rows{40, 0, 10}, {128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 123, 118, 113, 113, 113, 113, 113}),
});

const Table kVividFlowerWordLift = shaped({
    hill(kAllRows, Columns{1, 5, 11}, 132),
    hill(Rows{47, 15, 27}, Columns{13, 16, 16}, 121),
    hill(Rows{2, 17, 44}, Columns{1, 1, 15}, 255),
    fixed_row(Rows{41, 0, 3}, {128, 174, 165, 158, 157, 157, 156, 153, 150, 148, 137, 132, 131, 128, 128, 128, 127}),
});

const Table kSmoothGreenPlantLiftA = shaped({
    hill(kAllRows, Columns{1, 5, 11}, 138),
    hill(Rows{12, 22, 34}, Columns{13, 16, 16}, 121),
    hill(Rows{1, 22, 43}, Columns{1, 1, 15}, 202),
});

const Table kVividGreenPlantLiftA = shaped({
    hill(kAllRows, Columns{1, 5, 9}, 136),
    hill(Rows{16, 21, 29}, Columns{12, 16, 16}, 121),
    hill(Rows{1, 23, 45}, Columns{1, 1, 15}, 255),
});

const Table kSmoothGreenPlantLiftB = shaped({
    hill(kAllRows, Columns{7, 9, 12}, 131),
    hill(Rows{14, 24, 34}, Columns{12, 16, 16}, 121),
    hill(Rows{6, 23, 39}, Columns{2, 8, 15}, 172),
});

const Table kVividGreenPlantLiftB = shaped(kSmoothGreenPlantLiftB, {
    hill(Rows{13, 23, 36}, Columns{2, 8, 15}, 216),
});

const Table kSmoothGreenPlantSwingA = shaped({
    hill(Rows{34, 45, 6}, Columns{0, 0, 9}, 28),
    hill(Rows{2, 21, 43}, Columns{0, 0, 12}, 149),
});

const Table kVividGreenPlantSwingA = shaped(kSmoothGreenPlantSwingA, {
    hill(Rows{8, 21, 36}, Columns{0, 0, 15}, 232),
});

const Table kGreenPlantSwingB = shaped({
    hill(Rows{27, 40, 4}, Columns{4, 9, 15}, 116),
    hill(Rows{16, 20, 25}, Columns{5, 7, 15}, 133),
});

const Table kGreenPlantWordSwing = shaped({
    hill(Rows{42, 46, 0}, Columns{0, 0, 11}, 28),
    hill(Rows{5, 22, 40}, Columns{0, 0, 13}, 232),
    fixed_row(Rows{39, 0, 3}, {28, 87, 115, 120, 121, 123, 122, 123, 123, 123, 124, 124, 124, 125, 126, 127, 129}),
});

const Table kGreenPlantWordLift = shaped({
    hill(kAllRows, Columns{2, 5, 12}, 132),
    hill(Rows{18, 23, 29}, Columns{14, 16, 16}, 121),
    hill(Rows{5, 24, 45}, Columns{1, 1, 15}, 255),
    fixed_row(Rows{43, 0, 8}, {128, 174, 165, 158, 157, 157, 156, 153, 150, 148, 145, 142, 138, 135, 133, 130, 127}),
});
// clang-format on

void plant_grid(Override& o) {
  // clang-format off
  set_mirrored_grid(o, kCurveRecords[1], {
    high_ramp(),
    {141, 150, 158, 167, 176, 185, 194, 202, 211, 220, 229, 238, 239, 240, 242, 248},
    {154, 163, 173, 182, 192, 202, 211, 221, 230, 240, 241, 242, 243, 244, 245, 248},
    {166, 177, 187, 198, 208, 218, 229, 239, 240, 241, 242, 243, 244, 245, 246, 248},
    {179, 190, 202, 213, 224, 235, 238, 239, 240, 241, 242, 243, 244, 245, 246, 248},
  });
  // clang-format on
}

}  // namespace

void smooth_flower(Override& o) {
  o.set(kSceneNumber, 6);
  o.set(kFrontSwitches, {1, 0, 0, 0});
  o.set(kBackSwitches, {1, 1});
  plant_grid(o);
  put_bytes(o, kByteLifts.all(), kFlowerLift);
  put_bytes(o, kByteSwings.all(), kFlowerSwing);
  put_words(o, kWordSwings[0], kGreenPlantSwingB);
  put_words(o, kWordLifts[0], kSmoothFlowerWordLift);
}

void vivid_flower(Override& o) {
  o.start_from(smooth_flower);
  put_words(o, kWordSwings[0], kGreenPlantWordSwing);
  put_words(o, kWordLifts[0], kVividFlowerWordLift);
}

void smooth_green_plant(Override& o) {
  o.set(kSceneNumber, 8);
  late_pair_switches(o);
  plant_grid(o);
  put_bytes(o, kByteLifts.range(0, 2), kSmoothGreenPlantLiftA);
  put_bytes(o, kByteLifts.range(3, 6), kSmoothGreenPlantLiftB);
  put_bytes(o, kByteLifts.range(7, 9), kFlowerLift);
  put_bytes(o, kByteSwings.range(0, 2), kSmoothGreenPlantSwingA);
  put_bytes(o, kByteSwings.range(3, 6), kGreenPlantSwingB);
  put_bytes(o, kByteSwings.range(7, 9), kFlowerSwing);
  put_words(o, kWordSwings.range(0, 1), kGreenPlantWordSwing);
  put_words(o, kWordLifts.range(0, 1), kGreenPlantWordLift);
}

void vivid_green_plant(Override& o) {
  o.start_from(smooth_green_plant);
  put_bytes(o, kByteLifts.range(0, 2), kVividGreenPlantLiftA);
  put_bytes(o, kByteLifts.range(3, 6), kVividGreenPlantLiftB);
  put_bytes(o, kByteSwings.range(0, 2), kVividGreenPlantSwingA);
}

}  // namespace pq::tuning::module17
