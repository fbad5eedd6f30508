// Module 57: the blocks of the preview scenes.
#include "tuning/module57/layout.h"

namespace pq::tuning::module57 {
namespace {

// The plain preview and the one for other applications share these.
const Values kPreviewTailA{-1, -2, -2, 0, 4, 12};
const Values kPreviewTailB{-11, 6, 16, 8, 10, 116};

// Nominal but for the first row of records 0 and 1, and record 12.
void preview_rows(Override& o) {
  set_couples(o, kRecords.range(0, 1), {{15, 40, 45, 45}});
  set_couples(o, kRecords[2], {{12, 36, 40, 40}});
  set_couples(o, kRecords[3], {{10, 32, 36, 36}, {_, 32, 36, 36}});
  // The only records with a couple whose two rows differ.
  for (const Span& record : kRecords.range(4, 5)) {
    o.set(record[kRows].range(0, 8)[kRow], {8, 28, 32, 32});
    o.set(record[kRows].range(9, 11)[kRow], {8, 24, 28, 28});
  }
  set_couples(o, kRecords.range(6, 8), {{6, 24, 28, 28}});
  set_couples(o, kRecords.range(9, 11), {{4, 16, 20, 20}});

  o.set(kRecords[12][kRows].all()[kRow[1]], 10);
  o.set(kRecords[12][kRows].range(6, 7)[kRow.slice(2, 2)], 10);
  set_couples(o, kRecords[13], {{_, 10, 16, 16}, {_, 10, 16, 16}, {3, 10, 12, 12}});

  o.set(kRecords[16][kRows].range(0, 9)[kRow[0]], 4);
  set_couples(o, kRecords.range(16, 19), {{_, 8, 8, 8}});
}

void macro_ladder(Override& o) {
  o.set(kCount, kTableCapacity);
  // No record serves the keys between 750 and 800.
  // clang-format off
  o.table(kRecords.range(7, 17), {
    //         7     8     9    10    11    12    13    14     15     16     17
    {kKey,  {650, 1000, 1200, 1600, 2200, 2800, 3500, 6400, 12800, 12800, 12800}},
    {kLow,  {550,  800, 1000, 1400, 1900, 2500, 3150, 4950,  9600,  9600,  9600}},
    {kHigh, {750, 1000, 1400, 1900, 2500, 3150, 4950, 9600, 12800, 12800, 12800}},
  });
  // clang-format on
}

}  // namespace

void preview(Override& o) {
  preview_rows(o);
  // clang-format off
  o.table(kRecords.range(0, 13), {
    // Record                         0    1    2    3    4    5    6    7    8   9   10  11   12   13
    // Nominal in records 3 and 6.
    {kHeadPairA[0],                { 16,  16,  16,  16,  16,  16,  20,   _,   _, 24,  24, 24,   _,   _}},
    {kHeadPairA[1],                { 32,  32,  32,  28,  32,  32,  24,   _,   _, 12,  18, 20,   _,   _}},
    // Nominal from record 4 on.
    {kQuadA,                       {  4,   4,   4,   4,   _,   _,   _,   _,   _,  _,   _,  _,   _,   _}},
    {kQuadB,                       {  8,   8,   8,   8,   _,   8,   8,   8,   _,  _,   8,  8,   _,   _}},
    {kQuadC.slice(0, 2),           { 15,  15,  15,  15,  12,  12,  12,  12,  10, 10,  10, 10,   _,   _}},
    {kQuadC.slice(2, 2),           { 15,  15,  15,  15,   _,  12,  12,  12,  10, 10,  10, 10,   _,   _}},
    // Nominal in records 1, 2 and 6 to 8.
    {kLevels[0],                   { 58,  56,  54,  50,  50,  50,  42,  30,  22, 12,  12, 12,   _,   _}},
    {kLevels[1],                   { 58,  56,  54,  50,  50,  50,  44,  32,  24, 15,  15, 15,   _,   _}},
    {kLevels[2],                   { 60,  58,  56,  50,  50,  50,  42,  30,  22, 12,  12, 12,   _,   _}},
    {kLevels[3],                   { 60,  58,  56,  50,  50,  50,  44,  32,  24, 15,  15, 15,   _,   _}},
    // Nominal but for pairs C to H of record 0.
    {{kTripletA, kTripletB},       {  _,   _,   _, 200, 200, 200,   _,   _,   _,  _, 180,  _,   _,   _}},
    {kLeads,                       {  _,   _,   _,   _,   _,   _,   _,   _,   _,  _,   _,  _,  32,  32}},
    {{kLowerLimits, kUpperLimits}, {255, 255, 255, 255, 255, 255, 255, 255, 255,  _,   _,  _,   _,   _}},
    {kPairA[0],                    {100,   _,   _,   _,   _,   _,   _,   _,   _,  _,   _,  _, 127, 127}},
    {kPairA[1],                    {  _,   _,   _,   _,   _,   _,   _,   _,   _,  _,   _,  _, 127, 127}},
    {{kPairC, kPairE},             {127, 127, 127, 127, 127, 127,   _,   _,   _,  _,   _,  _, 127, 127}},
    {kPairF[0],                    {127,   _,   _,   _, 127,   _,   _,   _,   _,  _,   _,  _,   _, 127}},
    {kPairF[1],                    {127,   _,   _,   _, 127,   _,   _,   _,   _,  _,   _,  _,   _,   _}},
    {kPairH,                       {127,   _,   _,   _,   _,   _,   _,   _,   _,  _,   _,  _,   _,   _}},
  });
  // Nominal.
  o.table(kRecords.range(16, 19), {
    // Record                  16   17   18  19
    {kHeadPairA[0],          { 32,  32,  32,  _}},
    {kHeadPairA[1],          { 24,  24,  24,  _}},
    {kQuadC,                 8},
    {kBeforeTriplets,        { 36,   _,   _,  _}},
    {{kTripletA, kTripletB}, {140, 140, 140,  _}},
  });
  // clang-format on

  // Unlike the other records, the first two receive only one element of kTailA.
  o.copy_front(kRecords.range(0, 1)[kTailA], -24'247);
  o.set(kRecords.range(0, 1)[kTailB], {_, _, _, -1, -64, 250});
  o.set(kRecords.pick({2, 3, 4, 5, 12, 13, 14})[kTailA], kPreviewTailA);
  o.set(kRecords.range(12, 13)[kTailB], kPreviewTailB);
}

void macro_preview(Override& o) {
  macro_ladder(o);

  o.set(kRecords.range(0, 4)[kHeadQuad], {15, 15, 15, 8});
  o.set(kRecords[10][kHeadQuad], {20, 24, 16, 8});           // Nominal.
  o.set(kRecords.range(12, 17)[kHeadQuad], {22, 26, _, _});  // Nominal.

  o.set(kRecords.range(0, 12)[{kQuadA, kQuadC}], 4);
  o.set(kRecords.range(0, 6)[kQuadB], {4, 4, 2, 2});
  o.set(kRecords.range(7, 12)[kQuadB], 4);
  o.set(Selection(kRecords[13])[{kQuadA, kQuadB, kQuadC}], {4, 2, 2, 2});

  // Nominal in records 9 to 13, and behind the first couple of records 0 to 8.
  set_couples(o, kRecords.range(0, 8), {{6, 11, 11, 11}});
  set_couples(o, kRecords.range(9, 11), {{4, 7, 7, 7}});
  set_couples(o, kRecords[12], {{1, 5, 5, 5}});
  set_couples(o, kRecords[13], {{1, 4, 4, 4}});
  set_couples(o, kRecords.range(14, 17), {{1, 1, 1, 1}});

  o.set(kRecords.range(7, 17)[kStepsA], {60, 120, 152});
  set_spare_tail(o, kRecords.range(10, 14));

  // clang-format off
  o.table(kRecords.range(0, 17), {
    // Record                   0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
    {kHeadPairA[0],          { 16,  16,  16,  16,  16,  16,  16,  16,  24,  24,  24,  32,  40,  24,  40,  16,  16,  16}},
    {{kTripletA, kTripletB}, {160, 150, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160}},
    {kLowerLimits,           {155, 155, 155, 155, 155, 155,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _}},
    {kUpperLimits,           {  _,   _,   _,   _,   _,   _,   _,  50,  50,  50,  50,  50,  50,  50,  50,  50,  50,  50}},
    {kPairA,                 {  _,   _,   _,   _,   _,   _,   _,  32,   _,  32,   _,   _,   _,   _,  32,  32,  32,  32}},
    {kPairB[0],              {  _,   _,   _,   _,   _,   _,   3,   3,   3,   3,   3,   3,   3,   _,   _,   _,   _,   _}},
    {kPairB[1],              {  _,   _,   _,   _,   _,   _,  30,  30,  30,  30,  30,  30,  30,   _,   _,   _,   _,   _}},
    {kPairC[0],              { 32,  32,  32,   _,   _,   _,  32,  32,  32,  32,  32,  32,   _,   _,   _,   _,   _,   _}},
    {kPairC[1],              {100, 100, 100,   _,   _,   _, 100, 100, 100, 100, 100, 100,   _,   _,   _,   _,   _,   _}},
    {kAfterPairs,            {  _,   _,   _,   _,   _,   _,  11,  11,  11,  11,  11,  11,  11,   _,   _,   _,   _,   _}},
    // Nominal but for kLevels[3] of records 0 to 6.
    {kHeadPairA[1],          {  8,   8,   8,   8,   8,   8,   8,   8,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12}},
    {kHeadPairB,             {  _,   _,   _,   _,   _,   _,   _,   _,  12,  12,  12,  12,  12,  12,  12,  12,  12,  12}},
    {kBeforeTriplets,        {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,  40,  40,  40,  40}},
    {kAfterTriplets,         {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,  16,   _,   _,   _,   _}},
    {kAfterRows,             {  _,   8,   8,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _}},
    {kMiddlePair[0],         {  8,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _}},
    {kLevels,                {  8,   8,   8,   8,   8,   8,   8,   9,   9,   9,  10,  10,  10,  10,   6,   6,   6,   6}},
    {kPairD[0],              {  _,   _,   _,   _,   _,   _,  12,  12,  12,  12,  12,  12,   _,   _,   _,   _,   _,   _}},
    {kPairD[1],              {  _,   _,   _,   _,   _,   _,  44,  44,  44,  44,  44,  44,   _,   _,   _,   _,   _,   _}},
    {kPairE[0],              {  _,   _,   _,   _,   _,   _, 100, 100, 100, 100, 100, 100,   _,   _,   _,   _,   _,   _}},
    {kPairE[1],              {  _,   _,   _,   _,   _,   _,  32,  32,  32,  32,  32,  32,   _,   _,   _,   _,   _,   _}},
    {kAmongPairs,            {  8,   8,   8,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _}},
    {kPairF,                 {  _,   _,   _,   _,   _,   _, 127, 127, 127, 127, 127,   _,   _,   _,   _,   _,   _,   _}},
    {kPairG[0],              {  _,   _,   _,   _,   _,   _,  12,  12,  12,  12,  12,  12,   _,   _,   _,   _,   _,   _}},
    {kPairG[1],              {  _,   _,   _,   _,   _,   _,  44,  44,  44,  44,  44,  44,   _,   _,   _,   _,   _,   _}},
    {kPairH,                 {  _,   _,   _,   _,   _,   _,   _, 120, 120, 120, 120,   _,   _,   _,   _,   _,   _,   _}},
  });
  // 8196 and 8192 are both meant.
  o.table(kRecords.range(0, 15), {
    // Record                0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15
    {{kScaleA, kScaleB}, {8196, 8196, 8196, 8196, 8196, 8196, 8196, 4096, 8196, 4096, 8196, 8192, 8192, 4096, 4096, 4096}},
  });
  // clang-format on
}

void third_party_preview(Override& o) {
  o.set(kRecords[9][kHeadPairA[0]], 0);

  set_couples(o, kRecords.range(0, 8), {{2, 10, 20, 20}});
  set_couples(o, kRecords[9], {{2, 10, 30, 30}, {2, 10, 20, 20}});
  set_couples(o, kRecords[10], {{2, 10, 16, 16}});
  set_couples(o, kRecords[11], {{20, 30, 30, 30}});
  set_couples(o, kRecords.range(12, 13), {{2, 10, 16, 16}, {2, 10, 10, 10}});

  // clang-format off
  o.table(kRecords.range(0, 13), {
    // Record                     0    1    2    3    4    5    6    7    8    9   10   11   12   13
    {kLeads,                   {  _,   _,   _,   _,   _,   _,   _,  32,  32,  32,  32,  32,  32,  32}},
    {kLowerLimits,             {255, 255, 255, 255, 255, 255, 255, 255, 255, 255,  50,   _,   _,   _}},
    {kUpperLimits,             {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 230,   _,   _,   _}},
    {kLevels,                  { 64,  64,  64,  64,  64,  64,   _,   _,   _,   _,   _,   _,   _,   _}},
    {kPairA,                   {  _,   _,   _, 127,   _, 127, 127, 127, 127, 127, 127, 127, 127, 127}},
    {{kPairC, kPairF, kPairH}, 127},
    {kPairE[0],                127},
    {kPairE[1],                {127, 127, 127, 127, 127, 127, 127, 127, 127, 127,  90, 127, 127, 127}},
  });
  // clang-format on

  o.set(kRecords.range(0, 19)[kTailA], kPreviewTailA);
  o.set(kRecords.range(9, 13)[kTailB], kPreviewTailB);
}

}  // namespace pq::tuning::module57
