// The shapes from which the base and the variant both make their maps and grids.
#pragma once

#include <vector>

#include "tools/catalog.h"

namespace pq::tuning::module6 {

// A map that is 127 around a centre and falls to 0 on an ellipse. All measures are in cells.
struct Hill {
  double row;
  double column;
  double half_height;
  double half_width;
};

Values hill(Hill shape);

// A grid whose top row is a curve and whose bottom row is a straight line. Each column runs
// straight from the one to the other.
struct Sheet {
  std::vector<Anchor> top;
  double bottom_left;
  double bottom_right;
  Line line = {};  // Where the sheet is given, which a refusal of its curve names.
};

// The rounded cells of a sheet as wide as its top curve.
Values cells(const Sheet& sheet, int rows);

// A grid of uint16 whose reciprocals form a sheet. `top` gives the cells themselves; the bottom
// corners are in millionths, and may be negative: the cells saturate as the sheet nears zero.
Values reciprocal_cells(Sheet sheet, int rows);

// The pairs (firsts[i], seconds[i]), one after another.
Values interleaved(const Values& firsts, const Values& seconds);

}  // namespace pq::tuning::module6
