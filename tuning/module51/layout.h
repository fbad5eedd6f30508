// Module 51: two groups of seven coefficients, then a record table keyed by the key ladder.
//
// In the tables, a row's comment gives its offsets in the record and the records, if any, in which
// its values are nominal.
#pragma once

#include "tools/catalog.h"
#include "tuning/ladders.h"

namespace pq::tuning::module51 {

constexpr Span kRegion = between(202'280, 224'800);
constexpr Run<double, 7> kFirstCoefficients{kRegion.offset};
constexpr Run<double, 7> kSecondCoefficients{202'336};
constexpr Field<int32_t> kScalar{202'392};
constexpr Field<int32_t> kCount{202'396};
constexpr Records kRecords{.first = 202'400, .stride = 700, .count = kTableCapacity};

// In a record: a front, two halves of one shape, and a tail.
constexpr Field<int32_t> kKey{0};
constexpr Run<int32_t, 34> kFront{4};
constexpr Records kHalves{.first = 140, .stride = 272, .count = 2};
constexpr Run<int32_t, 4> kTail{684};

constexpr Span kFirst = kHalves[0];
constexpr Span kSecond = kHalves[1];
inline const Selection kBoth = kHalves.all();

// In a half.
constexpr Field<int32_t> kLead{0};
constexpr Array<int32_t, 9> kNine{4};
constexpr Array<int32_t, 5> kFiveA{40};
constexpr Field<int32_t> kSwitch{60};
constexpr Array<int32_t, 5> kFiveB{64};
constexpr Array<int32_t, 2> kPair{84};
constexpr Run<int32_t, 11> kMiddle{92};
constexpr Run<int32_t, 3> kTriple{136};
constexpr Run<int32_t, 8> kRear{148};
constexpr Array<int32_t, 5> kFiveC{180};
constexpr Array<int32_t, 5> kFiveD{200};
constexpr Array<int32_t, 13> kThirteen{220};

// Zero in the base, and several blocks store a zero there all the same.
constexpr Place kStoredZero = kRecords[11][kFront[15]];

void base(Base& b);
void capture(Override& o);
void preview(Override& o);
void macro_preview(Override& o);
void video(Override& o);
void standard_video_q360(Override& o);

}  // namespace pq::tuning::module51
