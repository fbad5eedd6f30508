// Module 57: the blocks of the capture scenes.
#include "tuning/module57/layout.h"

namespace pq::tuning::module57 {

void capture(Override& o) { o.set(kRecords[5][kRows].all()[kRow], {2, 36, 56, 56}); }

// Sixteen records, on a ladder that climbs in even steps from 1600 to 3200.
void hdr(Override& o) {
  const Selection records = kRecords.range(0, 15);
  o.set(kCount, std::ssize(records));
  // clang-format off
  o.table(kRecords.range(11, 15), {
    //         11    12    13    14    15
    {kKey,  {1600, 2000, 2400, 2800, 3200}},
    {kLow,  {1400, 1800, 2200, 2600, 3000}},
    {kHigh, {1800, 2200, 2600, 3000, 3400}},
  });
  // clang-format on

  o.set(kRecords[0][kHead], {70, 100});
  o.set(kRecords[1][kHead[1]], 100);
  // Nominal in records 1 and 2.
  o.set(kRecords.range(0, 2)[{kTripletA, kTripletB}], {256, _, 256});

  o.set(kRecords.range(0, 12)[kFrontRows][kRow], {4, 4, 8, 8});
  o.set(kRecords.range(13, 14)[kFrontRows][kRow], {2, 4, 8, 8});
  o.set(kRecords[15][kFrontRows].all()[kRow], {2, 4, 6, 6});
  o.set(records[kBackRows][kRow], 1);

  // The rest is nominal.
  o.set(kRecords.range(1, 2)[kHeadQuad], {16, 20, 10, 2});
  o.set(kRecords.range(0, 2)[kQuadA], {4, _, 4, 4});
  o.set(kRecords[3][kQuadA], {4, _, _, _});
  o.set(kRecords.range(11, 15)[kStepsA], {48, 160, 192});
  // clang-format off
  o.table(records, {
    // Record           0    1    2   3   4   5    6    7    8    9   10   11   12  13  14  15
    {kHeadPairA[0],   {24,  24,  24, 26,  _, 26,  28,  28,  28,  30,  30,  32,  32, 32,  _,  _}},
    {kHeadPairA[1],   {16,  16,  16, 18,  _,  _,   _,   _,   _,   _,   _,   _,   _,  _,  _,  _}},
    {kHeadPairB[0],   { _,   0,   0,  _,  _, 12,  12,  14,  14,  16,  16,  18,  20, 22,  _,  _}},
    {kHeadPairB[1],   { _,   0,   0,  _,  _,  _,   _,   _,   _,   _,   _,   _,   _,  _,  _,  _}},
    {kQuadB,          { 3,   3,   3,  3,  3,  3,   3,   3,   3,   3,   3,   3,   3,  3,  _,  _}},
    {kQuadC,          { 2,   2,   2,  2,  2,  2,   2,   2,   _,   _,   _,   _,   _,  _,  _,  _}},
    {kBeforeTriplets, {72,  72,  72,  _,  _,  _,   _,   _,   _,   _,   _,   _,   _,  _,  _,  _}},
    {kAfterRows,      { _,   8,   8,  _,  _,  _,   _,   _,   _,   _,   _,   _,   _,  _,  _,  _}},
    {kMiddlePair[0],  {16,  16,  16,  _,  _,  _,   _,   _,   _,   _,  16,   _,   _,  _,  _,  _}},
    {kMiddlePair[1],  {16,  16,  16,  _,  _,  _,   _,   _,   _,   _,   _,   _,   _,  _,  _,  _}},
    {kLeadA,          { _,   6,   6,  _,  _,  _,   _,   6,   6,   6,   _,   _,   _,  _,  _,  _}},
    {kSecondA,        { _,   _,   _, 14, 14, 14,  14,   _,   _,   _,  14,  14,  14, 14, 14, 14}},
    {kStepsA[0],      { _,  48,  48,  _,  _,  _,   _,  48,  48,  48,   _,   _,   _,  _,  _,  _}},
    {kStepsA[1],      { _,   _,   _,  _,160,160, 160,   _,   _,   _, 160,   _,   _,  _,  _,  _}},
    {kStepsA[2],      { _, 192, 192,  _,  _,  _,   _, 192, 192, 192,   _,   _,   _,  _,  _,  _}},
    {kLeadB,          { _,   6,   6,  _,  _,  6,   _,   _,   _,   _,   _,   _,   _,  _,  _,  _}},
    {kLeadC,          { _,   6,   6,  _,  _,  _,   _,   _,   _,   _,   _,   _,   _,  _,  _,  _}},
    {kSecondB,        { _,   _,   _,  _,  _,  _,   _,  12,  12,  12,  12,   _,   _,  _,  _,  _}},
    {kStepsB[0],      { _,  48,  48,  _, 48,  _,  48,   _,   _,   _,   _,   _,   _,  _,  _,  _}},
    {kStepsB[1],      { _,   _,   _,  _,  _,160,   _,   _,   _,   _,   _,   _,   _,  _,  _,  _}},
    {kStepsB[2],      { _, 192, 192,  _,192,  _, 192,   _,   _,   _,   _,   _,   _,  _,  _,  _}},
    {kLowerLimits[0], 32},
    {kLowerLimits[1], { 32,  32,  32,  _, 32, 32,  32,  32,  32,  32,  32,  32,  32, 32, 32, 32}},
    {kUpperLimits,    128},
    {kLevels[0],      {40,  40,  40, 40, 38, 36,  32,  30,  28,  26,  24,  22,  20, 18,  _,  _}},
    {kLevels[1],      {44,  44,  44, 44, 42, 40,  36,  34,  32,  30,  28,  26,  24, 22,  _,  _}},
    {kLevels[2],      {40,  40,  40,  _, 38, 36,  32,  30,  28,  26,  24,  22,  20, 18,  _,  _}},
    {kLevels[3],      {44,  44,  44,  _,  _, 40,  36,  34,  32,  30,  28,  26,  24, 22,  _,  _}},
    {kPairB[0],       { _,   _,   _,  _,  _,  _,   4,   4,   4,   4,   4,   4,   4,  _,  _,  _}},
    {kPairB[1],       { _,   _,   _,  _,  _,  _,  32,  32,  32,  32,  32,  32,  32,  _,  _,  _}},
    {kPairC[0],       { _,   _,   _,  _,  _,  _,  36,  36,  36,  36,  36,  36,  36,  _,  _,  _}},
    {kPairC[1],       { _,   _,   _,  _,  _,  _, 112, 112, 112, 112, 112, 112, 112,  _,  _,  _}},
    {kPairD[0],       { _,   8,   8,  _,  _,  _,  10,  10,  10,  10,  10,  10,  10,  _,  _,  _}},
    {kPairD[1],       { _,  36,  36,  _,  _,  _,  40,  40,  40,  40,  40,  40,  40,  _,  _,  _}},
    {kPairE[0],       { _,   _,   _,  _,  _,  _, 112, 112, 112, 112, 112, 112, 112,  _,  _,  _}},
    {kPairE[1],       { _,   _,   _,  _,  _,  _,  28,  28,  28,  28,  28,  28,  28,  _,  _,  _}},
    {kPairF[0],       { _,   _,   _,  _,  _,  _,  48,  48,  48,  48,  48,  48,  48,  _,  _,  _}},
    {kPairF[1],       { _,   _,   _,  _,  _,  _, 112, 112, 112, 112, 112, 112, 112,  _,  _,  _}},
    {kPairG[0],       { _,   _,   _,  _,  _,  _,   8,   8,   8,   8,   8,   8,   8,  _,  _,  _}},
    {kPairG[1],       { _,   _,   _,  _,  _,  _,  36,  36,  36,  36,  36,  36,  36,  _,  _,  _}},
    {kPairH[0],       { _, 112, 112,  _,  _,  _, 112, 112, 112, 112, 112, 112, 112,  _,  _,  _}},
    {kAfterPairs,     { _,   _,   _,  _,  _,  _,  12,  12,  12,  12,  12,  12,  12,  _,  _,  _}},
    {kBeforeTail,     { _,   _,   _,  _,  _,  _,   _,  14,   _,   _,   _,   _,   _,  _, 12, 12}},
  });
  // clang-format on
}

void macro_capture(Override& o) {
  o.start_from(hdr);
  o.set(kRecords.range(0, 2)[kFrontRows][kRow], {4, 4, 6, 8});
  o.set(kRecords.range(3, 5)[kFrontRows][kRow], {2, 4, 6, 8});
  o.set(kRecords.range(6, 9)[kFrontRows][kRow], {2, 4, 4, 6});
  o.set(kRecords.range(10, 11)[kFrontRows][kRow], {2, 2, 4, 4});
  o.set(kRecords.range(12, 15)[kFrontRows][kRow], {4, 6, 6, 8});

  // Nominal.
  o.set(kRecords[3][kLevels], {42, 42, 38, 42});
  o.set(kRecords[4][kLevels], {38, 40, 38, 40});
}

// Keeps the base's ladder, and makes the spare records exact copies of the last one in use.
void hdr_face(Override& o) {
  const int last = kRecordsInUse - 1;
  o.set(kRecords.range(0, 12)[kRows][kRow], 1);
  o.set(kRecords.range(13, last)[kRows][kRow], 2);

  // The rest is nominal.
  o.set(kRecords.range(3, last)[kHeadQuad], {12, 16, 10, 6});
  o.set(kRecords[0][kQuadA], 8);
  o.set(kRecords[1][kQuadA], {5, 5, 7, 8});
  o.set(kRecords.range(2, last)[kQuadA], 3);
  o.set(kRecords.range(14, 15)[{kStepsA, kStepsB}], {48, 160, 192});
  // clang-format off
  o.table(kRecords.range(0, last), {
    // Record                 0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    {kHeadPairA[0],        {  _,  18,  18,  18,  18,  18,  18,  18,  18,  18,  18,  18,  18,  18,  18,  18,  18,  18,  18}},
    {kHeadPairA[1],        12},
    {kHeadPairB,           {  _,   _,   _,   _,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10}},
    {{kQuadB, kQuadC},     3},
    {kBeforeTriplets,      {  _,   _,   _,  60,  60,  60,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _}},
    {kTripletA,            {  _,   _,   _, 300, 300, 300, 280, 280, 280, 256, 256, 240, 224, 208, 192, 176, 160, 160, 160}},
    {kTripletB,            {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _, 160, 160, 160}},
    {kMiddlePair,          {  _,   _,   _,  48,  48,  48,   _,   _,   _,   _,   _,   _,   _,   _,  48,  48,   _,   _,   _}},
    {kLeads,               {  _,   _,   _,  16,   _,   _,   _,   _,   _,   _,  16,  16,  16,  16,   _,  16,   _,   _,   _}},
    {{kSecondA, kSecondB}, {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,  14,  14,   _,   _,   _}},
    {kStepsA[0],           {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,  44,   _,   _,  48,  48,   _}},
    {kStepsA[1],           {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _, 176,   _,   _, 160, 160,   _}},
    {kLowerLimits,         { 16,  16,  16,   _,   _,   _,   _,  16,  16,  16,  16,  16,  16,  16,  16,  16,   _,   _,  16}},
    {kUpperLimits,         {160, 160, 160, 160, 160, 160,   _, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160}},
    {kLevels,              12},
    {kBeforePairs,         2},
    {kPairA[1],            100},
    {kPairB[0],            {  _,   3,   3,   3,   3,   3,   3,   3,   _,   _,   _,   _,   6,   6,   6,   6,   _,   _,   _}},
    {kPairB[1],            {  _,   _,  30,  30,  30,   _,   _,   _,   _,   _,   _,   _,  40,  40,  40,  40,   _,   _,   _}},
    {kPairC[0],            { 24,  24,  24,   _,   _,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24,  24}},
    {kPairC[1],            { 64,  64,  64,   _,   _,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64}},
    {kPairD[0],            {  _,  14,   _,  10,  10,   _,   _,   _,   _,   _,   _,   _,  14,  14,  14,  14,   _,   _,   _}},
    {kPairD[1],            {  _,  48,   _,  40,  40,   _,   _,   _,   _,   _,   _,   _,  48,  48,  48,  48,   _,   _,   _}},
    {kPairE[0],            { 80,   _,   _,   _,   _,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80,  80}},
    {kPairE[1],            { 16,   _,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16,  16}},
    {kAmongPairs,          {  _,   4,   4,   4,   4,   4,   8,   8,   8,   8,   8,   _,  12,  12,  12,  12,   _,   _,   _}},
    {kPairF[0],            {  _,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40,  40}},
    {kPairF[1],            {  _, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {kPairG[0],            {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,  12,  12,  12,  12,  12,   _,   _,   _}},
    {kPairG[1],            {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,  44,  44,  44,  44,   _,   _,   _}},
    {kPairH[0],            {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _, 120, 120, 120, 120, 120,   _,   _,   _}},
    {kPairH[1],            {  _,  32,  32,  32,  48,  48,  48,  80,  80,  80, 112,   _, 112, 112, 112, 112,   _,   _,   _}},
    {kAfterPairs,          {  _,   8,   8,   8,   8,   8,  10,  10,  10,  10,  10,  16,  16,  16,  16,  16,   _,   _,   _}},
  });
  // clang-format on
  fill_spare_records(o, kRecords);
}

}  // namespace pq::tuning::module57
