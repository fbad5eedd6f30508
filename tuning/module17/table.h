// How the scenes of module 17 draw their tables and put them into blocks.
//
// A table starts neutral, and each layer in turn pulls the cells within its reach towards its own
// values: all the way at its top, less and less towards its edges. A table therefore never leaves
// the range of its layers.
//
//   const Table kExample = shaped({
//       hill(Rows{40, 2, 12}, Columns{1, 4, 15}, 183),  // 183 in row 2, column 4.
//   });
//
// Of a table, the lowest and highest value, the fixed rows and how much stays neutral are tuning.
// The places and outlines of the layers, and the hills of a height in between, are nominal.
#pragma once

#include <vector>

#include "tuning/module17/layout.h"

namespace pq::tuning::module17 {

// kRows rows of kColumns whole numbers.
using Table = Values;

// From `first` up to a top and down again to `last`, both ends included. The rows form a ring, so
// a reach may run on from row 47 to row 0.
template <int Count>
struct Reach {
  constexpr Reach(int from, int top, int to) : Reach(from, top, top, to) {}
  constexpr Reach(int from, int top_from, int top_to, int to)
      : first(from), top_first(top_from), top_last(top_to), last(to) {}

  int first;
  int top_first;
  int top_last;
  int last;
};

using Rows = Reach<kRows>;
using Columns = Reach<kColumns>;

constexpr Rows kAllRows{0, 0, kRows - 1, kRows - 1};

struct Layer {
  Rows rows;
  Columns columns;
  Values targets;  // One for each column.
};

// A rounded hill, or a hollow where `peak` lies below its surroundings.
Layer hill(Rows rows, Columns columns, int peak);

// The top of `rows` holds exactly `cells`, and the rows around it blend into them.
Layer fixed_row(Rows rows, const Values& cells);

Table shaped(const std::vector<Layer>& layers);
Table shaped(const Table& start, const std::vector<Layer>& layers);

void put_bytes(Override& o, const Selection& blocks, const Table& table, Line line = {});
void put_words(Override& o, const Selection& blocks, const Table& table, Line line = {});

}  // namespace pq::tuning::module17
