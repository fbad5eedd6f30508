#include "tuning/module17/table.h"

#include <stdexcept>

namespace pq::tuning::module17 {
namespace {

// 1 on the top, falling as a parabola to 0 just outside the reach.
template <int Count>
double weight(const Reach<Count>& reach, int index) {
  const auto from_first = [&](int i) { return (i - reach.first + Count) % Count; };
  const int at = from_first(index), last = from_first(reach.last);
  const int top_first = from_first(reach.top_first), top_last = from_first(reach.top_last);
  if (at > last) return 0;

  double distance = 0;
  if (at < top_first) distance = (top_first - at) / (top_first + 1.0);
  if (at > top_last) distance = (at - top_last) / (last - top_last + 1.0);
  return 1 - distance * distance;
}

}  // namespace

Layer hill(Rows rows, Columns columns, int peak) { return {rows, columns, repeat(peak, kColumns)}; }

Layer fixed_row(Rows rows, const Values& cells) {
  if (cells.size() != kColumns) throw std::invalid_argument("a fixed row needs 17 cells");
  return {rows, Columns{0, 0, kColumns - 1, kColumns - 1}, cells};
}

Table shaped(const std::vector<Layer>& layers) {
  return shaped(repeat(kNeutral, kRows * kColumns), layers);
}

Table shaped(const Table& start, const std::vector<Layer>& layers) {
  return rounded(grid(kRows, kColumns, [&](int row, int column) {
    double cell = start.at(row * kColumns + column);
    for (const Layer& layer : layers) {
      const double pull = weight(layer.rows, row) * weight(layer.columns, column);
      cell += pull * (layer.targets[column] - cell);
    }
    return cell;
  }));
}

void put_bytes(Override& o, const Selection& blocks, const Table& table, Line line) {
  o.copy(blocks[kByteCells], tile(table, kPlanes), line);
}

void put_words(Override& o, const Selection& blocks, const Table& table, Line line) {
  o.set(blocks[kWordCells], table, line);
}

}  // namespace pq::tuning::module17
