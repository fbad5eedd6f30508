// Modules 26 and 27: each a table of ten records, followed by a bank of curves. The records differ;
// the banks are the same but for one field and their trailers.
#include "tools/catalog.h"

namespace pq::tuning {
namespace {
namespace bank {

constexpr int kSize = 11'792;

// In a bank.
constexpr Field<int32_t> kMode{0};
constexpr Run<int32_t, 6> kHead{4};
constexpr Records kRecords{.first = 28, .stride = 404, .count = 10};
constexpr Run<int32_t, 2> kPair{4'068};
constexpr Run<int32_t, 9> kWeights{4'076};
constexpr Records kLongCurves{.first = 4'112, .stride = 512, .count = 15};

// In a record.
constexpr Run<int32_t, 2> kGains{0};
constexpr Records kShortCurves{.first = 8, .stride = 132, .count = 3};

// In a curve.
constexpr Run<int32_t, 33> kShortPoints{0};
constexpr Run<int32_t, 128> kLongPoints{0};

// From 0 to 1023, through `quarter` a quarter of the way along.
Values rising(const Place& points, int quarter) {
  return rounded(curve({{0, 0}, {points.count / 4, 1.0 * quarter}, {points.count - 1, 1023}}));
}

// All but the pair is nominal, and so is the division into fields and curves.
void base(Base& b, Span bank, int mode) {
  b.set(bank[kMode], mode);
  b.set(bank[kHead], {1, 10, 64, 128, 256, 1023});
  for (int r = 0; r < kRecords.count; ++r) {
    const Span record = bank[kRecords][r];
    b.set(record[kGains], {128 + 8 * r, 128});
    b.set(record[kShortCurves].all()[kShortPoints], rising(kShortPoints, 256 + 12 * r));
  }
  b.set(bank[kPair], {50, 42});
  b.set(bank[kWeights], steps(kWeights.count, 128, -8));
  for (int c = 0; c < kLongCurves.count; ++c) {
    b.set(bank[kLongCurves][c][kLongPoints], rising(kLongPoints, 256 + 10 * c));
  }
}

}  // namespace bank
}  // namespace

namespace module26 {
namespace {

constexpr Span kRegion = between(497'600, 512'984);
constexpr Records kRecords{.first = kRegion.offset, .stride = 244, .count = 10};
constexpr Span kBank{kRecords.span().end(), bank::kSize};
constexpr Run<int32_t, 24> kTrailer{kBank.end()};

// In a record.
constexpr Run<int32_t, 2> kLimits{0};
constexpr Run<int32_t, 2> kLevels{8};
constexpr Run<int32_t, 2> kGains{16};
constexpr Array<int32_t, 17> kCurveA{24};
constexpr Array<int32_t, 17> kCurveB{92};
constexpr Run<int32_t, 4> kKnees{160};
constexpr Run<int32_t, 17> kCurveC{176};

constexpr Place curve_a(int record) { return kRecords[record][kCurveA]; }
constexpr Place curve_b(int record) { return kRecords[record][kCurveB]; }

void base(Base& b) {
  // clang-format off
  b.table(kRecords.all(), {
    // Record      0   1   2   3   4   5   6   7   8   9
    {kLimits,    255},
    {kLevels[0], {36, 36, 36, 38, 38, 40, 40, 42, 42, 42}},  // Nominal from record 1 on.
    {kLevels[1], {49, 49, 49, 50, 50, 52, 52, 54, 54, 54}},  // Nominal from record 1 on.
    {kGains,     100},
    {kCurveC,    100},                                       // Nominal.
  });

  // Entry             0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16     nominal entries
  b.set(curve_a(0), {100, 102, 104, 106, 110, 114, 115, 115, 115, 115, 115, 114, 110, 106, 102, 100, 100});  // 0 to 14
  b.set(curve_a(1), {100, 102, 104, 108, 112, 117, 118, 118, 118, 118, 118, 117, 112, 108, 104, 100, 100});  // 0 to 14
  b.set(curve_a(2), {100, 102, 106, 110, 115, 120, 122, 122, 122, 122, 122, 120, 115, 110, 106, 102, 102});  // all
  b.set(curve_a(3), {100, 102, 106, 110, 117, 125, 125, 125, 125, 125, 125, 125, 117, 112, 106, 102, 102});
  b.set(curve_a(4), {135, 135, 135, 135, 134, 132, 130, 128, 125, 122, 118, 115, 110, 105, 100, 100, 100});  // 1 to 5, 7 to 13
  b.set(curve_a(5), {200, 200, 200, 200, 200, 200, 198, 195, 190, 185, 180, 165, 145, 120, 100, 100, 100});  // 5 to 9, 11, 12
  b.set(curve_a(6), {150, 150, 150, 150, 150, 148, 145, 140, 135, 130, 125, 120, 115, 110, 105, 100, 100});
  b.set(curve_a(7), {120, 120, 130, 140, 150, 150, 150, 150, 150, 148, 145, 142, 138, 134, 130, 120, 120});
  b.set(curve_a(8), {200, 200, 200, 200, 200, 200, 200, 180, 180, 180, 180, 150, 150, 150, 120, 100, 100});
  b.set(curve_a(9), b.current(curve_a(8)));                                                                  // all

  b.set(curve_b(0), {100, 102, 104, 106, 110, 114, 115, 115, 115, 115, 115, 114, 110, 106, 102, 100, 100});  // all
  b.set(curve_b(1), {100, 102, 104, 108, 112, 117, 118, 118, 118, 118, 118, 117, 112, 108, 104, 100, 100});  // all
  b.set(curve_b(2), {100, 102, 106, 110, 115, 120, 122, 122, 122, 122, 122, 120, 115, 110, 106, 102, 102});  // all
  b.set(curve_b(3), {100, 102, 106, 110, 117, 125, 125, 125, 125, 125, 125, 125, 117, 112, 106, 102, 102});  // 1 to 4
  b.set(curve_b(4), {105, 108, 112, 116, 120, 125, 130, 135, 135, 135, 135, 135, 135, 135, 135, 135, 135});  // 1 to 5
  b.set(curve_b(5), {100, 104, 108, 113, 118, 122, 126, 130, 135, 140, 145, 148, 150, 130, 120, 110, 100});  // 1 to 7
  b.set(curve_b(6), {130, 130, 130, 134, 138, 142, 145, 148, 150, 150, 150, 150, 150, 150, 200, 200, 200});
  b.set(curve_b(7), {130, 130, 130, 134, 138, 142, 145, 148, 150, 150, 150, 150, 150, 150, 200, 200, 200});
  b.set(curve_b(8), {120, 120, 120, 130, 130, 130, 140, 140, 140, 150, 150, 150, 150, 150, 200, 200, 200});
  b.set(curve_b(9), b.current(curve_b(8)));                                                                  // all
  // clang-format on
  b.set(kRecords.range(0, 8)[kKnees], {0, 2, 98, 100});

  bank::base(b, kBank, 1);
  b.set(kTrailer, tile({16, 64, 128}, 8));  // Nominal.
}

// clang-format off
void video(Override& o) {
  // Entry             0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16
  o.set(curve_a(3), {  _,   _,   _,   _,   _,   _,   _, 130, 145, 145, 135, 130, 120,   _,   _,   _,   _});
  o.set(curve_a(4), {125, 125, 125, 125, 125, 125,   _, 135, 145, 145, 145, 135, 125, 115,   _,   _,   _});
  o.set(curve_a(5), {  _,   _,   _,   _,   _, 190, 180, 170, 160, 150, 150, 140, 130,   _, 110,   _,   _});
  o.set(kRecords.range(6, 8)[kCurveA],
                    {200, 200, 180, 170, 160, 150, 140, 130, 120, 110, 100, 100, 100, 100, 100, 100, 100});

  o.set(curve_b(3), {  _, 110, 115, 120, 120,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _});
  o.set(curve_b(4), {  _, 110, 118, 125, 125, 130,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _});
  o.set(curve_b(5), {  _, 110, 125, 130, 130, 130, 135, 135,   _,   _,   _,   _,   _,   _,   _,   _,   _});
  o.set(curve_b(6), {100, 110, 125, 130, 135, 140,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _});
  o.set(curve_b(7), {100, 115, 125, 135, 145, 145,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _,   _});
  o.set(curve_b(8), {100, 115, 125, 135, 145, 145, 145, 145, 145,   _,   _,   _,   _,   _,   _,   _,   _});
}

// Capture and preview differ from video in records 4 and 5 only.
void photo(Override& o) {
  o.start_from(video);
  // Entry             0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16
  o.set(curve_a(4), o.current(curve_a(3)));
  o.set(curve_a(5), {160, 160, 160, 160, 160, 150, 150, 150, 150, 140, 140, 140, 130, 120, 110, 100, 100});
  o.set(kRecords.range(4, 5)[kCurveB],
                    {130, 130, 138, 135, 135, 140, 140, 145, 145, 140, 140, 150, 150, 150, 150, 150, 150});
}

void portrait_video(Override& o) {
  // Entry             0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16
  o.set(curve_a(5), {  _,   _,   _,   _,   _,   _,   _,   _,   _,   _, 120,   _,   _,   _,   _,   _,   _});
  o.set(curve_a(6), {  _,   _,   _,   _,   _, 145,   _, 135, 125, 115, 110, 110, 110, 105,   _,   _,   _});
  o.set(curve_a(7), {  _,   _,   _,   _,   _,   _,   _,   _, 140, 130, 120, 115, 110, 110, 105, 105, 105});
  o.set(curve_a(8), {  _,   _,   _,   _,   _,   _,   _,   _, 150, 130, 120, 120, 110, 110, 110,   _,   _});

  o.set(curve_b(6), {100, 100, 100, 100, 115, 130, 140, 140, 140, 140, 140,   _,   _,   _,   _,   _,   _});
  o.set(curve_b(7), {100, 100, 100, 100, 115, 130, 140, 140, 140, 140, 140, 140, 140,   _,   _,   _,   _});
  o.set(curve_b(8), {100, 100, 100, 100, 113, 126, 130, 135, 135, 140, 140, 140, 140,   _,   _,   _,   _});
}
// clang-format on

void vivid_video(Override& o) {
  o.set(kRecords.range(0, 6)[kCurveA],
        {251, 252, 291, 317, 327, 333, 335, 376, 342, 322, 304, 286, 150, repeat(100, 4)});
  o.set(kRecords.range(7, 9)[kCurveA], 125);
  o.set(kRecords.all()[kCurveB], {repeat(135, 4), repeat(145, 13)});
  o.set(kBank[bank::kPair], {57, 45});
}

const Enter kEntry{Module{.number = 26,
                          .region = kRegion,
                          .base = base,
                          .blocks = {{"kPhoto", photo},
                                     {"kVideo", video},
                                     {"kPortraitVideo", portrait_video},
                                     {"kVividVideo", vivid_video}}}};

}  // namespace
}  // namespace module26

namespace module27 {
namespace {

constexpr Span kRegion = between(512'984, 547'592);
constexpr Records kRecords{.first = kRegion.offset, .stride = 2'172, .count = 10};
constexpr Span kBank{534'708, bank::kSize};
constexpr Run<int32_t, 9> kTrailer{kBank.end()};

// In a record.
constexpr Run<int32_t, 2> kHead{0};
constexpr Run<int32_t, 256> kAxis{8};
constexpr Run<int32_t, 256> kCurve{1'032};
constexpr Run<int32_t, 23> kWeights{2'056};
constexpr Run<int32_t, 2> kRange{2'148};
constexpr Run<int32_t, 3> kTail{2'160};

void base(Base& b) {
  b.set(kRecords.all()[kHead], {64, 80});                  // Nominal.
  b.set(kRecords.all()[kAxis], steps(kAxis.count, 0, 4));  // Its place and length are nominal.
  for (int r = 0; r < kRecords.count; ++r) {
    b.set(kRecords[r][kCurve], bank::rising(kCurve, 280 + 10 * r));  // Nominal.
  }
  b.set(kRecords.all()[kWeights], 128);  // Nominal.
  b.set(kRecords.all()[kTail], {0, 1024, 256});

  bank::base(b, kBank, 2);
  b.set(kTrailer, tile({32, 96, 192}, 3));  // Nominal.
}

void hdr_video(Override& o) { o.set(kRecords.all()[kRange], {128, 65535}); }

const Enter kEntry{
    Module{.number = 27, .region = kRegion, .base = base, .blocks = {{"kHdrVideo", hdr_video}}}};

}  // namespace
}  // namespace module27
}  // namespace pq::tuning
