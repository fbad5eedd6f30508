// What several scenes of module 17 write into its two curve records.
#pragma once

#include <vector>

#include "tuning/module17/layout.h"

namespace pq::tuning::module17 {

// The straight rows from which the grids of records 0 and 1 start.
inline Values low_ramp() { return steps(kGridRow.count, 32, 8); }
inline Values high_ramp() { return steps(kGridRow.count, 128, 8); }

// Fills a record's grid from both ends inwards; the last of `rows` fills all that lies between.
void set_mirrored_grid(Override& o, Span record, const std::vector<Values>& rows);

// The curve and the grid of record 0, as every blue sky and every portrait has them.
void raise_first_record(Override& o);

// Both records as the plain blue sky and the styled portraits have them.
void raised_records(Override& o);

// The switches of the head and of both records, as the green plants and the others have them.
void late_pair_switches(Override& o);

}  // namespace pq::tuning::module17
