// Module 23: a table of 32 records with keys of its own. Records 13 to 31 share the last key.
//
// In the tables, a row's comment gives its offset in the record and the records, if any, in which
// its values are nominal.
#include "tools/catalog.h"

namespace pq::tuning::module23 {
namespace {

constexpr Span kRegion = between(83'768, 87'868);
constexpr Field<int32_t> kCount{kRegion.offset};
constexpr Records kRecords{.first = 83'772, .stride = 128, .count = 32};

// In a record.
constexpr Field<int32_t> kKey{0};
constexpr Field<int32_t> kBound{4};
constexpr Run<int32_t, 8> kSwitches{20};
constexpr Run<int32_t, 14> kLevels{52};

void base(Base& b) {
  b.set(kCount, kRecords.count);
  // clang-format off
  b.table(kRecords.range(0, 13), {
    // Record         0    1    2    3    4    5    6     7     8     9    10    11    12     13
    {kKey,         {  0,  50, 100, 200, 450, 600, 900, 1200, 1600, 2400, 3200, 4000, 6400, 12800}},
    {kSwitches[0], {  0,   0,   0,   0,   0,   0,   0,    0,    0,    1,    1,    1,    1,     1}},  // +20
    {kSwitches[1], {  1,   1,   1,   1,   1,   1,   1,    1,    1,    0,    0,    0,    0,     0}},  // +24
    {kSwitches[2], {  1,   1,   1,   1,   1,   1,   1,    1,    1,    0,    0,    0,    0,     0}},  // +28
    {kSwitches[4], {  1,   1,   1,   0,   0,   0,   0,    0,    0,    0,    0,    0,    0,     0}},  // +36
    {kSwitches[7], 1},  // +48 nominal except 5
    {kLevels[0],   { 20,  20,  25,  25,  30,  35,  45,   50,   60,   75,   85,   90,   90,   110}},  // +52 nominal in 0-4, 6, 7, 9
    {kLevels[1],   {100, 100, 110, 110, 120, 130, 135,  135,  140,  145,  150,  160,  170,   180}},  // +56 nominal
    {kLevels[2],   { 50,  50,  54,  58,  60,  62,  62,   64,   64,   66,   66,   68,   70,    70}},  // +60 nominal except 5
    {kLevels[3],   { 40,  40,  40,  45,  45,  55,  60,   60,   66,   75,   85,   85,   90,    90}},  // +64 nominal
    {kLevels[4],   { 40,  40,  40,  45,  45,  55,  60,   60,   66,   75,   85,   85,   90,    90}},  // +68 nominal
    {kLevels[5],   { 60,  60,  60,  65,  65,  70,  75,   75,   80,   85,   90,   90,   95,    95}},  // +72 nominal
    {kLevels[6],   { 12,  12,  12,  14,  14,  15,  16,   16,   18,   18,   18,   20,   20,    20}},  // +76 nominal except 6, 7
    {kLevels[7],   { 16,  16,  18,  18,  20,  22,  24,   26,   30,   32,   32,   34,   36,    36}},  // +80 nominal
    {kLevels[8],   { 30,  30,  35,  40,  45,  48,  54,   58,   64,   72,   80,   80,   90,    90}},  // +84 nominal except 5
    {kLevels[9],   {  3,   3,   4,   4,   5,   5,   6,    7,    8,    8,    9,   10,   12,    12}},  // +88 nominal except 5
    {kLevels[10],  {  0,   0,   0,   0,   0,   0,   0,    0,    0,    0,    0,    1,    1,     1}},  // +92 nominal
    {kLevels[11],  {  2,   2,   2,   3,   3,   3,   5,    6,    7,    8,    9,   10,   12,    12}},  // +96 nominal except 5
    {kLevels[12],  {  0,   0,   0,   0,   0,   0,   0,    0,    0,    0,    0,    1,    1,     1}},  // +100 nominal
    {kLevels[13],  {  0,   0,   0,   0,   0,   0,   0,    0,    0,    0,    1,    1,    1,     1}},  // +104 nominal except 5, 10
  });
  // clang-format on
  b.start_from(kRecords.range(14, 31), b.current(kRecords[13]));  // Nominal but for the key.
  b.set(kRecords[0][kBound], 15000);
  b.set(kRecords[31][kBound], 150000);
}

void capture(Override& o) {
  o.set(kRecords[4][kKey], 400);
  // clang-format off
  o.table(kRecords.range(0, 13), {
    // Record         0    1    2    3    4    5    6    7    8    9   10   11   12   13
    {kSwitches[0], {  1,   1,   1,   _,   1,   1,   1,   1,   1,   _,   _,   _,   _,   _}},  // +20
    {kSwitches[1], {  0,   0,   0,   _,   _,   0,   0,   0,   0,   _,   _,   _,   _,   _}},  // +24
    {kSwitches[2], {  0,   0,   0,   _,   _,   0,   0,   0,   0,   _,   _,   _,   _,   _}},  // +28
    {kSwitches[4], 0},  // +36
    {kSwitches[7], {  _,   _,   _,   _,   _,   2,   _,   _,   _,   _,   _,   _,   _,   _}},  // +48
    {kLevels[0],   { 35,  35,  40,  40,  45,  50,  60,  60,  70,  85,   _,   _,   _,   _}},  // +52
    {kLevels[1],   {130, 130, 130, 125, 125, 175, 150, 150, 160, 170, 180, 190, 200, 200}},  // +56
    {kLevels[2],   { 20,  20,  20,  20,  20,  25,  30,  30,  30,  30,  35,  40,  45,  50}},  // +60
    {kLevels[3],   { 50,  50,  50,  50,  50,  50,  65,  65,   _,  68,  70,   _,   _,   _}},  // +64
    {kLevels[4],   { 50,  50,  50,  50,  50,  50,  65,  65,   _,  68,  70,   _,   _,   _}},  // +68
    {kLevels[5],   {  _,   _,   _,  70,  70,  75,  80,  80,  85,  88,  92,   _,   _,   _}},  // +72 nominal
    {kLevels[6],   {  _,  17,  17,  17,  17,  17,  18,  18,   _,  20,  20,   _,   _,   _}},  // +76 nominal in 6-10
    {kLevels[7],   { 20,  20,  22,  22,  24,  26,  28,  28,   _,  30,   _,   _,   _,   _}},  // +80 nominal
    {kLevels[8],   { 40,  40,  45,  50,  55,  60,  65,  65,  70,  75,   _,   _,   _,   _}},  // +84 nominal
    {kLevels[9],   {  5,   6,   7,   8,  10,  10,  10,  10,  10,  10,  10,   _,   _,   _}},  // +88 nominal except 1-4
    {kLevels[10],  {  _,   _,   _,   1,   1,   1,   1,   1,   1,   1,   1,   _,   _,   _}},  // +92
    {kLevels[11],  {  4,   4,   5,   5,   6,   6,   8,   8,   9,  10,  10,   _,   _,   _}},  // +96 nominal
    {kLevels[12],  {  _,   _,   _,   _,   _,   1,   1,   1,   1,   1,   1,   _,   _,   _}},  // +100
    {kLevels[13],  {  1,   1,   1,   _,   _,   _,   1,   1,   1,   1,   _,   _,   _,   _}},  // +104
  });
  // clang-format on
}

void preview(Override& o) {
  o.start_from(capture);
  o.set(kRecords[3][kSwitches.slice(0, 3)], {1, 0, 0});
  o.set(kRecords.range(0, 5)[kLevels[2]], 10);
  o.set(kRecords.range(1, 5)[kLevels[6]], 20);
  o.set(kRecords.range(1, 4)[kLevels[9]], 15);
}

void standard_video_q360(Override& o) {
  o.set(kRecords.range(5, 8)[kSwitches.slice(0, 3)], {1, 0, 0});
  // clang-format off
  o.set(kRecords[5][kLevels],           {50,   _, 30,  _,  _,  _,  _,  _, 50,  6, _,  6, _, 1});
  o.set(kRecords.range(6, 8)[kLevels],  {60, 130, 30, 90, 90, 90, 16, 28, 50,  9, 1,  9, 1, 1});
  o.set(kRecords.range(9, 10)[kLevels], {85, 150, 30, 85, 85, 90, 18, 32, 80, 10, 1, 10, 1, 1});
  // clang-format on
}

const Enter kEntry{Module{.number = 23,
                          .region = kRegion,
                          .base = base,
                          .blocks = {{"kCapture", capture},
                                     {"kPreview", preview},
                                     {"kStandardVideoQ360", standard_video_q360}}}};

}  // namespace
}  // namespace pq::tuning::module23
