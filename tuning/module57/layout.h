// Module 57: a count and 32 records, each with a key and the range of keys that it serves.
#pragma once

#include <vector>

#include "tuning/ladders.h"

namespace pq::tuning::module57 {

constexpr Span kRegion = between(449'408, 475'268);
constexpr Field<int32_t> kCount{kRegion.offset};
constexpr Records kRecords{.first = kRegion.offset + 4, .stride = 808, .count = kTableCapacity};

// In a record. The gaps between these fields hold zero (nominal).
constexpr Field<int32_t> kKey{0};
constexpr Field<int32_t> kLow{4};
constexpr Field<int32_t> kHigh{8};
constexpr Run<int32_t, 2> kHead{12};
constexpr Array<int32_t, 4> kHeadQuad{28};
constexpr Run<int32_t, 2> kHeadPairA{48};
constexpr Run<int32_t, 2> kHeadPairB{60};
constexpr Array<int32_t, 4> kQuadA{72};
constexpr Array<int32_t, 4> kQuadB{88};
constexpr Array<int32_t, 4> kQuadC{104};

constexpr Field<int32_t> kBeforeTriplets{124};
constexpr Run<int32_t, 3> kTripletA{140};
constexpr Run<int32_t, 3> kTripletB{156};
constexpr Run<int32_t, 2> kAfterTriplets{168};

// Twelve rows of four. Most tunings treat them as six couples of equal rows; those of the capture
// leaves split them into seven and five.
constexpr Records kRows{.first = 184, .stride = 16, .count = 12};
constexpr Records kFrontRows{.first = kRows.first, .stride = kRows.stride, .count = 7};
constexpr Records kBackRows{.first = kFrontRows.span().end(), .stride = kRows.stride, .count = 5};
constexpr Array<int32_t, 4> kRow{0};

constexpr Field<int32_t> kAfterRows{376};
constexpr Run<int32_t, 2> kMiddlePair{384};

// Three groups, each led by one field; in the first two, a second field and three steps follow.
constexpr Field<int32_t> kLeadA{396};
constexpr Field<int32_t> kSecondA{400};
constexpr Run<int32_t, 3> kStepsA{404};
constexpr Field<int32_t> kLeadB{420};
constexpr Field<int32_t> kSecondB{424};
constexpr Run<int32_t, 3> kStepsB{428};
constexpr Field<int32_t> kLeadC{444};
inline const Places kLeads{kLeadA, kLeadB, kLeadC};

constexpr Run<int32_t, 2> kLowerLimits{456};
constexpr Run<int32_t, 2> kUpperLimits{464};
constexpr Run<int32_t, 4> kLevels{496};

constexpr Field<int32_t> kBeforePairs{516};
constexpr Array<int32_t, 2> kPairA{520};
constexpr Array<int32_t, 2> kPairB{528};
constexpr Array<int32_t, 2> kPairC{536};
constexpr Array<int32_t, 2> kPairD{544};
constexpr Array<int32_t, 2> kPairE{552};
constexpr Field<int32_t> kAmongPairs{560};
constexpr Array<int32_t, 2> kPairF{568};
constexpr Array<int32_t, 2> kPairG{576};
constexpr Array<int32_t, 2> kPairH{584};
constexpr Field<int32_t> kAfterPairs{592};
constexpr Field<int32_t> kBeforeTail{600};

constexpr Array<int32_t, 6> kTailA{656};
constexpr Array<int32_t, 6> kTailB{680};
constexpr Field<int32_t> kScaleA{704};
constexpr Field<int32_t> kScaleB{740};

// Gives the six couples of rows in each record these values, starting over when they run out: one
// entry fills all the rows, and two alternate.
void set_couples(Writer& w, const Selection& records, const std::vector<Values>& couples);

// The tail that the spare records have in the base image.
void set_spare_tail(Writer& w, const Selection& records);

void base(Base& b);

void capture(Override& o);
void hdr(Override& o);
void hdr_face(Override& o);
void macro_capture(Override& o);

void preview(Override& o);
void macro_preview(Override& o);
void third_party_preview(Override& o);

void standard_video_q360(Override& o);

}  // namespace pq::tuning::module57
