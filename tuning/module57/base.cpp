// Module 57: the base records.
#include "tuning/module57/layout.h"

namespace pq::tuning::module57 {
namespace {

Selection in_use() { return kRecords.range(0, kRecordsInUse - 1); }

void keys(Base& b) {
  Values lows = range_lows(kKeyLadder), highs = range_highs(kKeyLadder);
  highs[15] = lows[16] = 5500;  // The one bound that is not halfway between its keys.
  b.table(in_use(), {{kKey, kKeyLadder}, {kLow, lows}, {kHigh, highs}});
}

// Nominal but for the cells that the comments name.
void before_rows(Base& b) {
  // clang-format off
  b.table(in_use(), {
    // Record              0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
    // Fixed: kHead and kHeadQuad of record 0, and kHead[1] of record 1.
    {kHead[0],           {64, 64, 64, 64, 64, 64, 66, 68, 70, 72, 76, 80, 84, 88, 92, 96, 96, 96, 96}},
    {kHead[1],           128},
    {kHeadQuad[0],       {18, 18, 18, 20, 20, 22, 22, 22, 22, 22, 24, 24, 24, 24, 24, 24, 24, 24, 24}},
    {kHeadQuad[1],       {24, 24, 24, 26, 26, 28, 28, 28, 28, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
    {kHeadQuad[2],       {12, 12, 12, 14, 14, 16, 16, 16, 16, 16, 18, 18, 18, 18, 18, 18, 18, 18, 18}},
    {kHeadQuad[3],       { 4,  4,  4,  6,  6,  8,  8,  8,  8,  8, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
    // Fixed: kHeadPairA[0] of record 9.
    {kHeadPairA[0],      {18, 20, 22, 24, 26, 28, 30, 31, 32, 34, 36, 38, 42, 44, 46, 48, 52, 56, 60}},
    {kHeadPairA[1],      {14, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 28, 30, 32, 34, 36, 38}},
    {kHeadPairB,         { 8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 22, 24, 26, 28, 30, 32, 32}},
    {kQuadA.slice(0, 2), { 6,  6,  6,  6,  6,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4}},
    {kQuadA.slice(2, 2), { 8,  8,  8,  8,  8,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6}},
    {kQuadB,             { 4,  5,  5,  4,  4,  4,  4,  5,  4,  4,  5,  5,  4,  4,  4,  4,  4,  4,  4}},
    {kQuadC,             { 4,  5,  4,  5,  5,  5,  5,  5,  5,  5,  4,  5,  5,  5,  5,  5,  5,  5,  5}},
    {kBeforeTriplets,    {64, 62, 60, 58, 56, 54, 52, 50, 48, 46, 44, 42, 40, 38, 36, 34, 32, 32, 32}},
    {kAfterTriplets,     {32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 16, 16}},
  });
  // clang-format on

  // The triplets fall from 256 to 128. Fixed: the 200 of record 0.
  for (const Place& triplet : {kTripletA, kTripletB}) {
    // clang-format off
    b.table(in_use(), {
      // Record                     0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
      {{triplet[0], triplet[2]}, {200, 196, 192, 188, 184, 180, 176, 172, 168, 164, 158, 152, 148, 144, 140, 136, 132, 128, 128}},
      {triplet[1],               {256, 248, 240, 232, 224, 216, 208, 200, 192, 184, 176, 168, 156, 150, 144, 138, 132, 128, 128}},
    });
    // clang-format on
  }
}

// Nominal below record 14, but for the first couple of record 0 and, in record 5, the first column,
// the 4 of the second couple and the third couple. The couples that stand out from their record
// (the 20 that ends records 0 to 4, the 5 that leads the last two couples of records 7, 8, 11 and
// 12, and the middle couples of records 5, 8, 9, 12 and 13) hold values that the preview for other
// applications changes, next to cells that it changes anyway, so that it writes its rows in few
// stretches.
void rows(Base& b) {
  // clang-format off
  // Rows                                 0, 1            2, 3            4, 5            6, 7            8, 9            10, 11
  set_couples(b, kRecords[0],            {{2, 4, 20, 20}, {4, 4, 18, 18}, {4, 4, 18, 18}, {4, 4, 18, 18}, {4, 4, 18, 18}, {4, 4, 18, 20}});
  set_couples(b, kRecords[1],            {{2, 4, 18, 18}, {4, 4, 18, 18}, {4, 4, 18, 18}, {4, 4, 18, 18}, {4, 4, 18, 18}, {4, 4, 18, 20}});
  set_couples(b, kRecords.range(2, 3),   {{3, 5, 18, 18}, {3, 5, 18, 18}, {3, 5, 18, 18}, {3, 5, 18, 18}, {3, 5, 18, 18}, {3, 5, 18, 20}});
  set_couples(b, kRecords[4],            {{4, 5, 18, 18}, {4, 5, 18, 18}, {4, 5, 18, 18}, {3, 5, 18, 18}, {3, 5, 18, 18}, {3, 5, 18, 20}});
  set_couples(b, kRecords[5],            {{2, 7, 16, 16}, {2, 4, 14, 14}, {0, 6, 14, 14}, {2, 7, 11, 16}, {2, 10, 16, 16}, {2, 7, 16, 16}});
  set_couples(b, kRecords[6],            {{2, 7, 16, 16}});
  set_couples(b, kRecords.pick({7, 11}), {{2, 7, 16, 16}, {2, 7, 16, 16}, {2, 7, 16, 16}, {2, 7, 16, 16}, {5, 7, 16, 16}, {5, 7, 16, 16}});
  set_couples(b, kRecords[8],            {{2, 7, 16, 16}, {2, 7, 16, 16}, {2, 7, 15, 16}, {2, 7, 16, 16}, {5, 7, 16, 16}, {5, 7, 16, 16}});
  set_couples(b, kRecords[9],            {{2, 7, 16, 16}, {3, 7, 16, 16}, {2, 7, 15, 16}, {2, 7, 11, 16}, {2, 10, 16, 16}, {2, 7, 16, 16}});
  set_couples(b, kRecords[10],           {{2, 7, 16, 16}});
  set_couples(b, kRecords[12],           {{3, 6, 14, 14}, {3, 6, 14, 14}, {2, 7, 15, 16}, {2, 7, 16, 16}, {5, 7, 16, 16}, {5, 7, 16, 16}});
  set_couples(b, kRecords[13],           {{4, 4, 14, 14}, {4, 4, 14, 14}, {2, 7, 15, 16}, {2, 7, 11, 16}, {2, 10, 16, 16}, {4, 4, 14, 14}});
  // clang-format on
  b.set(kRecords.range(14, 15)[kRows][kRow], 3);
  b.set(kRecords.range(16, 18)[kRows][kRow], 6);
}

// Nominal but for the cells that the comments name.
void after_rows(Base& b) {
  b.set(in_use()[{kStepsA, kStepsB}], {40, 200, 220});  // Fixed: kStepsA of records 7 to 17.
  // clang-format off
  b.table(in_use(), {
    // Record                     0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    {kAfterRows,               { 10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  22,  24,  26,  28,  30,  32,  32,  32}},
    {kMiddlePair,              { 20,  22,  24,  26,  28,  30,  32,  34,  36,  38,  40,  44,  48,  52,  56,  60,  64,  64,  64}},
    {kLeads,                   {  8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  20,  22,  24,  26,  28,  30,  30,  30}},
    {{kSecondA, kSecondB},     { 16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  28,  30,  32,  34,  36,  38,  38,  38}},
    // Fixed: the limits of records 0 to 5 and 7 to 9, and the upper ones up to record 17.
    {kLowerLimits,             {  8,   8,   8,   8,   8,   8,  16,   8,   8,   8,   8,   8,   8,   8,   8,   8,   8,   8,   8}},
    {kUpperLimits,             {155, 155, 155, 155, 155, 155, 160, 155, 155, 155, 155, 155, 155, 155, 155, 155, 155, 155, 155}},
    {{kLevels[0], kLevels[2]}, { 48,  46,  44,  42,  40,  38,  36,  34,  32,  30,  28,  26,  24,  22,  20,  19,  18,  17,  16}},
    {{kLevels[1], kLevels[3]}, { 52,  50,  48,  46,  44,  42,  40,  38,  36,  34,  32,  30,  28,  26,  24,  23,  22,  21,  20}},
    // Fixed: pairs C, E, F and H of record 0.
    {kBeforePairs,             {  4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  20,  20}},
    {kPairA[0],                {127, 127, 127, 112, 127, 112, 112, 112, 112, 112, 112, 112, 112, 112, 112, 112, 112, 112, 112}},
    {kPairA[1],                {127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 120, 120, 120, 120, 120, 120, 120}},
    {kPairB[0],                {  4,   4,   4,   5,   5,   6,   6,   6,   6,   6,   7,   7,   7,   7,   8,   8,   8,   8,   8}},
    {kPairB[1],                { 32,  32,  32,  36,  36,  40,  40,  40,  40,  40,  44,  44,  44,  44,  48,  48,  48,  48,  48}},
    {kPairC[0],                { 30,  30,  30,  30,  30,  30,  30,  30,  30,  30,  30,  30,  30,  40,  40,  40,  40,  40,  40}},
    {kPairC[1],                { 80, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127,  96,  96,  96,  96,  96,  96}},
    {kPairD[0],                { 10,  10,  10,  12,  12,  14,  14,  14,  14,  14,  16,  16,  16,  16,  18,  18,  18,  18,  18}},
    {kPairD[1],                { 40,  40,  40,  44,  44,  48,  48,  48,  48,  48,  52,  52,  52,  52,  56,  56,  56,  56,  56}},
    {kPairE[0],                {100, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 120, 120, 120, 120, 120, 120}},
    {kPairE[1],                { 24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  32,  32,  32,  32,  32,  32}},
    {kAmongPairs,              {  4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  20,  20}},
    {kPairF[0],                { 45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  56,  58,  60,  62,  64,  66,  68,  70,  70}},
    {kPairF[1],                120},
    {kPairG[0],                { 10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  14,  14,  14,  14,  14,  14,  14,  14,  14}},
    {kPairG[1],                { 40,  40,  40,  40,  40,  40,  40,  40,  40,  40,  48,  48,  48,  48,  48,  48,  48,  48,  48}},
    {kPairH[0],                {100, 100, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127}},
    {kPairH[1],                { 40,  40,  48,  56,  64,  76,  88, 100, 112, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127}},
    {kAfterPairs,              {  8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  24,  24}},
    {kBeforeTail,              16},
  });
  // clang-format on
}

void tail(Base& b) {
  b.set(in_use()[kTailA], {0, 0, 0, -7, -9, 64});
  b.set(in_use()[kTailB], {0, 0, 0, 15, 18, 124});
  b.set(in_use()[{kScaleA, kScaleB}], 1024);
}

// Unlike those of most tables, the spare records are not exact copies of the last one in use.
void spares(Base& b) {
  const Selection records = fill_spare_records(b, kRecords);
  set_spare_tail(b, records);

  // Nominal.
  b.set(records[kBeforeTriplets], 30);
  b.set(records[kAfterRows], 36);
  b.set(records[kMiddlePair], 72);
  b.set(records[{kPairB[1], kPairD[1], kPairG[1]}], 60);
  b.set(records[kAfterPairs], 26);
  b.set(records[kBeforeTail], 20);
}

}  // namespace

void set_spare_tail(Writer& w, const Selection& records) {
  w.set(records[kTailA], {-2, -4, -6, 0, 10, 24});
  w.set(records[kTailB], {0, 0, 0, 24, 40, 0});
}

void base(Base& b) {
  b.set(kCount, kRecordsInUse);
  keys(b);
  before_rows(b);
  rows(b);
  after_rows(b);
  tail(b);
  spares(b);
}

}  // namespace pq::tuning::module57
