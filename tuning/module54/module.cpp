// Module 54: ten colour tables of 17 x 17 x 17 points, between a head and a tail. The image holds
// the base values a second time, near its end.
#include "tools/catalog.h"
#include "tuning/module54/colour_table.h"

namespace pq::tuning::module54 {
namespace {

constexpr Span kRegion = between(656'696, 1'050'112);
constexpr int kSecondInstance = 3'351'340;
constexpr Run<int32_t, 16> kHead{kRegion.offset};
constexpr Records kTables{.first = 656'760, .stride = 39'304, .count = 10};
constexpr Run<int32_t, 54> kTailLevels{1'049'800};
constexpr Run<int32_t, 24> kTailFields{1'050'016};

// In a table.
constexpr Array<int32_t, 2 * kPointsPerTable> kWords{0};

constexpr Place table(int number) { return kTables[number][kWords]; }

constexpr Look kIdentity = neutral(512, 1023);

// Tables 1 to 6 and 8 are nominal but for the black of table 1. Of tables 0 and 9, what lies
// between the pinned colours is nominal.
// clang-format off
//                          grey             white               red           green             blue            saturation
constexpr Look kBaseTable8{{508, 508, 508}, {1022, 1022, 1022}, {1022, 0, 0}, {290, 1003, 389}, {90, 84, 1010}, 0.06};
constexpr Look kBaseTable9{{507, 507, 507}, {1017, 1018, 1018}, {1018, 0, 4}, {269, 1001, 355}, { 0,  0, 1019}, 0};
// clang-format on

// A table whose second words are a little darker than its first.
Values two_looks(double saturation, Colour black = {}) {
  return colour_table(with_black(neutral(510, 1022, saturation), black),
                      neutral(504, 1019, saturation));
}

void base(Base& b) {
  b.set(kHead, {repeat(0, 8), 3, 128, repeat(0, 5), 1});

  b.set(table(0), colour_table(neutral(511, 1022)));
  b.set(table(1), two_looks(0.06, {0, 8, 0}));
  b.set(table(2), two_looks(0.08));
  b.set({table(3), table(4)}, two_looks(0.10));
  b.set(table(5), two_looks(0.12));
  b.set(table(6), colour_table(neutral(510, 1022, 0.12)));
  b.set(table(7), colour_table(kIdentity));
  b.set(table(8), colour_table(kBaseTable8));
  b.set(table(9), colour_table(kBaseTable9));

  b.set(kTailLevels, 128);
  b.set(kTailFields, {256, 25, 10, 25, 20, 50, 48, 25,  20, 45,  40, 25,
                      20,  90, 80, 80, 60, 60, 60, 110, 90, 110, 90, 0});
}

// The saturations and the accents are nominal, as is all that lies between the pinned colours.
// clang-format off
//                           grey             white               red              green             blue             saturation
constexpr Look kVideoTable1{{515, 515, 515}, {1023, 1023, 1023}, {1023,  5,   0}, {  3, 1023,   0}, {  7,  0, 1023}, 0.04};
constexpr Look kVideoTable2{{515, 515, 515}, {1023, 1023, 1023}, {1009,  0, 122}, {  3, 1023,   0}, { 22,  0, 1023}, 0.04};
constexpr Look kVideoTable3{{515, 515, 515}, {1023, 1023, 1023}, {1023,  5,   0}, {  3, 1023,   0}, {  8,  0, 1023}, 0.06};
constexpr Look kVideoTable4{{515, 515, 515}, {1023, 1023, 1023}, {1011,  0, 109}, {  3, 1023,   0}, { 20,  0, 1023}, 0.06};
constexpr Look kVideoTable5{{515, 515, 515}, {1023, 1023, 1023}, {1023,  5,   0}, {  3, 1023,   0}, {  7,  0, 1023}, 0.08};
constexpr Look kVideoTable6{{515, 515, 515}, {1023, 1023, 1023}, {1009,  0, 119}, {  3, 1023,   0}, { 23,  0, 1023}, 0.08};
constexpr Look kVideoTable7{{511, 512, 511}, {1023, 1023, 1023}, {1023,  8,   0}, { 14, 1023,   0}, { 22,  0, 1023}, 0.02};
constexpr Look kVideoTable8{{512, 512, 511}, {1022, 1023, 1022}, {1022, 15,   0}, {276, 1007, 359}, {103, 96, 1008}, 0.06};
// clang-format on

// The second words of tables 7 and 8 are warmer than the first.
constexpr Accent kVideoAccent7{.centre = {680, 530, 480}, .reach = 639, .shift = {84, 30, -40}};
constexpr Accent kVideoAccent8{.centre = {670, 490, 480}, .reach = 635, .shift = {66, 24, -32}};

void standard_video_q360(Override& o) {
  o.set(kHead.slice(0, 3), 1);
  o.copy(table(0), o.base(table(0)));
  o.copy(table(1), colour_table(kVideoTable1));
  o.copy(table(2), colour_table(kVideoTable2));
  o.copy(table(3), colour_table(kVideoTable3));
  o.copy(table(4), colour_table(kVideoTable4));
  o.copy(table(5), colour_table(kVideoTable5));
  o.copy(table(6), colour_table(kVideoTable6));
  o.copy(table(7), colour_table(kVideoTable7, with_accent(kVideoTable7, kVideoAccent7)));
  o.copy(table(8), colour_table(kVideoTable8, with_accent(kVideoTable8, kVideoAccent8)));
  o.copy(table(9), o.base(table(9)));
}

const Enter kEntry{Module{.number = 54,
                          .region = kRegion,
                          .base = base,
                          .blocks = {{"kStandardVideoQ360", standard_video_q360}}},
                   SecondInstance{.original = kRegion, .offset = kSecondInstance}};

}  // namespace
}  // namespace pq::tuning::module54
