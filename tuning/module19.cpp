// Module 19: a table of records, each for a range of the key ladder.
#include "tools/catalog.h"
#include "tuning/ladders.h"

namespace pq::tuning::module19 {
namespace {

constexpr Span kRegion = between(1'525'116, 1'530'244);
constexpr Field<int32_t> kCount{kRegion.offset};
constexpr Records kRecords{.first = 1'525'120, .stride = 160, .count = kTableCapacity};

// In a record.
constexpr Field<int32_t> kSwitch{0};
constexpr Field<int32_t> kRangeLow{4};
constexpr Field<int32_t> kRangeHigh{8};
constexpr Run<int32_t, 6> kAxis{16};
constexpr Run<int32_t, 8> kLevels{40};
constexpr Run<int32_t, 3> kTriple{72};
constexpr Run<int32_t, 4> kQuad{84};
constexpr Run<int32_t, 2> kPair{100};
constexpr Field<int32_t> kScale{112};
constexpr Run<int32_t, 10> kTail{120};

const Values kSpreadAxis{30, 120, 130, 220, 230, 240};
const Values kPackedAxis{0, 1, 2, 3, 4, 255};
const Values kUsualTriple{100, 8, -25};

void set_ranges(Writer& w, const Values& keys) {
  w.table(kRecords.range(0, static_cast<int>(keys.size()) - 1),
          {{kRangeLow, range_lows(keys)}, {kRangeHigh, range_highs(keys)}});
}

void base(Base& b) {
  const Selection in_use = kRecords.range(0, kRecordsInUse - 1);
  b.set(kCount, kRecordsInUse);
  set_ranges(b, kKeyLadder);
  b.set(in_use[kTail], 64);

  b.set(kRecords.range(0, 2)[kAxis], kSpreadAxis);
  b.set(kRecords.range(3, 7)[kAxis], kPackedAxis);  // Nominal.
  b.set(kRecords.pick({8, 9, 12, 13, 14})[kAxis], kPackedAxis);
  b.set(kRecords[10][kAxis], {0, 1, 2, 115, 130, 255});
  b.set(kRecords[11][kAxis], {0, 1, 2, 140, 160, 255});
  b.set(kRecords.range(15, 18)[kAxis], kPackedAxis);  // Nominal.

  b.set(kRecords.range(0, 10)[kTriple], kUsualTriple);
  b.set(kRecords.range(11, 13)[kTriple], {80, 6, -20});  // Nominal.
  b.set(kRecords.range(14, 18)[kTriple], kUsualTriple);  // Nominal from record 15 on.

  // The levels and pairs are nominal but for the cells that `preview` replaces. So are the quads of
  // record 13 and the second half of record 12's, the record at which the scale halves, and all of
  // records 15 to 18.
  // clang-format off
  b.table(in_use, {
    // Record       0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18
    {kLevels[0], { 20,  22,  24,  26,  28,  30,  32,  34,  36,  40,  80, 120, 160, 220, 300, 300, 300, 300, 300}},
    {kLevels[1], { 40,  42,  44,  46,  48,  50,  52,  54,  56,  60, 100, 160, 240, 320, 400, 400, 400, 400, 400}},
    {kLevels[2], {100, 100, 100, 100, 100, 100,  90,  80,  75,  70, 120, 200, 300, 400, 500, 500, 500, 500, 500}},
    {kLevels[3], {100, 100, 100, 200, 350, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500}},
    {kLevels[4], {500, 530, 560, 600, 630, 660, 700, 740, 780, 810, 300, 140, 870, 680, 500, 500, 500, 500, 500}},
    {kLevels[5], {400, 420, 440, 460, 480, 500, 500, 500, 500, 500, 320, 170, 950, 720, 500, 500, 500, 500, 500}},
    {kLevels[6], { 20,  20,  20,  20,  20,  20,  20,  20,  30,  30,  90,  90,  80,  90, 100, 100, 100, 100, 100}},
    {kLevels[7], {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,  80, 100, 100, 100, 100, 100, 100, 100}},
    {kQuad[0],   {128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  64,  96, 128, 128, 128, 128, 128}},
    {kQuad[1],   {128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  64,  72, 100, 128, 128, 128, 128, 128}},
    {kQuad[2],   {128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,  96, 112, 128, 128, 128, 128, 128}},
    {kQuad[3],   {128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 192,  96, 112, 128, 128, 128, 128, 128}},
    {kPair[0],   { 33,  32,  31,  30,  29,  28,  27,  26,  25,  24,  48,  32,  48,  46,  20,  20,  20,  20,  20}},
    {kPair[1],   { 28,  27,  26,  24,  22,  20,  18,  16,  15,  12,  28,  20,  54,  50,  20,  20,  20,  20,  20}},
    {kScale,     {256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 128, 128, 128, 128, 128, 128, 128, 128}},
  });
  // clang-format on

  const Selection spare = fill_spare_records(b, kRecords);
  b.set(spare[kPair], 16);  // Nominal.
}

// Three profiles: records 0 to 7, records 12 and 13, and the others up to 14.
void capture(Override& o) {
  const Selection low = kRecords.range(0, 7);
  o.set(low[kAxis], kSpreadAxis);
  o.set(low[kLevels], {200, 150, 100, 100, 100, 50, 50, 20});
  o.set(low[kPair], {34, 30});

  const Selection high = kRecords.range(8, 14);
  o.set(high[kAxis], kPackedAxis);
  o.set(kRecords.pick({8, 9, 10, 11, 14})[kLevels], {240, 200, 150, 100, 100, 100, 100, 100});
  o.set(kRecords.range(12, 13)[kLevels], {240, 200, 150, 100, 100, 200, 200, 200});
  o.set(high[kPair], {16, 14});
  o.set(high[kScale], 30);

  o.set(kRecords.range(0, 14)[kTriple], kUsualTriple);
  o.set(kRecords.range(0, 14)[kQuad], 128);
}

void video(Override& o) { o.set(kRecords.range(1, 16)[kSwitch], 1); }

void preview(Override& o) {
  o.start_from(video);
  // clang-format off
  o.table(kRecords.pick({5, 9, 10, 11, 12, 13, 14}), {
    // Record       5    9   10   11   12  13   14
    {kLevels[2], {  _, 150,   _,   _,   _,  _, 600}},
    {kLevels[3], {  _, 600,   _,   _,   _,  _, 600}},
    {kLevels[4], {760, 880, 400, 200, 910,  _, 600}},
    {kLevels[5], {600, 600, 420, 230, 980,  _, 600}},
    {kLevels[6], {150,  90, 130, 130,  12,  _, 200}},
    {kLevels[7], {150, 150, 130, 120, 130,  _, 200}},
    {kQuad[0],   {228, 180, 180, 160, 100,  _, 168}},
    {kQuad[1],   {228, 180, 180, 110, 100,  _, 168}},
    {kQuad[2],   {  _, 150, 150, 150,   _,  _, 168}},
    {kQuad[3],   {  _, 150, 150, 210,   _,  _, 168}},
    {kPair[0],   { 60,  35,  60,  60,  60,  6,   4}},
    {kPair[1],   { 60,  25,  40,  40,  65,  6,   4}},
  });
  // clang-format on
}

void macro_preview(Override& o) {
  o.start_from(preview);
  o.keep_base(kRecords[13][kPair]);
  o.set(kRecords[14][kPair], 40);
}

void standard_video_q360(Override& o) {
  o.set(kCount, kVideoRecordsInUse);
  fill_video_records(o, kRecords);
  set_ranges(o, kVideoKeyLadder);
  o.set(kRecords.range(1, 11)[kSwitch], 1);  // Record 11 too, although it lies beyond the count.
}

const Enter kEntry{Module{.number = 19,
                          .region = kRegion,
                          .base = base,
                          .blocks = {{"kCapture", capture},
                                     {"kMacroPreview", macro_preview},
                                     {"kPreview", preview},
                                     {"kStandardVideoQ360", standard_video_q360},
                                     {"kVideo", video}}}};

}  // namespace
}  // namespace pq::tuning::module19
