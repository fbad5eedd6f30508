// Module 51 for captures.
#include "tuning/module51/layout.h"

namespace pq::tuning::module51 {

// Records 1 to 3 come out alike but for their keys, and so do records 4 and 8.
void capture(Override& o) {
  o.set(kFirstCoefficients, {4.61611230079e-11, -6.47106074477e-08, 0.000496179564325, _,
                             5.62734072248e-07, 0.000204563179165, _});
  o.set(kSecondCoefficients, {1.1993109391e-12, -2.82131417211e-08, 0.000531630151062, _,
                              3.77950901139e-07, 0.000148839135503, _});
  o.set(kScalar, 150);
  o.store(kStoredZero, 0);
  // clang-format off
  o.table(kRecords.range(0, 14), {
    // Record                       0    1    2    3    4    5    6    7    8    9   10   11   12   13   14
    {kFront[5],                  { 24,  24,  24,  24,  24,  24,  24,  24,  24,   _,   _,   _,   _,   _,   _}},  // +24 nominal
    {kFront[10],                 {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   2,   2,   2,   2}},  // +44 nominal
    {kFront[13],                 8},    // +56 nominal
    {kFront[14],                 12},   // +60 nominal
    {kFront[15],                 {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   _,   _,   _,   _,   _}},  // +64 nominal
    {kFront[16],                 10},   // +68 nominal
    {kFront[17],                 16},   // +72 nominal
    {kFront[18],                 16},   // +76 nominal
    {kFront.slice(20, 2),        {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _, 144, 144}},  // +84..88 nominal
    {kFront[22],                 136},  // +92 nominal
    {kFront[23],                 136},  // +96 nominal
    {kFront[27],                 40},   // +112 nominal
    {kFront[28],                 24},   // +116 nominal
    {kFront[30],                 20},   // +124 nominal
    {kFront[31],                 {  8,   8,   8,   8,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _}},  // +128 nominal
    {kFirst[kLead],              {  1,   1,   1,   1,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _}},  // +140 nominal
    {kBoth[kNine[0]],            {280, 280, 280, 280,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _}},  // +144, +416 nominal
    {kBoth[kNine[1]],            336},  // +148, +420 nominal
    {kBoth[kNine[2]],            {  _, 500, 500, 500,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _}},  // +152, +424 nominal
    {kBoth[kNine[4]],            40},   // +160, +432 nominal
    {kBoth[kNine[5]],            96},   // +164, +436 nominal
    {kFirst[kNine[8]],           -500}, // +176 nominal
    {kFirst[kFiveA[0]],          {  _,   _,   _,   _,   _,   _,   _,  28,  28,  30,  34,   _,   _,   _,   _}},  // +180 nominal
    {kSecond[kFiveA[0]],         {  _,   _,   _,   _,  32,  32,  32,   _,   _,  34,  34,   _,   _,   _,   _}},  // +452 nominal
    {kBoth[kFiveA[1]],           160},  // +184, +456 nominal
    {kBoth[kFiveA[2]],           48},   // +188, +460 nominal
    {kBoth[kFiveA[3]],           40},   // +192, +464 nominal
    {kFirst[kSwitch],            1},    // +200 nominal
    {kBoth[kFiveB[1]],           500},  // +208, +480 nominal
    {kFirst[kFiveB[2]],          7},    // +212 nominal
    {kBoth[kFiveB[4]],           300},  // +220, +492 nominal
    {kFirst[kPair],              {  _,   _,   _,   _,   _,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},  // +224..228
    {kBoth[kTriple[0]],          30},   // +276, +548 nominal
    {kBoth[kTriple[1]],          40},   // +280, +552 nominal
    {kBoth[kTriple[2]],          { 42,  50,  50,  50,  68,  70,  72,  74,  68,   _,   _, 100, 108, 116, 124}},  // +284, +556 nominal
    {kFirst[kRear.slice(3, 4)],  {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,  24,  24,  24,  24}},  // +300..312 nominal
    {kFirst[kFiveC[0]],          {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _, 280, 280, 280, 280}},  // +320 nominal
    {kBoth[kFiveC[2]],           16},   // +328, +600 nominal
    {kBoth[kFiveC[3]],           20},   // +332, +604 nominal
    {kFirst[kFiveD[1]],          40},   // +344 nominal
    {kBoth[kFiveD[2]],           32},   // +348, +620 nominal
    {kFirst[kFiveD[3]],          {  _,  30,  30,  30,  42,  42,  42,  42,  42,  54,  62,   _,   _,   _,   _}},  // +352 nominal
    {kFirst[kFiveD[4]],          16},   // +356 nominal
    {kFirst[kThirteen[0]],       112},  // +360 nominal
    {kBoth[kThirteen[5]],        {  _,   _, 128, 128, 128, 128, 128, 128, 128,   _,   _,   _,   _,   _,   _}},  // +380, +652 nominal
    {kBoth[kThirteen[6]],        116},  // +384, +656 nominal
    {kBoth[kThirteen[7]],        100},  // +388, +660 nominal
    {kBoth[kThirteen[8]],        92},   // +392, +664 nominal
    {kSecond[kLead],             {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   1,   1,   1,   1}},  // +412 nominal
    {kSecond[kNine[3]],          {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _, 500, 500, 500, 500}},  // +428 nominal
    {kSecond[kNine[7]],          {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _, 256, 256, 256, 256}},  // +444 nominal
    {kSecond[kFiveB[0]],         {200, 200, 200, 200,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _}},  // +476 nominal
    {kSecond[kFiveB[3]],         10},   // +488 nominal
    {kSecond[kMiddle[0]],        {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   0,   0,   0,   0}},  // +504 nominal
    {kSecond[kMiddle[3]],        {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,  80,  80,  80,  80}},  // +516 nominal
    {kSecond[kFiveD[1]],         {  _,   _,   _,   _,   _,   _,   _,  40,  40,   _,   _,   _,   _,   _,   _}},  // +616 nominal
    {kSecond[kFiveD[3]],         30},   // +624 nominal
    {kTail[1],                   8},    // +688 nominal
  });
  // clang-format on
}

}  // namespace pq::tuning::module51
