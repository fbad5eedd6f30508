#include "tools/shapes.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace pq::tuning {

double rounded(double value, int decimals) {
  double unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  const double shifted = value * unit + (value < 0 ? -0.5 : 0.5);
  if (!(shifted > -1e18 && shifted < 1e18)) throw std::range_error("a value too large to round");
  return static_cast<double>(static_cast<std::int64_t>(shifted)) / unit;
}

Values rounded(Values values, int decimals) {
  for (double& value : values) value = rounded(value, decimals);
  return values;
}

Values scaled(Values values, double factor) {
  for (double& value : values) value *= factor;
  return values;
}

Values series(int count, const std::function<double(int)>& value) {
  Values values;
  for (int i = 0; i < count; ++i) values.push_back(value(i));
  return values;
}

Values grid(int rows, int columns, const std::function<double(int, int)>& value) {
  return series(rows * columns, [&](int i) { return value(i / columns, i % columns); });
}

Values steps(int count, double first, double step) {
  return series(count, [&](int i) { return first + step * i; });
}

Values ramp(int count, double first, double last) {
  return series(count, [&](int i) { return first + (last - first) * i / (count - 1); });
}

// Cubic pieces whose slope at an anchor is the harmonic mean of the neighbouring chords, or zero
// where they disagree in sign. That slope is small enough never to overshoot.
Values curve(const std::vector<Anchor>& anchors, Line line) {
  const int last = static_cast<int>(anchors.size()) - 1;
  const auto refuse = [&](const std::string& fault) {
    throw std::invalid_argument(with_line(fault, line));
  };
  if (last < 1) refuse("a curve needs two anchors, not " + std::to_string(anchors.size()));
  for (int i = 0; i < last; ++i) {
    if (anchors[i].index >= anchors[i + 1].index) {
      refuse("a curve's anchor at " + std::to_string(anchors[i + 1].index) + " follows one at " +
             std::to_string(anchors[i].index));
    }
  }
  const auto width = [&](int i) { return anchors[i + 1].index - anchors[i].index; };
  const auto chord = [&](int i) { return (anchors[i + 1].value - anchors[i].value) / width(i); };
  const auto slope = [&](int i) {
    if (i == 0 || i == last) return chord(i == 0 ? 0 : last - 1);
    const double before = chord(i - 1), after = chord(i);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
  };

  Values values;
  for (int i = 0; i < last; ++i) {
    const double start = slope(i), end = slope(i + 1);
    for (int x = 0; x < width(i); ++x) {
      const double t = static_cast<double>(x) / width(i);
      const double bend = (3 * chord(i) - 2 * start - end) + t * (start + end - 2 * chord(i));
      values.push_back(anchors[i].value + x * (start + t * bend));
    }
  }
  values.push_back(anchors.back().value);
  return values;
}

Values radial(int rows, int columns, double centre, double corner) {
  const auto distance_squared = [&](int row, int column) {
    const double y = 2 * row - (rows - 1), x = 2 * column - (columns - 1);
    return x * x + y * y;
  };
  return grid(rows, columns, [&](int row, int column) {
    return centre + (corner - centre) * distance_squared(row, column) / distance_squared(0, 0);
  });
}

}  // namespace pq::tuning
