#include "tuning/module54/colour_table.h"

#include <algorithm>

#include "tools/shapes.h"

namespace pq::tuning::module54 {
namespace {

constexpr int kComponentBits = 10;
constexpr int kFullScale = (1 << kComponentBits) - 1;
constexpr int kLastIndex = kPointsPerAxis - 1;

// A grid point, by its index along each axis.
using Point = std::array<int, 3>;

int identity(int index) { return std::min(64 * index, kFullScale); }

// How far the corners move component `c` of a point. The point is taken as a mix of black, its
// strongest primary, the secondary next to that, and white, so that greys feel no primary.
double corner_pull(const Look& look, const Point& point, int c) {
  const auto [weakest, strongest] = std::minmax_element(point.begin(), point.end());
  const int low = *weakest, high = *strongest;
  const int middle = point[0] + point[1] + point[2] - low - high;
  const auto primary = strongest - point.begin();
  const Colour primaries[] = {look.red, look.green, look.blue};

  const int by_black = look.black[c];
  const int by_primary = primaries[primary][c] - (c == primary ? kFullScale : 0);
  const int by_white = look.white[c] - kFullScale;
  const int by_secondary = point[c] > low ? by_white : 0;
  const double sum = by_black * (kLastIndex - high) + by_primary * (high - middle) +
                     by_secondary * (middle - low) + by_white * low;
  return sum / kLastIndex;
}

// The lift that takes the middle of the grid to the look's grey, and the added saturation. Both
// fade towards the ends of the component's axis.
double mid_tone_pull(const Look& look, const Point& point, int c) {
  constexpr int kMiddle = kLastIndex / 2;
  const double lift =
      look.grey[c] - identity(kMiddle) - corner_pull(look, {kMiddle, kMiddle, kMiddle}, c);
  const double mean = (identity(point[0]) + identity(point[1]) + identity(point[2])) / 3.0;
  const double fade = 1.0 * point[c] * (kLastIndex - point[c]) / (kMiddle * kMiddle);
  return fade * (lift + look.saturation * (identity(point[c]) - mean));
}

double accent_pull(const Accent& accent, const Point& point, int c) {
  double distance_squared = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const int distance = identity(point[axis]) - accent.centre[axis];
    distance_squared += distance * distance;
  }
  const int reach_squared = accent.reach * accent.reach;
  if (distance_squared >= reach_squared) return 0;
  const double nearness = 1 - distance_squared / reach_squared;
  return accent.shift[c] * nearness * nearness;
}

int packed(const Look& look, const Point& point) {
  int word = 0;
  for (int c = 0; c < 3; ++c) {
    const double value = identity(point[c]) + corner_pull(look, point, c) +
                         mid_tone_pull(look, point, c) + accent_pull(look.accent, point, c);
    word |= std::clamp(static_cast<int>(rounded(value)), 0, kFullScale) << (kComponentBits * c);
  }
  return word;
}

}  // namespace

Values colour_table(const Look& first, const Look& second) {
  return grid(kPointsPerTable, 2, [&](int index, int word) {
    const int row = index / kPointsPerAxis;
    const Point point{index % kPointsPerAxis, row % kPointsPerAxis, row / kPointsPerAxis};
    return packed(word == 0 ? first : second, point);
  });
}

}  // namespace pq::tuning::module54
