// The base records of module 65.
#include "tuning/module65/layout.h"

namespace pq::tuning::module65 {
namespace {

// Nominal: the levels of records 1 to 14, the triple, the scale, the factor from record 6 on, and
// the pair.
void base_head(Base& b, const Selection& records) {
  // clang-format off
  b.table(records, {
    // Record           0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    {kKey,           kKeyLadder},
    {kHeadLevels[0], { 12,  12,  13,  14,  14,  15,  16,  17,  18,  19,  20,  20,  21,  22,  23,  24,  24,  24,  24}},
    {kHeadLevels[1], 16},
    {kHeadTriple[0], 64},
    {kHeadTriple[1], {120, 120, 128, 128, 136, 136, 144, 144, 152, 152, 160, 160, 168, 176, 176, 184, 192, 192, 192}},
    {kHeadTriple[2], {240, 240, 256, 256, 272, 272, 288, 288, 304, 304, 320, 320, 336, 352, 352, 368, 384, 384, 384}},
    {kHeadScale,     { 32,  32,  40,  40,  40,  48,  48,  48,  56,  56,  56,  64,  64,  64,  64,  64,  64,  64,  64}},
    {kHeadFactor,    {  5,   8,   7,   7,   7,   6,   6,   6,   6,   6,   5,   5,   5,   4,   4,   4,   4,   4,   4}},
    {kHeadGain,      1},
    {kHeadPair,      {  8,   8,  10,  10,  10,  12,  12,  12,  14,  14,  14,  16,  16,  16,  16,  16,  16,  16,  16}},
  });
  // clang-format on
}

// Nominal: the first switch from record 16 on, and the last two short switches where they are on.
void base_switches(Base& b, const Selection& records) {
  // clang-format off
  b.table(records, {
    // Record                     0  1  2  3  4  5  6  7  8  9  10  11  12  13  14  15  16  17  18
    {kSwitches[0],               {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  1,  1,  1}},
    {kSwitches[1],               1},
    {kShortSwitches[0],          {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,  1,  0,  0,  0,  0,  0,  0,  0}},
    {kShortSwitches.slice(1, 2), {0, 1, 1, 1, 0, 1, 1, 1, 1, 1,  1,  0,  0,  0,  1,  0,  0,  0,  0}},
  });
  // clang-format on
}

// Nominal.
void base_short_groups(Base& b, const Selection& records) {
  // clang-format off
  b.table(records, {
    // Record                    0   1   2   3   4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    {kShort[0][kLead],         {22, 24, 26, 28, 30,  32,  34,  36,  38,  40,  44,  48,  52,  56,  60,  64,  64,  64,  64}},
    {kShort[0][kLargePair],    {64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 152, 168, 184, 200, 216, 232, 248, 256, 256}},
    {kShort[0][kSmallPair],    { 4,  4,  6,  6,  6,   8,   8,   8,  10,  12,  12,  14,  14,  16,  18,  18,  20,  20,  20}},
    {kShort[1][kLead],         {14, 16, 18, 20, 22,  24,  24,  26,  28,  30,  32,  36,  40,  44,  48,  52,  52,  52,  52}},
    {kShort[1][kLargePair][0], {56, 64, 72, 80, 88,  92, 104, 112, 120, 128, 140, 152, 164, 176, 188, 200, 212, 224, 224}},
    {kShort[1][kLargePair][1], {56, 64, 72, 80, 88,  96, 104, 112, 120, 128, 140, 152, 164, 176, 188, 200, 212, 224, 224}},
    {kShort[1][kSmallPair],    { 1,  1,  1,  1,  2,   2,   2,   3,   3,   4,   4,   5,   5,   6,   7,   7,   8,   8,   8}},
    {kShort[2][kLead],         {11, 12, 13, 14, 15,  16,  17,  18,  19,  20,  22,  24,  26,  28,  30,  32,  32,  32,  32}},
    {kShort[2][kLargePair],    {48, 54, 60, 66, 72,  78,  84,  90,  96, 102, 112, 122, 132, 142, 152, 162, 172, 180, 180}},
    {kShort[2][kSmallPair],    { 3,  4,  4,  5,  6,   6,   7,   7,   8,   8,   9,  10,  11,  12,  13,  14,  15,  16,  16}},
    {kAfterShort,              {16, 16, 16, 16, 16,  16,  16,  16,  16,  16,  16,  20,  20,  24,  24,  28,  32,  32,  32}},
  });
  // clang-format on
}

// Nominal.
void base_long_groups(Base& b, const Selection& records) {
  // clang-format off
  b.table(records, {
    // Record                    0   1   2   3   4   5   6   7   8   9  10   11   12   13   14   15   16   17   18
    {kLong[0][kLead],          {10, 10, 12, 12, 14, 14, 16, 16, 18, 18, 20,  22,  24,  26,  28,  30,  32,  32,  32}},
    {kLong.range(1, 3)[kLead], {10, 10, 10, 12, 12, 12, 12, 12, 14, 14, 16,  18,  20,  22,  24,  26,  28,  28,  28}},
    {kLong.range(4, 5)[kLead], 8},
    {kLong.all()[kFirstSix],   {40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 84,  92, 100, 108, 108, 116, 124, 128, 128}},
    {kLong.all()[kSecondSix],  {60, 64, 68, 72, 76, 80, 84, 88, 92, 96, 96, 104, 112, 120, 120, 128, 136, 144, 144}},
    {kLong.all()[kMiddle],     128},
    {kLong.all()[kNine],       {52, 56, 60, 64, 64, 64, 64, 68, 72, 76, 80,  88,  96, 104, 104, 112, 120, 128, 128}},
    {kLong.all()[kEndPair],    {16, 18, 20, 22, 24, 26, 28, 32, 32, 36, 40,  44,  48,  52,  52,  56,  60,  64,  64}},
  });
  // clang-format on
}

// Nominal.
void base_halves(Base& b, const Selection& records) {
  const Places later_lows = kEntries.range(1, 6)[kLow];
  // clang-format off
  b.table(records, {
    // Record                           0     1     2     3     4     5    6    7    8    9   10   11   12   13   14   15   16   17   18
    {kHalves[0][kSwitch],           {   0,    0,    0,    0,    0,    0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   1,   1}},
    {kHalves[1][kSwitch],           {   0,    0,    0,    0,    0,    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   1}},
    {kHalves.all()[kFirstNine],     {  20,   24,   26,   28,   30,   32,  34,  36,  38,  40,  42,  44,  46,  48,  50,  52,  54,  56,  58}},
    {kHalves.all()[kSecondNine],    {  10,   20,   30,   40,   50,   60,  60,  60,  60,  60,  60,  60,  60,  60,  70,  70,  70,  70,  70}},
    {kHalves.pick({0})[later_lows], {  16,   14,   12,   10,    8,    6,   4,   2,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},
    {kHalves.pick({1})[later_lows], {  22,   20,   18,   16,   14,   12,  10,   8,   6,   4,   2,   0,   0,   0,   0,   0,   0,   0,   0}},
    {entries(0, 0)[kHigh],          {4095, 3200, 2400, 1800, 1400, 1100, 900, 800, 720, 660, 620, 580, 560, 540, 520, 512, 512, 512, 512}},
    {entries(1, 3)[kHigh],          { 120,  130,  140,  150,  170,  180, 190, 200, 210, 220, 240, 260, 280, 300, 320, 340, 360, 380, 400}},
    {entries(4, 5)[kHigh],          {  64,   70,   76,   82,   88,   94, 100, 106, 112, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210}},
    {entries(6, 6)[kHigh],          {  32,   32,   32,   32,   32,   32,  32,  32,  32,  40,  48,  56,  64,  76,  88,  96, 104, 112, 120}},
    {kAfterHalves,                  {   4,    4,    4,    4,    4,    4,   4,   5,   5,   5,   6,   6,   6,   7,   7,   8,   8,   8,   8}},
  });
  // clang-format on
}

// Nominal.
void base_tails(Base& b, const Selection& records) {
  // clang-format off
  b.table(records, {
    // Record                        0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
    {kTails.all()[kTailTriple],    {14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 36, 40, 44, 48, 48, 52, 56, 60, 64}},
    {kTails.all()[kTailStep],      16},
    {kTails.range(0, 1)[kTailEnd], { 8,  8,  8,  8,  8,  8,  8,  8, 10, 10, 12, 12, 14, 14, 14, 16, 16, 16, 16}},
    {kTails[2][kTailEnd],          { 8,  8,  8,  8,  8,  8,  8,  8,  8, 10, 10, 12, 12, 14, 14, 16, 16, 16, 16}},
  });
  // clang-format on
}

}  // namespace

void base(Base& b) {
  const Selection in_use = kRecords.range(0, kRecordsInUse - 1);
  b.set(kCount, kRecordsInUse);
  base_head(b, in_use);
  base_switches(b, in_use);
  base_short_groups(b, in_use);
  base_long_groups(b, in_use);
  base_halves(b, in_use);
  base_tails(b, in_use);
  b.set(in_use[kClosing], 32);  // The middle two are nominal.
  fill_spare_records(b, kRecords);
}

}  // namespace pq::tuning::module65
