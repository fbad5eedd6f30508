// The large grids and tables on either side of module 43, up to module 6.
#include "tuning/map/families.h"

namespace pq::tuning::map {
namespace {

// Three families of grids. Nominal but for the extremes of the two int32 families.
namespace three_families {

constexpr Span kRegion = between(1'550'092, 1'787'756);
constexpr int kRows = 25;
constexpr int kColumns = 33;
constexpr Run<int32_t, 8> kHead{kRegion.offset};
constexpr Records kSteepGrids{.first = 1'550'124, .stride = 3'300, .count = 24};
constexpr Records kFloatGrids{.first = 1'629'324, .stride = 3'300, .count = 24};
constexpr Records kShallowGrids{.first = 1'708'524, .stride = 3'300, .count = 24};
constexpr Run<int32_t, 8> kTail{1'787'724};

// In a grid.
constexpr Run<int32_t, kRows * kColumns> kCells{0};
constexpr Run<float, kRows * kColumns> kFloatCells{0};

void base(Base& b) {
  b.set(kHead, {1, 1, kColumns, kRows, kSteepGrids.count, 1024, 4160, 3120});
  set_family(b, kSteepGrids, kCells, [](double t) {
    return rounded(radial(kRows, kColumns, 1020 + 4 * t, 9959 - 5000 * t));
  });
  set_family(b, kFloatGrids, kFloatCells,
             [](double t) { return rounded(radial(kRows, kColumns, 1, 0.95 + 0.1 * t), 4); });
  set_family(b, kShallowGrids, kCells, [](double t) {
    return rounded(flat_topped(kRows, kColumns, 1024, 926 + (1248 - 926) * t, 0.09));
  });
  b.set(kTail, {1, 100, 100, 100, 1024, 1024, 1024, 1024});
}

}  // namespace three_families

// Nominal but for the last three float32.
namespace before_module43 {

constexpr Span kRegion = between(1'796'744, 1'825'824);
constexpr Records kCurves{.first = kRegion.offset, .stride = 1'024, .count = 25};
constexpr Records kFloatCurves{.first = 1'822'344, .stride = 116, .count = 30};

// In a curve.
constexpr Run<int32_t, 256> kPoints{0};
constexpr Run<float, 29> kFloatPoints{0};

void base(Base& b) {
  set_family(b, kCurves, kPoints,
             [](double t) { return rounded(bowed(kPoints, 1024, 2048 + 1024 * t, -0.5)); });
  const Values last =
      curve({{0, 0.0016}, {13, 0.0042}, {26, 0.011081}, {27, 0.011921}, {28, 0.012866}});
  set_family(b, kFloatCurves, kFloatPoints,
             [&](double t) { return rounded(scaled(last, 0.5 + 0.5 * t), 6); });
}

}  // namespace before_module43

namespace behind_module43 {

constexpr Span kRegion = between(1'825'836, 2'501'056);
constexpr int kRows = 31;
constexpr int kColumns = 41;
constexpr Run<float, 4> kGains{1'825'976};
constexpr Records kFlatGrids{.first = 1'826'008, .stride = 5'084, .count = 24};
constexpr Records kCurvedGrids{
    .first = kFlatGrids.span().end(), .stride = kFlatGrids.stride, .count = 108};
constexpr Run<float, 990> kTail{2'497'096};

// In a grid.
constexpr Run<float, kRows * kColumns> kCells{0};

void base(Base& b) {
  b.set(kGains, 1.0);  // Their place and number are nominal.
  b.set(kFlatGrids.all()[kCells], 1.0);
  set_family(b, kCurvedGrids, kCells, [](double t) {
    return rounded(flat_topped(kRows, kColumns, 1, 1.02 + 0.2 * t, 0.06), 4);  // Nominal.
  });
  b.set(kTail, 1.0);
}

}  // namespace behind_module43

// Nominal but for the ends of the curves.
namespace before_module6 {

constexpr Span kRegion = between(2'501'056, 2'563'288);
constexpr int kSide = 17;
constexpr Run<float, 34> kGains{kRegion.offset};
constexpr Records kSignedGrids{.first = 2'501'192, .stride = 1'156, .count = 36};
constexpr Records kCurves{.first = 2'542'808, .stride = 1'024, .count = 20};

// In a grid; in a curve.
constexpr Run<int32_t, kSide * kSide> kCells{0};
constexpr Run<int32_t, 256> kPoints{0};

void base(Base& b) {
  b.set(kGains, steps(kGains.count, 0.5, 0.025));
  set_family(b, kSignedGrids, kCells, [](double t) {
    return rounded(scaled(radial(kSide, kSide, -65536, 65536), 0.25 + 0.75 * t));
  });
  set_family(b, kCurves, kPoints,
             [](double t) { return rounded(bowed(kPoints, 16, 4095, 0.85 * t)); });
}

}  // namespace before_module6

const Enter kEntry{Stretch{three_families::kRegion, three_families::base},
                   Stretch{before_module43::kRegion, before_module43::base},
                   Stretch{behind_module43::kRegion, behind_module43::base},
                   Stretch{before_module6::kRegion, before_module6::base}};

}  // namespace
}  // namespace pq::tuning::map
