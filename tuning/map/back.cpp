// The stretches from module 3 to the end of the image.
#include "tuning/map/families.h"

namespace pq::tuning::map {
namespace {

// Nominal but for the runs of 1023 and the empty tables.
namespace behind_module3 {

constexpr Span kRegion = between(3'018'280, 3'049'600);
constexpr Run<int32_t, 17> kAxis{kRegion.offset};
constexpr Records kRecords{.first = 3'018'348, .stride = 1'184, .count = 16};
constexpr Records kEmptyTables{.first = 3'037'292, .stride = 2'120, .count = 4};
constexpr Records kShortCurves{.first = 3'045'772, .stride = 132, .count = 29};

// In a record.
constexpr Run<int32_t, 8> kWeights{0};
constexpr Run<int32_t, 256> kCurve{32};
constexpr Run<int32_t, 32> kCeilings{1'056};

// In an empty table, ahead of its 2,048 zero bytes.
constexpr Run<int32_t, 18> kTableHead{0};

// In a short curve.
constexpr Run<int32_t, 33> kPoints{0};

void base(Base& b) {
  b.set(kAxis, steps(kAxis.count, 64, 64));
  b.set(kRecords.all()[kWeights], steps(kWeights.count, 128, -16));
  set_family(b, kRecords, kCurve,
             [](double t) { return rounded(bowed(kCurve, 0, 1023, 0.6 * t)); });
  b.set(kRecords.all()[kCeilings], 1023);
  b.set(kEmptyTables.all()[kTableHead], tile({1, 256, 1023}, 6));
  set_family(b, kShortCurves, kPoints,
             [](double t) { return rounded(bowed(kPoints, 32, 1023, 0.7 * t)); });
}

}  // namespace behind_module3

// Nominal throughout.
namespace before_module40 {

constexpr Span kRegion = between(3'050'200, 3'068'820);
constexpr Run<int32_t, 15> kAxis{kRegion.offset};
constexpr Records kTables{.first = 3'050'260, .stride = 128, .count = 80};
constexpr Records kFloatTables{.first = 3'060'500, .stride = 128, .count = 65};

// In a table.
constexpr Run<int32_t, 32> kLevels{0};
constexpr Run<float, 32> kGains{0};

void base(Base& b) {
  b.set(kAxis, steps(kAxis.count, 10, 10));
  set_family(b, kTables, kLevels,
             [](double t) { return rounded(bowed(kLevels, 64, 128 + 128 * t, 0.5)); });
  set_family(b, kFloatTables, kGains,
             [](double t) { return rounded(bowed(kGains, 1, 2 + 2 * t, 0.5), 2); });
}

}  // namespace before_module40

// Nominal but for the value of the limits, which continue module 40's array.
namespace behind_module40 {

constexpr Span kRegion = between(3'068'948, 3'104'912);
constexpr Run<float, 32> kLimits{kRegion.offset};
constexpr Run<int32_t, 15> kAxis{3'069'076};
constexpr Records kRecords{.first = 3'069'136, .stride = 2'048, .count = 17};
constexpr Records kBlocks{.first = 3'103'952, .stride = 80, .count = 12};

// In a record.
constexpr Run<int32_t, 256> kCurve{0};
constexpr Run<float, 256> kGains{1'024};

// In a block.
constexpr Run<int32_t, 20> kLevels{0};

void base(Base& b) {
  b.set(kLimits, 7.0);
  b.set(kAxis, steps(kAxis.count, 100, 100));
  set_family(b, kRecords, kCurve,
             [](double t) { return rounded(bowed(kCurve, 16, 1023, 0.5 * t)); });
  set_family(b, kRecords, kGains,
             [](double t) { return rounded(bowed(kGains, 1.5 + t, 1, 0.8), 3); });
  set_family(b, kBlocks, kLevels,
             [](double t) { return rounded(ramp(kLevels.count, 100, 120 + 80 * t)); });
}

}  // namespace behind_module40

// One structure, which the image holds twice. Nominal throughout.
namespace behind_module44 {

constexpr Span kRegion = between(3'114'968, 3'126'296);
constexpr int kSecondInstance = 3'261'208;
constexpr Records kLeadingRecords{.first = kRegion.offset, .stride = 48, .count = 45};
constexpr Records kTrailingRecords{.first = 3'123'608, .stride = 48, .count = 56};

// In a record.
constexpr Run<int32_t, 8> kLevels{0};
constexpr Run<float, 4> kGains{32};

void base(Base& b) {
  for (const Records& records : {kLeadingRecords, kTrailingRecords}) {
    set_family(b, records, kLevels,
               [](double t) { return rounded(ramp(kLevels.count, 32, 256 + 256 * t)); });
    set_family(b, records, kGains,
               [](double t) { return rounded(ramp(kGains.count, 1, 0.8 - 0.4 * t), 3); });
  }
}

}  // namespace behind_module44

const Enter kEntry{Stretch{behind_module3::kRegion, behind_module3::base},
                   Stretch{before_module40::kRegion, before_module40::base},
                   Stretch{behind_module40::kRegion, behind_module40::base},
                   Stretch{behind_module44::kRegion, behind_module44::base},
                   SecondInstance{behind_module44::kRegion, behind_module44::kSecondInstance}};

}  // namespace
}  // namespace pq::tuning::map
