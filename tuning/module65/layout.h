// Module 65: a table of large records on the key ladder. A record is a head and four runs of
// repeating groups. Words that are not named here are zero.
#pragma once

#include "tools/catalog.h"
#include "tuning/ladders.h"

namespace pq::tuning::module65 {

constexpr Span kRegion = between(124'448, 202'280);
constexpr Field<int32_t> kCount{kRegion.offset};
constexpr Records kRecords{.first = 124'456, .stride = 2'432, .count = kTableCapacity};

// In a record.
constexpr Field<int32_t> kKey{0};
constexpr Run<int32_t, 3> kHeadLevels{8};
constexpr Run<int32_t, 3> kHeadTriple{84};
constexpr Field<int32_t> kHeadScale{100};
constexpr Field<double> kHeadFactor{104};
constexpr Field<int32_t> kHeadGain{132};
constexpr Run<int32_t, 2> kHeadPair{144};
constexpr Run<int32_t, 2> kSwitches{664};
constexpr Run<int32_t, 3> kShortSwitches{684};
constexpr Records kShort{.first = 700, .stride = 36, .count = 3};
constexpr Run<int32_t, 2> kAfterShort{808};
constexpr Records kLong{.first = 828, .stride = 136, .count = 6};
constexpr Records kHalves{.first = 1'616, .stride = 244, .count = 2};
constexpr Field<int32_t> kAfterHalves{2'104};
constexpr Records kTails{.first = 2'120, .stride = 96, .count = 3};
constexpr Run<int32_t, 4> kClosing{2'416};

// In a short or a long group.
constexpr Field<int32_t> kLead{0};

// In a short group.
constexpr Array<int32_t, 2> kLargePair{4};
constexpr Array<int32_t, 2> kSmallPair{12};

// In a long group. The last one stops short of its stride, where the first half begins.
constexpr Run<int32_t, 6> kFirstSix{4};
constexpr Run<int32_t, 6> kSecondSix{28};
constexpr Field<int32_t> kMiddle{52};
constexpr Run<int32_t, 9> kNine{56};
constexpr Run<int32_t, 2> kEndPair{92};

// In a half.
constexpr Field<int32_t> kSwitch{0};
constexpr Run<int32_t, 9> kFirstNine{4};
constexpr Run<int32_t, 9> kSecondNine{40};
constexpr Records kEntries{.first = 76, .stride = 24, .count = 7};

// In an entry of a half.
constexpr Field<int32_t> kLow{0};
constexpr Field<int32_t> kHigh{4};

// In a tail.
constexpr Run<int32_t, 3> kTailTriple{36};
constexpr Field<int32_t> kTailStep{80};
constexpr Field<int32_t> kTailEnd{92};

// Entries `from` to `to` of both halves, which are mostly tuned alike.
inline Selection entries(int from = 0, int to = kEntries.count - 1) {
  Selection chosen;
  for (Span half : kHalves.all()) {
    for (Span entry : kEntries.range(from, to)) chosen.push_back(half[entry]);
  }
  return chosen;
}

void base(Base& b);

}  // namespace pq::tuning::module65
