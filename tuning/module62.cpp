// Module 62: a table of records on the key ladder. A record is its key, one structure twice (its
// two halves) and a tail.
#include "tools/catalog.h"
#include "tuning/ladders.h"

namespace pq::tuning::module62 {
namespace {

constexpr Span kRegion = between(2'983'064, 3'003'932);
constexpr Field<int32_t> kCount{kRegion.offset};
constexpr Records kRecords{.first = kRegion.offset + 4, .stride = 652, .count = kTableCapacity};

// In a record.
constexpr Field<int32_t> kKey{0};
constexpr Records kHalves{.first = 4, .stride = 312, .count = 2};
constexpr Run<int32_t, 6> kTail{628};

// In a half. Add 4 for the record byte in the first half, 316 for that in the second.
constexpr Array<uint16_t, 17> kCurve{0};
constexpr Field<int32_t> kLeadWord{36};
constexpr Run<int32_t, 2> kPair{40};
constexpr Run<uint8_t, 16> kFalloff{48};
constexpr Field<int16_t> kLoneShort{68};
constexpr Field<int32_t> kSwitch{76};
constexpr Run<int32_t, 3> kFrontThree{80};
constexpr Array<uint16_t, 2> kShortPair{92};
constexpr Run<uint16_t, 3> kFrontShorts{96};
constexpr Run<uint8_t, 2> kBytePair{102};
constexpr Run<int32_t, 12> kTwelve{120};
constexpr Run<int32_t, 8> kEight{176};
constexpr Run<int32_t, 3> kBackThree{244};
constexpr Run<int32_t, 5> kFive{264};
constexpr Run<int16_t, 6> kBackShorts{296};

// A half's field as a field of the record.
Place first(Place field) { return kHalves[0][field]; }
Place second(Place field) { return kHalves[1][field]; }
Places both(Place field) { return {first(field), second(field)}; }

// Nominal behind the sixth entry. In the base its use is nominal too, but for the first four
// entries in the first half of records 13 and 14.
const Values kHumpCurve{64, 96, 128, 128, 128, 96, repeat(64, 11)};

const Values kShortPairInUse{16, 24};

// The fall-offs that several records share. Nominal, but for the first nine entries of kNarrow.
// clang-format off
const Values kNarrow      {48, 48, 48, 48, 32, 16,  8,  4,  2,  0,  0,  0, 0, 0, 0, 0};
const Values kWide        {64, 64, 64, 64, 64, 64, 56, 48, 32, 24, 16,  8, 4, 2, 0, 0};
const Values kTallAndWide {72, 72, 72, 72, 72, 64, 56, 48, 40, 32, 24, 16, 8, 4, 2, 0};
// clang-format on

void base_arrays(Base& b) {
  b.set(kRecords.range(0, 2)[both(kCurve)], kHumpCurve);
  b.set(kRecords.range(3, 4)[both(kCurve)], {16, 32, 48, repeat(64, 14)});
  b.set(kRecords.range(5, 18)[both(kCurve)], kHumpCurve);

  // Nominal, but for the first half of record 0.
  // clang-format off
  b.set(kRecords.range( 0,  2)[first(kFalloff)],  kNarrow);
  b.set(kRecords.range( 0,  2)[second(kFalloff)], {40, 40, 40, 40, 24, 12,  6,  3,  1,  0, 0, 0, 0, 0, 0, 0});
  b.set(kRecords.range( 3,  3)[both(kFalloff)],   kNarrow);
  b.set(kRecords.range( 4,  5)[both(kFalloff)],   {56, 56, 56, 56, 40, 24, 12,  6,  4,  0, 0, 0, 0, 0, 0, 0});
  b.set(kRecords.range( 6,  7)[both(kFalloff)],   {56, 56, 56, 56, 48, 32, 20, 12,  6,  2, 0, 0, 0, 0, 0, 0});
  b.set(kRecords.range( 8,  9)[both(kFalloff)],   {60, 60, 60, 60, 52, 40, 28, 16,  8,  4, 2, 0, 0, 0, 0, 0});
  b.set(kRecords.range(10, 11)[both(kFalloff)],   {64, 64, 64, 64, 56, 48, 32, 24, 16,  8, 4, 2, 0, 0, 0, 0});
  b.set(kRecords.range(12, 14)[both(kFalloff)],   {64, 64, 64, 64, 64, 56, 48, 32, 24, 16, 8, 4, 2, 0, 0, 0});
  b.set(kRecords.range(15, 18)[both(kFalloff)],   kWide);
  // clang-format on

  // Record 18's zeros are nominal.
  b.set(kRecords.range(0, 2)[first(kShortPair)], kShortPairInUse);
  b.set(kRecords.range(3, 8)[first(kShortPair)], 0);
  b.set(kRecords.range(9, 15)[first(kShortPair)], kShortPairInUse);
  b.set(kRecords.range(16, 18)[first(kShortPair)], 0);
  b.set(kRecords.range(0, 4)[second(kShortPair)], kShortPairInUse);
  b.set(kRecords.range(5, 8)[second(kShortPair)], 0);
  b.set(kRecords.range(9, 13)[second(kShortPair)], kShortPairInUse);
  b.set(kRecords.range(14, 18)[second(kShortPair)], 0);
}

// Nominal, but for the halves (1st, 2nd) and records that a row's comment names.
void base_fields(Base& b) {
  // clang-format off
  b.table(kRecords.range(0, 18), {
    // Record                         0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
    {both(kLeadWord),               1},  // 1st: 9 to 14; 2nd: 0 to 14.
    {both(kPair[0]),                { 0,  0,  2,  2,  4,  4,  4,  6,  6,  6,  8,  8, 12, 16, 16, 24, 24, 32, 32}},  // 1st: 0.
    {both(kPair[1]),                { 0,  0,  0,  0,  0,  0,  0,  4,  4,  6,  8,  8, 12, 16, 16, 24, 24, 32, 32}},  // 1st: 0.
    {first(kLoneShort),             { 2, 14,  0,  2,  0,  2,  0, 20, 10, 12, 14, 16, 18, 20, 20, 22, 22, 24, 24}},  // 0 to 8.
    {second(kLoneShort),            { 2,  2,  4,  4,  6,  6,  8,  8, 10, 12, 14, 16, 18, 20, 20, 22, 22, 24, 24}},
    {both(kSwitch),                 { 1,  0,  0,  1,  0,  1,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  1}},  // 1st: all.
    {both(kFrontThree[0]),          0},  // 1st: 9 to 14.
    {both(kFrontThree[1]),          16},
    {both(kFrontThree[2]),          { 4,  4,  4,  4,  4,  6,  6,  6,  6,  6,  8,  8,  8, 10, 10, 10, 12, 12, 12}},
    {both(kFrontShorts[0]),         16},
    {both(kFrontShorts[1]),         {32, 32, 32, 32, 32, 32, 32, 32, 32, 24, 32, 32, 32, 32, 32, 32, 32, 32, 32}},
    {both(kFrontShorts[2]),         {64, 64, 64, 64, 64, 64, 64, 64, 64, 48, 64, 64, 64, 64, 64, 64, 64, 64, 64}},
    {both(kBytePair[0]),            2},
    {both(kBytePair[1]),            { 4,  4,  4,  4,  4,  4,  4,  4,  4,  3,  4,  4,  4,  4,  4,  4,  4,  4,  4}},

    {both(kTwelve[0]),              {24, 24, 28, 32, 32, 36, 40, 40, 44, 48, 52, 56, 56, 60, 64, 64, 72, 72, 80}},
    {both(kTwelve[1]),              {24, 24, 24, 24, 24, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 40, 40, 48, 48}},
    {both(kTwelve[2]),              {16, 16, 16, 16, 16, 16, 24, 24, 24, 24, 24, 24, 24, 24, 24, 32, 32, 40, 40}},
    {both(kTwelve[3]),              16},
    {both(kTwelve[4]),              {16, 16, 18, 20, 22, 24, 26, 28, 30, 32, 36, 40, 44, 48, 48, 52, 56, 60, 64}},
    {both(kTwelve[5]),              16},
    {both(kTwelve[6]),              0},  // 1st: 0 to 17.
    {both(kTwelve[7]),              0},  // 1st: 0 to 17.
    {both(kTwelve[8]),              16},
    {both(kTwelve[9]),              {24, 28, 32, 36, 40, 44, 48, 52, 54, 56, 58, 60, 62, 64, 64, 64, 64, 64, 64}},  // 1st: 0 and 8.
    {both(kTwelve[10]),             16},
    {both(kTwelve[11]),             { 8,  8, 12, 12, 16, 16, 20, 20, 24, 24, 28, 32, 32, 36, 40, 40, 44, 48, 48}},

    {both(kEight.slice(0, 3)),      {32, 32, 32, 32, 32, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 48, 48, 48, 48}},
    {both(kEight.slice(3, 3)),      {48, 48, 48, 48, 48, 56, 56, 56, 56, 56, 56, 56, 56, 56, 56, 64, 64, 64, 64}},
    {both(kEight.slice(6, 2)),      {64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 80, 80, 80, 80}},
    {both(kBackThree),              {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 24, 24, 24}},

    {both(kFive[0]),                { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 10}},  // 1st: 12 and 18.
    {both(kFive[1]),                { 4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  6,  6,  6,  7,  7,  8,  8,  8,  8}},  // 2nd: 0.
    {both(kFive[2]),                4096},  // 2nd: 0 to 14.
    {both(kFive[3]),                64},
    {both(kFive[4]),                1024},

    {first(kBackShorts[0]),         {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 20, 20, 20, 24, 24, 24}},
    {second(kBackShorts[0]),        16},
    {both(kBackShorts.slice(1, 4)), 32},
    {first(kBackShorts[5]),         { 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44}},
    {second(kBackShorts[5]),        32},
  });
  // clang-format on
}

void base(Base& b) {
  b.set(kCount, kRecordsInUse);
  b.table(kRecords.range(0, 18), {{kKey, kKeyLadder}});
  base_arrays(b);
  base_fields(b);
  b.set(kRecords.range(0, 18)[kTail], {100, 100, 100, 100, 0, 100});  // The middle two are nominal.
  fill_spare_records(b, kRecords);
}

// What the three previews have in common. In the table, "2nd" is the second half.
void any_preview(Override& o) {
  o.set(kRecords.range(3, 4)[both(kCurve)], kHumpCurve);
  o.set(kRecords.range(0, 17)[both(kShortPair)], kShortPairInUse);

  // Nominal, but for the first nine entries in the first half of record 0.
  o.set(kRecords.range(0, 9)[both(kFalloff)], {64, 64, 64, 64, 48, 32, 16, 8, 4, repeat(0, 7)});
  o.set(kRecords.range(15, 16)[first(kFalloff)],
        {repeat(72, 6), 64, 56, 48, 32, 24, 16, 8, 4, 2, 0});
  o.set(kRecords.range(15, 16)[second(kFalloff)], kTallAndWide);

  // clang-format off
  o.table(kRecords.range(0, 17), {
    // Record                      0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17
    {second(kLeadWord),          { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  _,  _,  _}},
    {both(kPair[0]),             { 8, 16, 16, 10, 10, 10, 10,  8,  8,  8,  5,  4, 16, 18, 18, 28, 28, 48}},  // 2nd nominal.
    {both(kPair[1]),             {16, 16, 16, 16, 16, 16, 16, 16, 16, 16,  _,  _,  _,  _,  _,  _,  _,  _}},  // 2nd nominal.
    {first(kLoneShort),          {30, 30, 30, 30, 30, 30, 30, 30, 30, 30,  _,  _,  _,  _,  _,  _,  _,  _}},
    {second(kLoneShort),         {26, 26, 26, 26, 26, 26, 26, 26, 26, 26,  _,  _,  _,  _,  _,  _,  _,  _}},
    {both(kSwitch),              1},  // 2nd nominal.
    {both(kFrontThree[2]),       { 8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  _,  _,  _,  _,  _, 12,  _,  _}},  // Nominal.
    {both(kFrontShorts[1]),      32},  // Nominal.
    {both(kFrontShorts[2]),      64},  // Nominal.
    {both(kBytePair[1]),         4},  // Nominal but for 9.

    {both(kTwelve[0]),           {64, 64, 64, 64, 64, 64, 64, 64, 64, 64,  _,  _,  _,  _,  _,  _,  _,  _}},  // 2nd nominal.
    {both(kTwelve[1]),           {32, 32, 32, 32, 32,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _}},  // Nominal.
    {both(kTwelve[2]),           { _,  _,  _,  _,  _,  _, 20, 20, 20, 20,  _,  _,  _,  _,  _,  _,  _,  _}},  // Nominal.
    {both(kTwelve[4]),           {48, 48, 48, 48, 48, 48, 48, 48, 48, 48,  _,  _,  _,  _,  _,  _,  _,  _}},  // 2nd nominal.
    {first(kTwelve[7]),          16},
    {both(kTwelve[9]),           {45, 45, 45, 45, 45, 45, 45, 45, 45, 45,  _,  _,  _,  _,  _,  _,  _,  _}},
    {both(kTwelve[11]),          {32, 32, 32, 32, 32, 32, 32, 32, 32, 32,  _,  _,  _,  _,  _,  _,  _,  _}},

    {both(kEight.slice(0, 3)),   {40, 40, 40, 40, 40,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _}},  // Nominal.
    {both(kEight.slice(3, 3)),   { _,  _,  _,  _,  _, 52, 52, 52, 52, 52,  _,  _,  _,  _,  _,  _,  _,  _}},  // Nominal.
    {second(kEight.slice(6, 2)), { _,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _, 72, 72,  _,  _,  _}},  // Nominal.

    {first(kFive[0]),            {10, 10, 10, 10, 10, 10, 10, 10, 10, 10,  5,  5,  _,  _,  _, 10,  8, 15}},
    {second(kFive[1]),           { 6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  _,  _,  _,  _,  _,  _,  _,  _}},
    {first(kFive[3]),            {48, 48, 48, 48, 48,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _,  _}},  // Nominal.
  });
  // clang-format on

  // Nominal in the first half.
  o.table(kRecords.range(0, 14), {{both(kFive[2]), {repeat(2000, 10), 600, 600, 800, 1000, 2000}}});
  o.set(kRecords.range(15, 17)[first(kFive[4])], 1000);  // Nominal.

  o.set(kRecords.range(0, 18)[kTail], {1000, 500, _, _, 100, _});

  // The last record in use and the spare ones.
  o.set(kRecords.range(18, 19)[first(kFive[0])], 12);
  o.set(kRecords.range(20, 31)[first(kFive[0])], 15);
  o.set(kRecords.range(20, 31)[first(kSwitch)], 0);
  o.set(kRecords.range(19, 31)[kTail[5]], 0);
}

void preview(Override& o) {
  o.start_from(any_preview);
  o.set(kRecords[14][kKey], 3200);
  o.set(kRecords.range(13, 14)[first(kCurve.slice(0, 4))], {300, 300, 250, 200});

  // Nominal.
  o.set(kRecords[5][first(kFalloff)], {64, 64, 64, 64, 48, 32, 16, 8, 6, 4, 2, repeat(0, 5)});
  o.set(kRecords.range(10, 12)[first(kFalloff)],
        {repeat(64, 6), 56, 48, 32, 24, 16, 8, 4, 0, 0, 0});
  o.set(kRecords.range(10, 12)[second(kFalloff)], kWide);
  o.set(kRecords.range(13, 14)[first(kFalloff)],
        {repeat(72, 6), 64, 56, 48, 32, 24, 16, 8, 4, 2, 1});
  o.set(kRecords.range(13, 14)[second(kFalloff)], kTallAndWide);

  // Nominal: the second half, and the records at which the value steps.
  o.table(kRecords.range(0, 17),
          {{both(kTwelve[6]), {repeat(8, 5), repeat(12, 5), repeat(16, 8)}}});

  // clang-format off
  o.table(kRecords.range(10, 15), {
    // Record                   10   11   12   13   14   15
    {first(kFive[0]),         {  _,   _,   4,   3,   3,   _}},
    // Nominal from here on.
    {first(kLeadWord),        { 50,  50,  50,  50,  50,   _}},
    {first(kLoneShort),       {  _,   _,   _,  18,   _,   _}},
    {first(kFrontThree[0]),   {200, 200, 200, 200, 200,   _}},
    {both(kBackThree),        {  _,   _,   _,  20,  20,  20}},
    {second(kFive[1]),        {  7,   7,   7,   8,   8,   _}},
    {first(kBackShorts[0]),   {  _,   _,   _,  24,  24,  24}},
    {first(kBackShorts[1]),   {  _,   _,   _,  36,  36,  36}},
    {second(kBackShorts[1]),  {  _,   _,   _,  36,  36,   _}},
    {first(kBackShorts[5]),   {  _,   _,   _,  36,  38,  40}},
    {second(kBackShorts[5]),  {  _,   _,   _,  36,  36,   _}},
  });
  // clang-format on
}

void third_party_preview(Override& o) {
  o.start_from(any_preview);
  o.set(kRecords[3][first(kCurve)], 256);
  o.set(kRecords.range(13, 14)[first(kFive[0])], 10);

  // Nominal.
  o.set(kRecords[12][first(kFalloff)], {repeat(64, 5), 60, 52, 40, 32, 24, 12, 6, 4, 0, 0, 0});

  // Nominal: the second half, and the records at which the value steps.
  o.table(kRecords.range(0, 17), {{both(kTwelve[6]), {repeat(4, 5), repeat(8, 5), repeat(16, 8)}}});
}

void macro_preview(Override& o) {
  o.start_from(third_party_preview);
  o.set(kRecords.range(0, 8)[first(kLoneShort)], 0);
  o.set(kRecords.range(0, 8)[first(kTwelve[9])], 0);
  o.set(kRecords.range(9, 14)[first(kLeadWord)], 50);
  o.set(kRecords.range(9, 14)[first(kFrontThree[0])], 200);
}

void standard_video_q360(Override& o) {
  o.set(kCount, kVideoRecordsInUse);
  const Selection records = fill_video_records(o, kRecords, {{10, 13}});
  // clang-format off
  o.table(records, {
    {kKey,         kVideoKeyLadder},
    // Record       0  1  2  3  4  5  6  7   8   9  10
    {first(kPair), {2, 2, 4, 4, 6, 6, 8, 8, 16, 32, 32}},
  });
  // clang-format on
}

const Enter kEntry{Module{.number = 62,
                          .region = kRegion,
                          .base = base,
                          .blocks = {{"kPreview", preview},
                                     {"kMacroPreview", macro_preview},
                                     {"kThirdPartyPreview", third_party_preview},
                                     {"kStandardVideoQ360", standard_video_q360}}}};

}  // namespace
}  // namespace pq::tuning::module62
