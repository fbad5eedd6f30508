// Module 6: the block of the auto-white-balance algorithm, which is also handed out on its own as
// "awbAlgo". Both variants tune it alike.
#pragma once

#include "tools/catalog.h"

namespace pq::tuning::module6 {

constexpr Span kRegion = between(2'563'288, 2'983'064);

// The mask, the four maps and the mixed grid all have this shape.
constexpr int kRows = 42;
constexpr int kColumns = 108;
constexpr int kCells = kRows * kColumns;

// The head.
constexpr Records kPoints{.first = kRegion.offset, .stride = 4, .count = 9};
constexpr Run<uint16_t, 2> kPoint{0};
constexpr Run<uint16_t, 4> kHeadPairs{2'563'356};
constexpr Field<int32_t> kBeforeTriples{2'563'376};
constexpr Array<int32_t, 3> kFirstTriple{2'563'388};
constexpr Array<int32_t, 3> kSecondTriple{2'563'400};
constexpr Field<int32_t> kBeforeMask{2'563'496};

constexpr Run<uint8_t, kCells> kMask{2'563'500};
constexpr Array<uint16_t, 2 * 77> kTwoCurves{2'568'036};

// Loose fields.
constexpr Run<uint16_t, 2> kLonePair{2'601'892};
constexpr Field<int32_t> kSelector{2'601'920};
constexpr Run<float, 3> kFirstCoefficients{2'601'980};
constexpr Run<float, 3> kSecondCoefficients{2'602'004};
constexpr Field<int32_t> kFirstCeiling{2'602'032};
constexpr Field<int32_t> kSecondCeiling{2'602'040};
constexpr Run<int32_t, 3> kThirdCeiling{2'602'048};
constexpr Run<uint16_t, 4> kShortLimits{2'602'060};
constexpr Field<int32_t> kFirstLimit{2'602'108};
constexpr Field<int32_t> kSecondLimit{2'602'132};
constexpr Run<int32_t, 2> kLimitPair{2'602'140};
constexpr Array<int32_t, 2> kIntegerRange{2'602'160};
constexpr Array<float, 2> kFloatRange{2'602'168};

// Fields that are all zero in the base image.
constexpr Array<int32_t, 2> kFirstRange{2'602'272};
constexpr Field<int32_t> kFirstScale{2'602'280};
constexpr Array<int32_t, 2> kSecondRange{2'602'288};
constexpr Field<int32_t> kSecondScale{2'602'296};
constexpr Records kScalePairs{.first = 2'602'304, .stride = 8, .count = 4};
constexpr Array<int32_t, 2> kScalePair{0};
constexpr Field<int32_t> kLastLimit{2'602'340};
constexpr Field<int32_t> kLastScale{2'602'348};

// Records that open with a tag. A shorter one, tagged 4444, lies inside the room of the last.
constexpr Records kTagged{.first = 2'603'312, .stride = 640, .count = 4};
constexpr Field<int32_t> kTag{0};
constexpr Run<int32_t, 7> kBehindTag{4};
constexpr Field<int32_t> kSwitch{160};
constexpr Run<int32_t, 10> kShortTagged{2'605'392};

constexpr Records kMaps{.first = 2'610'356, .stride = kCells, .count = 4};
constexpr Array<uint8_t, kCells> kMap{0};

// Each cell of the mixed grid is an unsigned and a signed component.
constexpr Records kMixedGrid{.first = 2'628'548, .stride = 4, .count = kCells};
constexpr Field<uint16_t> kUnsigned{0};
constexpr Field<int16_t> kSigned{2};

constexpr int kPairRows = 60;
constexpr int kPairColumns = 120;
constexpr Array<uint16_t, 2 * kPairRows * kPairColumns> kPairGrid{2'646'692};

// Tables that no scene overrides, with zeros between them.
constexpr Run<float, 9'681> kFirstFloatTables{2'675'492};
constexpr Run<float, 18'917> kLastFloatTables{2'907'396};

void base(Base& b);
void variant(Override& o);

}  // namespace pq::tuning::module6
