// The blocks of module 65.
#include "tuning/module65/layout.h"

namespace pq::tuning::module65 {
namespace {

void capture(Override& o) {
  o.set(kRecords.all()[kHalves][kFirstNine], 60);
  o.set(kRecords.pick({4, 14})[kHalves][kSecondNine], 60);
  o.set(kRecords.range(0, 2)[kTails][kTailStep], 10);
  o.set(kRecords.range(15, 31)[entries()[kHigh]], 4095);

  // Nominal, but for the highs of records 7 and 8.
  // clang-format off
  o.table(kRecords.range(0, 14), {
    // Record                   0    1    2    3    4    5     6     7     8     9    10    11    12    13    14
    {kSwitches[0],           1},
    {kShort[0][kLead],       {  _,  16,  18,  20,  22,  24,   26,   28,   32,    _,    _,    _,    _,    _,    _}},
    {kShort[0][kLargePair],  { 48,  54,  60,  66,  72,  78,   84,   90,   96,  102,  114,  126,  138,  150,  162}},
    {kShort[0][kSmallPair],  {  2,   2,   4,   4,   4,   6,    _,    _,    _,    _,    _,    _,    _,    _,    _}},
    {kShort[1][kLargePair],  { 42,  48,  54,  60,  66,  72,   78,   84,   90,   96,  105,  114,  123,  132,  141}},
    {kShort[1][kSmallPair],  {  _,   2,   2,   2,   3,   _,    _,    _,    _,    _,    _,    _,    _,    _,    _}},
    {kShort[2][kLargePair],  { 36,  40,  45,  50,  54,  58,   63,   68,   72,   76,   84,   92,   99,  106,  114}},
    {kShort[2][kSmallPair],  {  _,   3,   3,   4,   4,   _,    _,    _,    _,    _,    _,    _,    _,    _,    _}},
    {kLong.all()[kFirstSix], { 32,   _,   _,   _,   _,   _,    _,    _,    _,    _,    _,    _,    _,    _,    _}},
    {kLong.all()[kMiddle],   { 96, 100, 104, 108, 112, 116,  120,  124,    _,    _,    _,    _,    _,    _,    _}},
    {entries()[kLow],        {  0,   0,   0,   0,   _,   _,    _,    _,    _,    _,    _,    _,    _,    _,    _}},
    {entries()[kHigh],       {100, 100, 160, 160, 500, 500, 1000, 4095, 4095, 1000, 1000, 1000, 1000, 1000, 1000}},
  });
  // clang-format on
}

// From record 3 on, the groups no longer follow the key. Their values are nominal, but for the
// pairs of the short groups and the first half's highs.
void hdr_groups(Override& o) {
  const Selection records = kRecords.range(3, 18);
  o.set(records[kShortSwitches], 0);
  for (Span record : records) {
    // clang-format off
    o.table(record[kShort].all(), {
      // Group       0   1   2
      {kLead,      {32, 52, 32}},
      {kLargePair, 360},
      {kSmallPair, { 8,  2,  6}},
    });
    // clang-format on
  }
  o.set(records[kAfterShort], {32, 16});

  // The long groups interleave the two frames of the HDR pair, so their elements alternate between
  // two levels, each of them a level that some of these records hold already. Group 0 starts on
  // the other frame, and alone carries a trim at +116.
  o.set(records[kLong[0][kLead]], 32);
  o.set(records[kLong.range(1, 3)[kLead]], 12);
  o.set(records[kLong][kFirstSix], {108, 128, 108, 128, 108, 128});
  o.set(records[kLong[0][kSecondSix]], {96, 144, 96, 144, 96, 104});
  o.set(records[kLong.range(1, 5)[kSecondSix]], {96, 144, 96, 144, 96, 144});
  o.set(records[kLong[0][kNine]], {64, 104, 64, 128, 64, 104, 64, 128, 64});
  o.set(records[kLong.range(1, 5)[kNine]], {128, 64, 128, 64, 104, 64, 128, 64, 128});
  o.set(records[kLong][kEndPair], {32, 64});
  o.set(records[kLong[0][word(116)]], 16);

  // Both halves are switched on in all of these records, although the base keeps them off below
  // records 14 and 16. Switched off, the block could still write its 1,344 and 1,336 bytes at
  // +1,616 to +1,692 and +1,860 to +1,936 of records 0 to 18, but only by changing every element
  // of the second nines here, which leaves each half one stretch in every one of these records:
  // 16 runs fewer, and no other field of the block can make them up while it keeps its own bytes.
  // So the switches stay on, for the block to write its 13,452 bytes in 954 runs.
  o.set(records[kHalves][kSwitch], 1);
  for (Span half : records[kHalves]) {
    o.table(half[kEntries].all(), {{kLow, 0}, {kHigh, {268, 238, 238, 288, 218, 136, 88}}});
  }
  o.set(records[kAfterHalves], 4);

  o.set(records[kTails][kTailTriple], 24);
  o.set(records[kTails][kTailEnd], 8);
}

void hdr(Override& o) {
  o.start_from(hdr_groups);
  o.set(kRecords.range(0, 18)[kHalves][kFirstNine], {10, 10, 10, 20, 10, 10, 20, 10, 10});
  // Nominal. Records 0 and 1 keep their own value in some elements.
  o.set(kRecords.pick({0})[kHalves][kSecondNine], {_, _, _, 20, _, _, 20, _, _});
  o.set(kRecords[1][kHalves[0][kSecondNine]], {_, 10, _, 10, _, 10, _, 10, 10});
  o.set(kRecords.range(2, 18)[kHalves[0][kSecondNine]], {40, 10, 40, 10, 40, 10, 40, 10, 10});
  o.set(kRecords.range(1, 18)[kHalves[1][kSecondNine]], {40, 10, 40, 10, 40, 10, 60, 10, 10});
  o.set(kRecords.range(0, 5)[kSwitches[1]], 0);
  o.set(kRecords[0][kShortSwitches], {1, _, 1});  // Nominal.

  // Record 2 takes the head of record 1. Nominal, but for the factor.
  const Span record = kRecords[2];
  o.set(record[kHeadLevels[0]], 12);
  o.set(record[kHeadTriple], {_, 120, 240});
  o.set(record[kHeadScale], 32);
  o.set(record[kHeadFactor], 8.0);
  o.set(record[kHeadPair], 8);
}

void preview(Override& o) {
  o.set(kRecords.all()[entries()[{kLow, kHigh}]], 32);
  o.set(kRecords.range(0, 15)[kSwitches[0]], 1);
  o.set(kRecords.range(15, 31)[kHeadLevels], {5, 5, _});

  // The large pairs are nominal, but for the first of record 4.
  // clang-format off
  o.table(kRecords.range(0, 14), {
    // Record                   0     1     2    3    4    5    6    7    8    9   10   11   12   13   14
    {kHeadLevels[0],        {   8,   10,    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},
    {kHeadLevels[1],        {  12,   12,    0,   0,   0,   0,   0,   0,  80,   0,   0,   0,   0,   0,   0}},
    {kHeadLevels[2],        {   _,    _,    _,  64,  64,  64,  70,  80,   _,  80,  90, 100,  80,  80,  80}},
    {{word(36), word(56)},  {   _,    _,    _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   5,   5}},
    {word(64),              40},
    {word(72),              1},
    {kHeadTriple[0],        {1111, 1111, 1111, 200, 200, 200, 200, 200, 200, 200, 200, 150, 100, 100, 100}},
    {kHeadTriple[1],        {1111, 1111, 1111, 500, 500, 500, 500, 500, 500, 500, 500, 350, 300, 300, 300}},
    {kHeadTriple[2],        1111},
    {kHeadGain,             {   _,    _,    _,  64,  64,  64,  64,  64,  64,  80,  80,  80,  80,  80,  64}},
    {kShortSwitches[0],     {   1,    1,    1,   1,   1,   1,   1,   1,   1,   1,   1,   0,   _,   _,   _}},
    {kShortSwitches[1],     {   1,    _,    _,   _,   1,   _,   _,   _,   _,   _,   _,   1,   1,   1,   0}},
    {kShortSwitches[2],     {   1,    _,    _,   _,   1,   _,   _,   _,   _,   _,   _,   1,   1,   1,   _}},
    {kShort[0][kLargePair], {   _,    _,    _,   _, 104,   _, 116,   _, 132, 144, 160, 176,   _, 192, 200}},
    {kShort[1][kLargePair], {   _,    _,    _,   _,  92,  96, 100,   _, 116,   _,   _,   _, 160,   _,   _}},
    {kShort[2][kLargePair], {   _,    _,    _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _, 144}},
    {kClosing[0],           {   _,    _,    _,   _,   0,   _,   _,   _,   _,   0,   _,   _,   _,   _,   _}},
  });
  // clang-format on
}

// The table ends at key 3200.
void video(Override& o) {
  o.set(kCount, 15);
  o.set(kRecords[14][kKey], 3200);
}

// Unlike the other tables on the ladder, this one keeps its first twelve records; only its end
// follows the video keys.
void standard_video_q360(Override& o) {
  o.start_from(video);
  o.start_from(kRecords[13], o.base(kRecords[14]));
  o.table(kRecords.range(12, 13), {{kKey, {2000, 2600}}});
}

const Enter kEntry{Module{.number = 65,
                          .region = kRegion,
                          .base = base,
                          .blocks = {{"kCapture", capture},
                                     {"kHdr", hdr},
                                     {"kPreview", preview},
                                     {"kStandardVideoQ360", standard_video_q360},
                                     {"kVideo", video}}}};

}  // namespace
}  // namespace pq::tuning::module65
