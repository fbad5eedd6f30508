// Module 51 in the base image. Fields that have no row are zero.
#include "tuning/module51/layout.h"

namespace pq::tuning::module51 {

void base(Base& b) {
  b.set(kFirstCoefficients, {-5.7206e-12, 1.89086627e-08, 0.0004708033880888, 0, 6.067276477e-07,
                             0.0002339577969457, 0});
  b.set(kScalar, 3300);
  b.set(kCount, kRecordsInUse);

  const Selection in_use = kRecords.range(0, kRecordsInUse - 1);
  b.table(in_use, {{kKey, kKeyLadder}});

  // The fields that are alike in every record.
  // clang-format off
  b.table(in_use, {
    {kFront.slice(0, 5),           1},     // +4..20 nominal
    {kFront.slice(5, 3),           32},    // +24..32 nominal
    {kFront[8],                    64},    // +36 nominal except 10-14
    {kFront[9],                    64},    // +40 nominal
    {kFront.slice(11, 2),          8},     // +48..52 nominal
    {kFront[19],                   32},    // +80 nominal
    {kFront.slice(20, 6),          128},   // +84..104 nominal
    {kFront[26],                   600},   // +108 nominal except 1-14
    {kFront[29],                   32},    // +120 nominal
    {kFront.slice(31, 3),          16},    // +128..136 nominal
    {kBoth[kNine[0]],              256},   // +144, +416 nominal
    {kBoth[kNine[1]],              320},   // +148, +420 nominal
    {kBoth[kNine[2]],              640},   // +152, +424 nominal
    {kBoth[kNine[3]],              1024},  // +156, +428 nominal except +156 of 0
    {kBoth[kNine[6]],              128},   // +168, +440 nominal except +168 of 0
    {kBoth[kFiveA[1]],             128},   // +184, +456 nominal
    {kBoth[kFiveA[4]],             -16},   // +196, +468 nominal
    {kFirst[kFiveB[0]],            256},   // +204 nominal
    {kFirst[kFiveB[1]],            384},   // +208
    {kFirst[kFiveB[2]],            5},     // +212 nominal except 15, 16
    {kFirst[kFiveB[3]],            8},     // +216 nominal except 15, 16
    {kBoth[kMiddle[0]],            1},     // +232, +504 nominal except 2-14
    {kBoth[kMiddle.slice(1, 3)],   64},    // +236..244, +508..516 nominal
    {kBoth[kMiddle.slice(5, 6)],   64},    // +252..272, +524..544 nominal
    {kBoth[kRear],                 32},    // +288..316, +560..588 nominal
    {kBoth[kFiveC[0]],             240},   // +320, +592 nominal
    {kBoth[kFiveC[1]],             480},   // +324, +596 nominal
    {kBoth[kFiveD[0]],             48},    // +340, +612 nominal
    {kBoth[kFiveD[4]],             24},    // +356, +628 nominal
    {kBoth[kThirteen.slice(0, 5)], 128},   // +360..376, +632..648 nominal
    {kBoth[kThirteen[9]],          64},    // +396, +668 nominal
    {kTail[0],                     16},    // +684 nominal
  });
  // clang-format on

  // The fields that follow the key. Nominal, except +64 of record 11; +76, +116 and +124 of 14;
  // +192 and +332 of 0; +200 of 0, 1 and 9-16; +224 and +228 of 5-14; +348 of 3 and 13; and +352,
  // +384, +388 and +392 of 3.
  // clang-format off
  b.table(in_use, {
    // Record                0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    {kFront[13],          {  6,   6,   8,   8,   8,  12,  12,  14,  16,  16,  18,  24,  24,  26,  28,  28,  32,  32,  32}},  // +56
    {kFront[14],          { 12,  12,  14,  16,  16,  18,  20,  20,  22,  24,  26,  28,  30,  32,  32,  36,  36,  40,  40}},  // +60
    {kFront[15],          {  8,   8,   8,   8,   4,   4,   4,   4,   2,   2,   0,   0,   0,   0,   0,   0,   0,   0,   0}},  // +64
    {kFront[16],          { 10,  12,  14,  16,  18,  20,  22,  24,  26,  28,  32,  36,  40,  44,  48,  52,  56,  60,  64}},  // +68
    {kFront[17],          { 16,  18,  20,  22,  24,  26,  28,  30,  32,  34,  36,  38,  40,  42,  44,  48,  48,  52,  52}},  // +72
    {kFront[18],          { 14,  16,  16,  18,  20,  22,  24,  26,  28,  30,  32,  34,  36,  38,  38,  40,  40,  44,  44}},  // +76
    {kFront[27],          { 40,  40,  42,  42,  44,  44,  46,  46,  48,  48,  52,  54,  56,  58,  60,  62,  64,  64,  64}},  // +112
    {kFront[28],          { 24,  26,  28,  30,  32,  34,  36,  38,  40,  42,  46,  50,  52,  54,  56,  60,  60,  64,  64}},  // +116
    {kFront[30],          { 20,  22,  24,  26,  28,  30,  32,  34,  36,  38,  42,  46,  48,  50,  52,  56,  56,  60,  60}},  // +124
    {kBoth[kNine[4]],     { 40,  40,  44,  44,  48,  48,  52,  56,  56,  62,  64,  68,  72,  76,  84,  84,  88,  88,  88}},  // +160, +432
    {kBoth[kNine[5]],     { 96,  96,  96,  96, 104, 104, 110, 112, 112, 116, 116, 124, 124, 128, 128, 128, 128, 128, 128}},  // +164, +436
    {kBoth[kFiveA[0]],    { 24,  24,  24,  24,  28,  28,  28,  32,  32,  36,  36,  40,  40,  44,  48,  48,  48,  48,  48}},  // +180, +452
    {kBoth[kFiveA[2]],    { 48,  48,  52,  52,  56,  56,  60,  62,  66,  68,  72,  76,  80,  84,  88,  92,  96,  96,  96}},  // +188, +460
    {kBoth[kFiveA[3]],    { 40,  40,  40,  44,  44,  48,  48,  52,  52,  56,  60,  60,  64,  68,  72,  72,  80,  80,  80}},  // +192, +464
    {kFirst[kSwitch],     {  1,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},  // +200
    {kFirst[kPair[0]],    {  0,   0,   0,   0,   0,   6,   6,   6,   6,   6,   6,   6,   6,   6,   6,   6,   6,   6,   6}},  // +224
    {kFirst[kPair[1]],    {  0,   0,   0,   0,   0,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10}},  // +228
    {kBoth[kMiddle[4]],   { 64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  72,  72,  72,  80,  80,  80,  80,  80,  80}},  // +248, +520
    {kBoth[kTriple[0]],   { 30,  32,  36,  40,  44,  48,  52,  56,  60,  64,  72,  80,  88,  96, 104, 112, 120, 128, 128}},  // +276, +548
    {kBoth[kTriple[1]],   { 40,  44,  48,  52,  56,  60,  64,  68,  72,  76,  84,  92, 100, 108, 116, 124, 128, 136, 136}},  // +280, +552
    {kBoth[kTriple[2]],   { 50,  54,  58,  62,  66,  72,  76,  82,  88,  92,  96, 104, 112, 120, 128, 136, 144, 152, 152}},  // +284, +556
    {kBoth[kFiveC[2]],    { 16,  16,  18,  18,  20,  20,  22,  24,  24,  26,  28,  30,  32,  34,  36,  38,  40,  40,  40}},  // +328, +600
    {kBoth[kFiveC[3]],    { 20,  20,  20,  22,  24,  26,  28,  32,  34,  36,  40,  44,  48,  52,  56,  60,  64,  64,  64}},  // +332, +604
    {kBoth[kFiveD[1]],    { 40,  40,  40,  40,  40,  40,  40,  48,  48,  48,  56,  56,  56,  56,  56,  56,  56,  56,  56}},  // +344, +616
    {kBoth[kFiveD[2]],    { 32,  34,  36,  38,  42,  46,  50,  54,  58,  62,  66,  70,  72,  74,  78,  82,  86,  90,  90}},  // +348, +620
    {kBoth[kFiveD[3]],    { 30,  32,  34,  36,  40,  44,  48,  52,  56,  60,  64,  68,  70,  72,  76,  80,  84,  88,  88}},  // +352, +624
    {kBoth[kThirteen[5]], {128, 128, 120, 120, 120, 120, 112, 112, 112, 112, 104, 104, 104, 104, 104, 104, 104, 104, 104}},  // +380, +652
    {kBoth[kThirteen[6]], {116, 116, 112, 108, 108, 104, 104, 100,  96,  96,  92,  88,  84,  80,  76,  72,  72,  68,  68}},  // +384, +656
    {kBoth[kThirteen[7]], {104, 104, 100,  96,  96,  92,  92,  88,  84,  84,  80,  76,  72,  68,  64,  60,  60,  56,  56}},  // +388, +660
    {kBoth[kThirteen[8]], { 92,  92,  88,  84,  84,  80,  80,  76,  72,  72,  68,  64,  60,  56,  54,  48,  48,  44,  44}},  // +392, +664
    {kTail[1],            {  8,   8,   8,   8,  12,  12,  12,  12,  16,  16,  16,  20,  20,  24,  24,  28,  28,  32,  32}},  // +688
  });
  // clang-format on

  const Selection spare = fill_spare_records(b, kRecords);
  b.set(spare[kBoth[kTriple]], {136, 144, 160});  // Nominal.
  b.set(spare[kBoth[kRear.slice(0, 4)]], 40);     // Nominal.
}

}  // namespace pq::tuning::module51
