// Modules 47, 30, 48, 31 and 46, in image order: five instances of one record. It holds three equal
// curves of 14-bit values, a fourth that serves as their axis, and a few fields.
#include "tools/catalog.h"

namespace pq::tuning::module30_31_46_47_48 {
namespace {

constexpr Records kModules{.first = 547'592, .stride = 4'220, .count = 5};
constexpr Span kModule47 = kModules[0];
constexpr Span kModule30 = kModules[1];
constexpr Span kModule48 = kModules[2];
constexpr Span kModule31 = kModules[3];
constexpr Span kModule46 = kModules[4];

// In a module.
constexpr Records kCurves{.first = 0, .stride = 1'024, .count = 4};
constexpr Run<int32_t, 22> kLeadingFields{4'096};
constexpr Field<int32_t> kSwitch{4'184};
constexpr Run<int32_t, 8> kTrailingFields{4'188};
constexpr int kAxis = 3;  // Among kCurves.

// In a curve.
constexpr Run<int32_t, 253> kPoints{0};
constexpr Run<int32_t, 2> kTopPoints{1'012};
constexpr Field<int32_t> kClosingWord{1'020};

// A curve that is fixed at its first and last points and at a few anchors. Between those it is
// nominal. A refusal of the anchors names the caller's line, where they are given.
Values pinned_curve(const Values& first, const std::vector<Anchor>& middle, const Values& last,
                    Line line = {}) {
  std::vector<Anchor> anchors;
  const auto pin = [&](int index, const Values& values) {
    for (double value : values) anchors.push_back({index++, value});
  };
  pin(0, first);
  anchors.insert(anchors.end(), middle.begin(), middle.end());
  pin(kPoints.count - static_cast<int>(last.size()), last);
  return rounded(curve(anchors, line));
}

// Modules 47 and 48 have a curve that starts steeply, the others one that ends steeply. The anchors
// of these two are nominal.
Values steep_start() {
  return pinned_curve(
      {400, 802, 1120, 1380},
      {{8, 2260}, {16, 3220}, {32, 4620}, {64, 6560}, {128, 10520}, {176, 15020}, {200, 15640}},
      {16368});
}

Values steep_end() {
  return pinned_curve({2, 4, 7, 9},
                      {{32, 84}, {64, 220}, {128, 1500}, {160, 6000}, {184, 11500}, {192, 12160}},
                      {16310});
}

// The anchors at 176 and 188 are nominal: they ease the curve into its closing steps of 16. So is
// the point at which those begin.
Values video_steep_start() {
  return pinned_curve(
      {139, 283, 427, 571, 715, 859, 1003, 1147, 1291, 1437, 1571, 1699, 1821, 1938, 2051, 2159,
       2264},
      {{32, 3618}, {64, 5489}, {128, 9512}, {176, 14600}, {188, 15290}, {192, 15383}},
      steps(49, 15599, 16));
}

// The anchors at 160, 184 and 238 are nominal; the last eases the curve into its closing steps of
// about 64, so that they begin with steps of 62.
Values video_steep_end() {
  return pinned_curve(
      {6, 14, 21, 28, 35, 42, 49, 56, 63, 70, 78, 85, 92, 99, 106, 113, 120},
      {{32, 234}, {64, 504}, {128, 2216}, {160, 7400}, {184, 12150}, {192, 12727}, {238, 15443}},
      {15874, 15937, 16001, 16064, 16127, 16191, 16255, 16319});
}

// From 31 to 16351, finest at both ends. How often each step is taken is nominal.
Values axis() {
  const Values gaps{repeat(32, 64),  repeat(64, 75), repeat(128, 14),
                    repeat(256, 4),  repeat(512, 2), repeat(256, 4),
                    repeat(128, 13), repeat(64, 16), repeat(32, 60)};
  Values points{31};
  for (double gap : gaps) points.push_back(points.back() + gap);
  return points;
}

Selection three_curves(Span module) { return module[kCurves].range(0, kAxis - 1); }

void record(Base& b, Span module, const Values& points, int switch_value) {
  b.set(three_curves(module)[kPoints], points);
  b.set(module[kCurves][kAxis][kPoints], axis());
  b.set(module[kCurves].all()[kTopPoints], {16382, 16383});
  b.set(module[kCurves][kAxis][kClosingWord], 5);
  b.set(module[kLeadingFields], join({steps(11, 0, 1024), {repeat(1024, 11)}}));  // Nominal.
  b.set(module[kSwitch], switch_value);
  b.set(module[kTrailingFields], tile({0, 16383}, 4));  // Nominal.
}

void base47(Base& b) { record(b, kModule47, steep_start(), 0); }
void base30(Base& b) { record(b, kModule30, steep_end(), 0); }
void base48(Base& b) { record(b, kModule48, steep_start(), 0); }
void base31(Base& b) { record(b, kModule31, steep_end(), 1); }
void base46(Base& b) { record(b, kModule46, steep_end(), 1); }  // The choice of curve is nominal.

void video47(Override& o) { o.set(three_curves(kModule47)[kPoints], video_steep_start()); }
void video30(Override& o) { o.set(three_curves(kModule30)[kPoints], video_steep_end()); }
void standard_video48(Override& o) { o.set(three_curves(kModule48)[kPoints], video_steep_start()); }
void standard_video31(Override& o) { o.set(three_curves(kModule31)[kPoints], video_steep_end()); }
void hdr_video31(Override& o) { o.set(kModule31[kSwitch], 0); }
void hdr_video46(Override& o) { o.set(kModule46[kSwitch], 0); }

const Enter kEntry{
    Module{.number = 47, .region = kModule47, .base = base47, .blocks = {{"kVideo", video47}}},
    Module{.number = 30, .region = kModule30, .base = base30, .blocks = {{"kVideo", video30}}},
    Module{.number = 48,
           .region = kModule48,
           .base = base48,
           .blocks = {{"kStandardVideo", standard_video48}}},
    Module{.number = 31,
           .region = kModule31,
           .base = base31,
           .blocks = {{"kStandardVideo", standard_video31}, {"kHdrVideo", hdr_video31}}},
    Module{
        .number = 46, .region = kModule46, .base = base46, .blocks = {{"kHdrVideo", hdr_video46}}}};

}  // namespace
}  // namespace pq::tuning::module30_31_46_47_48
