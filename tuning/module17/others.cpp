// The scene "others", which comes only in the two styles.
// The shapes of the tables are nominal; table.h says how far.
#include "tuning/module17/blocks.h"
#include "tuning/module17/curve_records.h"
#include "tuning/module17/table.h"

namespace pq::tuning::module17 {
namespace {

// clang-format off
const Table kSmoothOthersLiftA = shaped({
    hill(kAllRows, Columns{6, 9, 12}, 131),
    hill(Rows{19, 26, 33}, Columns{11, 16, 16}, 115),
    hill(Rows{8, 26, 44}, Columns{1, 7, 15}, 170),
});

const Table kVividOthersLiftA = shaped(kSmoothOthersLiftA, {
    hill(Rows{10, 25, 40}, Columns{1, 1, 9}, 212),
});

const Table kSmoothOthersLiftB = shaped({
    hill(Rows{35, 2, 19}, Columns{2, 10, 15}, 59),
    hill(Rows{21, 26, 33}, Columns{6, 9, 15}, 149),
});

const Table kVividOthersLiftB = shaped({
    hill(kAllRows, Columns{5, 9, 12}, 131),
    hill(Rows{15, 24, 30}, Columns{2, 16, 16}, 115),
    hill(Rows{15, 28, 44}, Columns{2, 8, 15}, 169),
});

const Table kOthersLiftC = shaped({
    hill(kAllRows, Columns{2, 7, 15}, 138),
    hill(Rows{2, 26, 45}, Columns{12, 16, 16}, 127),
    hill(Rows{2, 26, 47}, Columns{1, 1, 15}, 212),
});

const Table kOthersSwingA = shaped({
    hill(Rows{24, 32, 2}, Columns{1, 7, 11}, 110),
    hill(Rows{5, 15, 24}, Columns{1, 5, 10}, 141),
});

const Table kOthersSwingB = shaped({
    hill(Rows{25, 33, 45}, Columns{6, 9, 15}, 110),
    hill(Rows{5, 13, 24}, Columns{4, 8, 15}, 141),
});

const Table kOthersSwingC = shaped({
    hill(Rows{23, 31, 40}, Columns{1, 5, 11}, 95),
    hill(Rows{44, 11, 21}, Columns{1, 5, 16}, 174),
});

const Table kOthersFirstWordLift = shaped({
    hill(kAllRows, Columns{5, 11, 15}, 137),
    hill(Rows{17, 24, 31}, Columns{4, 16, 16}, 115),
    hill(Rows{17, 24, 31}, Columns{4, 9, 15}, 169),
});

const Table kOthersSecondWordLift = shaped({
    hill(kAllRows, Columns{1, 8, 9, 15}, 154),
    hill(Rows{9, 26, 38}, Columns{1, 16, 16}, 115),
    hill(Rows{8, 24, 42}, Columns{1, 7, 15}, 212),
    fixed_row(Rows{44, 0, 4}, {128, 128, 128, 128, 142, 146, 147, 149, 148, 148, 147, 146, 144, 141, 137, 133, 127}),
});
// clang-format on

}  // namespace

void smooth_others(Override& o) {
  o.set(kSceneNumber, 18);
  late_pair_switches(o);
  put_bytes(o, kByteLifts.range(0, 2), kSmoothOthersLiftA);
  put_bytes(o, kByteLifts.range(3, 6), kSmoothOthersLiftB);
  put_bytes(o, kByteLifts.range(7, 9), kOthersLiftC);
  put_bytes(o, kByteSwings.range(0, 2), kOthersSwingA);
  put_bytes(o, kByteSwings.range(3, 6), kOthersSwingB);
  put_bytes(o, kByteSwings.range(7, 9), kOthersSwingC);
  put_words(o, kWordSwings[0], kOthersSwingB);
  put_words(o, kWordSwings[1], kOthersSwingA);
  put_words(o, kWordLifts[0], kOthersFirstWordLift);
  put_words(o, kWordLifts[1], kOthersSecondWordLift);
}

void vivid_others(Override& o) {
  o.start_from(smooth_others);
  put_bytes(o, kByteLifts.range(0, 2), kVividOthersLiftA);
  put_bytes(o, kByteLifts.range(3, 6), kVividOthersLiftB);
}

}  // namespace pq::tuning::module17
