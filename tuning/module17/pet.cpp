// Pets: a plain scene only, which leaves the byte blocks neutral.
// The shapes of the tables are nominal; table.h says how far.
#include "tuning/module17/blocks.h"
#include "tuning/module17/table.h"

namespace pq::tuning::module17 {
namespace {

const Table kPetWordSwing = shaped({
    hill(Rows{46, 21, 36}, Columns{1, 1, 8}, 30),
    hill(Rows{10, 14, 33}, Columns{2, 8, 15}, 160),
});

const Table kPetWordLift = shaped({
    hill(Rows{20, 32, 7}, Columns{1, 8, 16}, 103),
    hill(Rows{39, 11, 18}, Columns{1, 8, 15}, 169),
});

}  // namespace

void pet(Override& o) {
  o.set(kSceneNumber, 19);
  o.set(kBackSwitches, {1, 1});
  put_words(o, kWordSwings[0], kPetWordSwing);
  put_words(o, kWordLifts[0], kPetWordLift);
}

}  // namespace pq::tuning::module17
