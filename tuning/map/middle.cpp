// The stretches from module 17 up to the large grids behind module 19.
#include "tuning/map/families.h"

namespace pq::tuning::map {
namespace {

namespace before_module57 {

constexpr Span kRegion = between(449'236, 449'408);
constexpr Run<int32_t, 34> kLevels{kRegion.offset};
constexpr Run<int32_t, 9> kFields{449'372};

void base(Base& b) {
  b.set(kLevels, 128);
  b.set(kFields, {256, 10, 256, 25, 10, 256, 25, 25, 256});
}

}  // namespace before_module57

namespace behind_module57 {

constexpr Span kRegion = between(475'268, 476'036);
constexpr Run<int32_t, 2> kHead{kRegion.offset};
constexpr Records kRecords{.first = 475'276, .stride = 76, .count = 10};

// In a record, in units of 1/1024.
constexpr Field<int32_t> kKey{0};
constexpr Run<int32_t, 18> kGains{4};

void base(Base& b) {
  b.set(kHead, {0, 2});
  b.table(kRecords.all(), {{kKey, {102, 205, 307, 410, 512, 614, 717, 819, 922, 1024}}});
  b.set(kRecords.all()[kGains], 1024);
}

}  // namespace behind_module57

namespace before_module26 {

constexpr Span kRegion = between(476'036, 497'600);
constexpr Records kRecords{.first = kRegion.offset, .stride = 2'156, .count = 10};

// In a record.
constexpr Field<int32_t> kKey{0};
constexpr Field<int32_t> kLevel{4};
constexpr Run<int32_t, 257> kAxis{8};
constexpr Run<int32_t, 257> kCurve{1'036};
constexpr Run<int32_t, 23> kWeights{2'064};

void base(Base& b) {
  b.table(kRecords.all(), {{kKey, {65, 65, 64, 64, 64, 100, 78, 78, 128, 65}}});
  b.set(kRecords.all()[kLevel], 80);

  // Nominal.
  b.set(kRecords.all()[kAxis], join({steps(kAxis.count - 1, 0, 4), 1023}));
  set_family(b, kRecords, kCurve,
             [](double t) { return rounded(bowed(kCurve, 0, 1023, 0.1 + 0.5 * t)); });
  b.set(kRecords.all()[kWeights], 128);
}

}  // namespace before_module26

namespace before_module54 {

constexpr Span kRegion = between(656'100, 656'696);
constexpr Run<int32_t, 4> kHead{kRegion.offset};
constexpr Run<int32_t, 145> kCurve{656'116};

void base(Base& b) {
  b.set(kHead, {1, 16, 32, 16});
  // Nominal behind the first five points.
  b.set(kCurve, rounded(curve({{0, 0}, {1, 3}, {2, 6}, {3, 10}, {4, 13}, {72, 360}, {144, 1023}})));
}

}  // namespace before_module54

namespace behind_module54 {

constexpr Span kRegion = between(1'050'112, 1'525'116);
constexpr Run<int32_t, 8> kHead{kRegion.offset};
constexpr Run<int32_t, 28> kFirstLevels{1'346'352};
constexpr Run<int32_t, 32> kSecondLevels{1'485'856};
constexpr Records kRecords{.first = 1'485'984, .stride = 16, .count = 2'430};
constexpr Run<int32_t, 3> kTail{1'525'104};

// In a record.
constexpr Run<int32_t, 4> kFields{0};

void base(Base& b) {
  b.set(kHead, {1, 1, 0, 0, 0, 0, 0, 100});
  b.set({kFirstLevels, kSecondLevels}, 128);
  b.set(kRecords.all()[kFields], {208, 48, 0, 0});
  b.set(kTail, 256);
}

}  // namespace behind_module54

// Nominal throughout: the fields that follow module 19's table, then small groups in three places.
namespace behind_module19 {

constexpr Span kRegion = between(1'530'244, 1'550'092);
constexpr Run<int32_t, 28> kLevels{kRegion.offset};
constexpr Run<float, 16> kGains{1'530'356};
constexpr Span kFirstGroup{1'535'796, 20};
constexpr Records kMiddleGroups{.first = 1'539'988, .stride = 20, .count = 41};
constexpr Span kLastGroup{1'545'928, 20};

// In a group.
constexpr Run<int32_t, 3> kGroupLevels{0};
constexpr Run<float, 2> kGroupGains{12};

void group(Base& b, const Selection& groups) {
  b.set(groups[kGroupLevels], {1, 64, 256});
  b.set(groups[kGroupGains], {0.5, 1.0});
}

void base(Base& b) {
  b.set(kLevels, tile({32, 64, 128, 256}, 7));
  b.set(kGains, steps(kGains.count, 0.25, 0.05));
  group(b, kFirstGroup);
  group(b, kMiddleGroups.all());
  group(b, kLastGroup);
}

}  // namespace behind_module19

const Enter kEntry{Stretch{before_module57::kRegion, before_module57::base},
                   Stretch{behind_module57::kRegion, behind_module57::base},
                   Stretch{before_module26::kRegion, before_module26::base},
                   Stretch{before_module54::kRegion, before_module54::base},
                   Stretch{behind_module54::kRegion, behind_module54::base},
                   Stretch{behind_module19::kRegion, behind_module19::base}};

}  // namespace
}  // namespace pq::tuning::map
