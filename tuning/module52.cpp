// Module 52: a table of int32 records on the key ladder, each with three arrays and a curve.
#include "tools/catalog.h"
#include "tuning/ladders.h"

namespace pq::tuning::module52 {
namespace {

constexpr Span kRegion = between(3'104'992, 3'114'852);
constexpr Field<int32_t> kCount{kRegion.offset};
constexpr Records kRecords{.first = 3'104'996, .stride = 308, .count = kTableCapacity};

// In a record. The lone fields at +116, +120 and from +188 on go by their offsets.
constexpr Field<int32_t> kKey{0};
constexpr Field<int32_t> kScale{4};
constexpr Run<int32_t, 2> kPair{8};
constexpr Field<int32_t> kLevel{16};
constexpr Array<int32_t, 8> kArrayA{20};
constexpr Array<int32_t, 8> kArrayB{52};
constexpr Array<int32_t, 8> kArrayC{84};
constexpr Run<int32_t, 8> kAxis{124};
constexpr Array<int32_t, 8> kCurve{156};

// The fields that are the same in every record. Nominal but for the axis.
void common_fields(Base& b) {
  const Selection records = kRecords.range(0, kRecordsInUse - 1);
  b.set(records[kAxis], {100, 150, 200, 250, 350, 500, 700, 900});
  b.set(records[words(116, 2)], {1, 10});
  b.set(records[words(192, 2)], {128, 256});
  b.set(records[words(208, 4)], 64);
  b.set(records[words(232, 5)], 48);
  b.set(records[word(260)], -6000);
  b.set(records[words(268, 10)], {16, 4, -4, 2, 16, 16, 16, 4096, 4096, 4096});
}

// Nominal but for the keys and these records:
//   kScale     0 and 10 to 18; the lowest of 0 to 9     kArrayB    0, 4 to 6, 10, 11, 14
//   kPair[0]   5, 7, 9, 10 and 12 to 18                 kArrayC    all but 13 and 16
//   kPair[1]   9 to 18                                  kCurve     18
//   kLevel     10, 13, 14                               word(188)  1, 5, 13, 18
//   kArrayA    0, 11                                    word(200)  5 and 8 to 18
void base(Base& b) {
  b.set(kCount, kRecordsInUse);
  common_fields(b);
  // clang-format off
  b.table(kRecords.range(0, kRecordsInUse - 1), {
    // Record       0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
    {kKey,      kKeyLadder},
    {kScale,    { 300,  300,  290,  290,  280,  280,  275,  270,  265,  265,  256,  256,  256,  256,  256,  256,  256,  256,  256}},
    {kPair[0],  {  48,   48,   48,   48,   48,   48,   48,   48,   48,   16,   16,   16,   16,   16,   16,   16,   16,   16,   16}},
    {kPair[1],  {  32,   32,   32,   32,   32,   32,   32,   32,   32,   16,   16,   16,   16,   16,   16,   16,   16,   16,   16}},
    {kLevel,    {  20,   20,   20,   20,   24,   24,   24,   26,   26,   28,   28,   28,   28,   28,   28,   32,   32,   32,   32}},
    {kArrayA,   {  18,   18,   18,   20,   20,   22,   22,   22,   20,   20,   20,   18,   18,   18,   16,   16,   16,   16,   16}},
    {kArrayB,   {  96,   96,   96,   96,   96,   96,   96,  100,  100,    _,  100,   96,    _,    _,  100,  104,  110,  110,  110}},
    {kArrayC,   { 255,  255,  255,  255,  255,  255,  255,  255,  255,  255,  255,  255,  255,  255,  225,  255,  255,  255,  255}},
    {kCurve,    { 255,  255,  255,  255,  255,  255,  255,  255,  255,    _,    _,    _,  255,  255,  255,  255,  255,  255,  255}},
    {word(188), {  96,   96,   96,   88,   80,   72,   72,   72,   64,   64,   64,   64,   64,   64,   64,   80,   88,   96,   96}},
    {word(200), {   1,    1,    1,    1,    1,    1,    1,    1,  256,  256,  256,  256,  256,  256,  256,  256,  256,  256,  256}},
    {word(204), {  24,   24,   24,   24,   24,   24,   24,   24,   24,   32,   32,   32,   32,   32,   32,   32,   32,   32,   32}},
    {word(224), { 200,  200,  200,  240,  240,  280,  280,  300,  300,  320,  320,  320,  320,  320,  320,  320,  320,  320,  320}},
    {word(228), {  32,   32,   32,   32,   32,   28,   28,   28,   28,   24,   24,   24,   24,   24,   24,   24,   24,   24,   24}},
    {word(252), { 100,  100,  120,  140,  180,  200,  220,  240,  260,  280,  360,  400,  500,  550,  600,  650,  700,  750,  800}},
    {word(256), {1200, 1200, 1200, 1400, 1400, 1600, 1600, 1800, 1800, 2000, 2000, 2200, 2400, 2400, 2600, 3000, 3600, 4200, 4400}},
    {word(264), {   0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    8,    8,    8,    8}},
  });
  // clang-format on
  // Tied to what the previews store: record 10's word(252) already holds their 360, and of record
  // 12's steps only the first three equal the preview's 120 and the last three the macro preview's
  // 96. So the macro preview writes its 3,348 bytes in 196 runs, and the level row needs no bump.
  b.set(kRecords[12][kArrayB], {120, 120, 120, 114, 108, 96, 96, 96});
  // Alike in records 9 and 13, since the standard video of q360 fills record 9 from record 13.
  b.set(kRecords.pick({9, 13})[kArrayB], {100, 100, 100, 100, 98, 98, 98, 98});
  b.set(kRecords.range(9, 10)[kCurve], {224, 229, 233, 236, 241, 245, 250, 254});
  b.set(kRecords[11][kCurve], {204, 214, 222, 226, 233, 240, 247, 256});
  fill_spare_records(b, kRecords);
}

// Keys twenty records and tunes the spare ones too, although the count stays 19.
void preview(Override& o) {
  // clang-format off
  o.table(kRecords.range(0, 19), {
    // Record          0    1    2    3    4    5    6    7    8     9    10   11    12   13    14    15    16    17    18    19
    {kKey,          {  _,   _,   _,   _,   _,   _,   _, 650, 800, 1000,    _,   _,    _,   _, 3200, 3600, 4800, 5600, 6400, 8000}},
    {kScale,        256},
    {kPair,         { 16,  16,  16,  18,  16,  16,  16,  16,  16,   16,   16,  24,   24,  24,   24,   16,   16,   16,   16,   16}},
    {kLevel,        {  _,   _,   _,   _,  28,  28,  28,  28,   _,   24,   24,  24,   24,  24,   20,   38,   40,   40,   40,   40}},
    {kArrayA,       { 20,  24,  24,  24,  24,  24,  24,  24,  22,    _,    _,   _,   22,   _,   14,   22,   22,   22,   22,   22}},
    {kArrayB,       {128,   _,   _,   _,   _,   _,   _, 102,  96,   96,   96, 120,  120, 120,  120,  100,   96,    _,    _,   96}},
    {kArrayC,       {200, 200, 200, 200, 200, 200, 200, 200, 200,  200,  200, 230,  230,   _,  230,  200,    _,  225,  225,    _}},
    {word(120),     {  6,   _,   _,   _,   _,   _,   _,   _,   _,    _,    _,   _,    8,   _,    _,    _,    8,    _,    _,    _}},
    {word(188),     { 64,  64,  64,  68,  68,  68,  68,  70,  70,   70,   70,  72,   73, 100,  100,   73,   74,   74,   75,   80}},
    {word(196),     {  _,   _,   _,   _,   _, 200, 200, 200,   _,    _,    _,   _,    _,   _,    _,    _,    _,    _,    _,    _}},
    {word(200),     {  _,   _,   _,   _,   _,   5,   _,   _,   1,    1,    1,   1,    1,   1,    1,    1,  255,  255,  255,  255}},
    {word(204),     {  _,   _,   _,   _,   _,  30,  30,  32,  32,    _,    _,   _,    _,   _,    _,    _,    _,    _,    _,    _}},
    {word(212),     {  _,   _,   _,   _,   _,  85,  85,  85,  85,   85,   85,  85,   85,  85,   85,   85,    _,    _,    _,    _}},
    {word(224),     {  _,   _,   _,   _,   _, 400, 400, 550, 550,  400,  400, 400,  350, 350,  350,  350,    _,    _,    _,    _}},
    {word(228),     {  _,   _,   _,   _,   _,  22,  20,  22,  16,   16,   18,  16,   16,  14,   18,   18,    _,    _,    _,    _}},
    {words(244, 2), {  _,   _,   _,   _,   _,   _,   _,   _,  56,    _,    _,   _,    _,   _,    _,    _,    _,    _,    _,    _}},
    {word(252),     {200, 200, 200, 150, 240, 250, 260, 280, 320,  320,  360, 450,    _, 600,  700,  700,  800,  800,  850,    _}},
    {word(256),     {  _,   _,   _,   _,   _,   _,   _,   _,   _,    _,    _,   _,    _,   _,    _, 2700,    _,    _, 4800, 4800}},
    {word(264),     {  _,   _,   _,   _,   _,   _,   _,   _,   _,    _,    _,   _,    _,   _,    _,    0,    0,    0,    0,    _}},
    {word(268),     {  _,   _,   _,   _,   _,   _,  20,  20,  20,   20,   20,  20,   22,  20,   20,   20,   20,   20,   20,    _}},
    {word(276),     {  _,   0,   0,   0,   0,  -1,   _,   _,   _,    _,   -5,   _,   -3,  -2,    _,    _,    _,    _,    _,    _}},
    {word(280),     {  _,   _,   _,   _,   _,   _,   _,   _,   _,    _,    _,   _,    _,   0,    _,    _,    _,    _,    _,    _}},
    {word(284),     {  _,  17,  17,  17,  18,  18,  25,  22,  25,   20,   22,  22,   25,  25,   25,   25,   23,   23,   23,    _}},
    {word(288),     {  _,   _,   _,   _,   _,  18,  20,  20,  20,   20,   20,  20,   20,  20,   20,   20,   20,   20,    _,    _}},
    {word(300),     {  _,   _,   _,   _,   _,   _,   _,   _,   _,    _, 8192,   _, 8192,   _,    _,    _,    _,    _,    _,    _}},
  });
  // clang-format on
  o.set(kRecords.range(6, 18)[word(260)], -9000);
  o.set(kRecords[13][kArrayA], {18, 10, 10, 10, 22, 22, 22, 22});
  o.set(kRecords[18][kArrayB], {95, 95, 95, 95, 95, 105, 105, 105});

  const Values gentle_curve{209, 216, 222, 226, 233, 240, 247, 256};
  o.set(kRecords.pick({5, 8, 9, 10, 11, 12, 13, 16, 17})[kCurve], gentle_curve);
  o.set(kRecords.range(14, 15)[kCurve], {166, 179, 189, 197, 209, 224, 238, 256});
  o.set(kRecords[18][kCurve], {149, 164, 175, 184, 199, 216, 234, 248});
  o.set(kRecords[19][kCurve], {191, 201, 208, 214, 223, 233, 243, 251});

  o.table(kRecords.range(20, 21), {{kLevel, 40}, {kArrayA, 22}});
  o.set(kRecords.range(20, 31)[kCurve], gentle_curve);
  o.set(kRecords.range(20, 31)[word(200)], 255);
}

// The preview for other applications uses this block too.
void macro_preview(Override& o) {
  o.start_from(preview);
  // clang-format off
  o.table(kRecords.range(4, 14), {
    // Record      4    5    6    7  8   9  10   11   12  13   14
    {kPair,     {  _,   _,   _,   _, _,  _,  _,  16,  16, 16,  16}},
    {kLevel,    { 15,  15,  15,  15, _, 30, 30,  36,  38, 28,  30}},
    {kArrayA,   { 15,  15,  15,  15, _,  _,  _,  22,   _,  _,   _}},
    {kArrayB,   {120, 120, 120, 120, _,  _,  _,  96,  96,  _,   _}},
    {kArrayC,   {  _,   _,   _,   _, _,  _,  _, 200, 200,  _, 200}},
    {word(188), { 52,  52,  52,  52, _,  _,  _,   _,   _,  _,   _}},
  });
  // clang-format on
  o.set(kRecords[13][kArrayB], {100, 150, 150, 150, 100, 96, 96, 96});
  o.set(kRecords[14][kArrayA], {15, 8, 8, 8, 15, 22, 22, 22});
  o.set(kRecords[14][kArrayB], {150, 200, 200, 200, 150, 100, 100, 100});
}

void standard_video_q360(Override& o) {
  o.set(kCount, kVideoRecordsInUse);
  const Selection records = fill_video_records(o, kRecords, {{8, 10}});
  // clang-format off
  o.table(records, {
    // Record      0   1  2   3   4  5  6  7   8   9  10
    {kKey,      kVideoKeyLadder},
    {kScale,    {280,  _, _,  _,  _, _, _, _,  _,  _,  _}},
    {kPair[0],  {  _,  _, _, 32, 32, _, _, _,  _,  _,  _}},
    {kLevel,    {  _,  _, _,  _,  _, _, _, _, 32, 40, 48}},
    {kArrayB,   {  _,  _, _,  _,  _, _, _, _, 96,  _, 80}},
    {word(188), {  _, 86, _, 64,  _, _, _, _,  _, 68,  _}},
  });
  // clang-format on
}

const Enter kEntry{Module{.number = 52,
                          .region = kRegion,
                          .base = base,
                          .blocks = {{"kPreview", preview},
                                     {"kMacroPreview", macro_preview},
                                     {"kStandardVideoQ360", standard_video_q360}}}};

}  // namespace
}  // namespace pq::tuning::module52
