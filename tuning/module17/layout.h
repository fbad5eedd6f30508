// Module 17: the tuning of one preview scene. Most of it is tables of 48 rows of 17 cells around
// the neutral 128, in two kinds that are named for their shape: a lift as a rule lies above neutral
// and leaves column 0 alone, and a swing goes to both sides.
#pragma once

#include "tools/catalog.h"

namespace pq::tuning::module17 {

constexpr Span kRegion = between(280'848, 449'236);

// The head. A plain scene has an odd number; its smooth and vivid styles share an even one.
constexpr Span kHead = between(kRegion.offset, 280'916);
constexpr Field<int32_t> kSceneNumber{kHead.offset};
constexpr Field<int32_t> kBeforeSwitches{280'852};
constexpr Run<int32_t, 4> kFrontSwitches{280'856};
constexpr Run<int32_t, 4> kBetweenSwitches{280'872};
constexpr Run<int32_t, 2> kBackSwitches{280'888};
constexpr Run<int32_t, 5> kBehindSwitches{280'896};

// The tables. A byte block holds its table four times over, a word block once.
constexpr int kRows = 48;
constexpr int kColumns = 17;
constexpr int kNeutral = 128;
constexpr int kPlanes = 4;
constexpr Array<uint8_t, kPlanes * kRows * kColumns> kByteCells{0};
constexpr Array<uint16_t, kRows * kColumns> kWordCells{0};

// Blocks 0 to 2, 3 to 6 and 7 to 9 of a kind are the bands A, B and C. A table that serves only
// some of the ten blocks carries the letter of its band.
constexpr Records kByteLifts{.first = kHead.end(), .stride = kByteCells.size(), .count = 10};
constexpr Records kByteSwings{.first = 313'556, .stride = kByteCells.size(), .count = 10};
constexpr Records kWordSwings{.first = 354'388, .stride = kWordCells.size(), .count = 16};
constexpr Records kWordLifts{.first = 380'500, .stride = kWordCells.size(), .count = 16};

constexpr Records kCurveRecords{.first = 346'196, .stride = 1'876, .count = 2};
// In a curve record.
constexpr Run<int32_t, 2> kSwitchPair{0};
constexpr Array<int32_t, 11> kList{16};
constexpr Run<int32_t, 17> kCurve{60};
constexpr Records kGrid{.first = 128, .stride = 64, .count = 17};
constexpr Run<int32_t, 16> kGridRow{0};  // In a row of the grid.
constexpr Run<int32_t, 92> kBeforeLatePair{1'280};
constexpr Run<int32_t, 2> kLatePair{1'648};
constexpr Run<int32_t, 55> kBehindLatePair{1'656};

// Only the portraits override what follows.

// In a curve pair, of which there are three here and one in each tail record.
constexpr Array<int32_t, 33> kLongCurve{0};
constexpr Run<int32_t, 16> kShortCurve{132};
constexpr int kCurvePairSize = kLongCurve.size() + kShortCurve.size();

// The fields between the curve records and the small records.
constexpr Run<int32_t, 29> kLeadingFields{349'948};
constexpr Array<int32_t, 2> kLeadingPair{350'064};
constexpr Records kCurvePairs{.first = 350'072, .stride = kCurvePairSize, .count = 3};
constexpr Run<int32_t, 17> kFirstLevels{350'660};
constexpr Run<int32_t, 17> kSecondLevels{350'728};
constexpr Run<int32_t, 2> kLevelSwitches{350'796};

constexpr Records kSmallRecords{.first = 350'924, .stride = 96, .count = 30};
// In a small record.
constexpr Array<int32_t, 2> kSmallPair{0};
constexpr Field<int32_t> kSmallSingle{12};
constexpr Run<int32_t, 16> kSmallRest{16};

// The fields between the small records and the word tables.
constexpr Run<int32_t, 53> kBeforeGroups{353'804};
constexpr Records kGroups{.first = 354'016, .stride = 24, .count = 6};
constexpr Run<int32_t, 4> kGroupFields{0};  // In a group; its last two fields are zero.
constexpr Run<int32_t, 5> kBehindGroups{354'160};
constexpr Run<int32_t, 16> kAxis{354'180};
constexpr Run<int32_t, 36> kBehindAxis{354'244};

constexpr Records kTailRecords{.first = 406'612, .stride = 2'664, .count = 16};
// In a tail record.
constexpr Run<int32_t, 600> kTailFront{0};
constexpr Span kTailCurvePair{2'400, kCurvePairSize};
constexpr Place kTailLongCurve = kTailCurvePair[kLongCurve];
constexpr Place kTailShortCurve = kTailCurvePair[kShortCurve];
constexpr Run<int32_t, 17> kTailBack{2'596};

}  // namespace pq::tuning::module17
