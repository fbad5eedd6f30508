// The shape of module 54's colour tables: a table is the identity, bent to pass through a few
// pinned colours.
#pragma once

#include <array>

#include "tools/values.h"

namespace pq::tuning::module54 {

constexpr int kPointsPerAxis = 17;
constexpr int kPointsPerTable = kPointsPerAxis * kPointsPerAxis * kPointsPerAxis;

// Three components from 0 to 1023, here called red, green and blue. Red follows the grid's fastest
// index and takes the lowest ten bits of a packed word.
using Colour = std::array<int, 3>;

// Moves the colours around `centre` by up to `shift`, fading to nothing at the distance `reach`.
struct Accent {
  Colour centre{};
  int reach = 0;
  Colour shift{};
};

// What a table makes of the middle and the corners of the grid. Cyan, magenta and yellow follow
// white.
struct Look {
  Colour grey;
  Colour white;
  Colour red;
  Colour green;
  Colour blue;
  double saturation = 0;  // Added in the mid-tones, as a fraction; moves no pinned colour.
  Colour black{};
  Accent accent{};
};

// A look without a tint: the middle of the grid becomes `grey`, and full scale becomes `peak`.
constexpr Look neutral(int grey, int peak, double saturation = 0) {
  return {{grey, grey, grey}, {peak, peak, peak}, {peak, 0, 0},
          {0, peak, 0},       {0, 0, peak},       saturation};
}

constexpr Look with_black(Look look, Colour black) {
  look.black = black;
  return look;
}

constexpr Look with_accent(Look look, Accent accent) {
  look.accent = accent;
  return look;
}

// Two packed words for each grid point, one from each look.
Values colour_table(const Look& first, const Look& second);

inline Values colour_table(const Look& both) { return colour_table(both, both); }

}  // namespace pq::tuning::module54
