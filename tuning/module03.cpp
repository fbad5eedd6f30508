// Module 3: the style of a preview scene, and three groups of coefficients.
//
// Between its anchors each group is nominal. So is the place of a group's lowest and highest
// anchor, except in the second group of the smooth style.
#include "tools/catalog.h"

namespace pq::tuning::module3 {
namespace {

constexpr Span kRegion = between(3'017'816, 3'018'280);
constexpr Field<int32_t> kStyle{kRegion.offset};
// The first two groups have room for eight more coefficients each, which stay zero.
constexpr Run<int32_t, 24> kFirstGroup{3'017'820};
constexpr Run<int32_t, 24> kSecondGroup{3'017'948};
constexpr Array<int32_t, 26> kThirdGroupFront{3'018'076};
constexpr Run<int32_t, 25> kThirdGroupBack{3'018'180};

constexpr int kPlainStyle = 0;
constexpr int kVividStyle = 1;
constexpr int kSmoothStyle = 2;

// A refusal of the anchors names the caller's line, where they are given.
Values through(const std::vector<Anchor>& anchors, Line line = {}) {
  return rounded(curve(anchors, line));
}

void set_third_group(Writer& w, const Values& group) {
  const int front = kThirdGroupFront.count;
  w.set(kThirdGroupFront, series(front, [&](int i) { return group.at(i); }));
  w.set(kThirdGroupBack, series(kThirdGroupBack.count, [&](int i) { return group.at(front + i); }));
}

void base(Base& b) {
  b.set(kStyle, kPlainStyle);
  // Also nominal: the last anchor of each group, and the first of the second and third.
  b.set(kFirstGroup,
        through({{0, 1166}, {1, 1556}, {2, -1484}, {5, -2053}, {14, 2437}, {23, 400}}));
  b.set(kSecondGroup, through({{0, -600}, {7, 1487}, {14, -1444}, {22, 0}, {23, 200}}));
  set_third_group(b, through({{0, -300}, {12, -1273}, {32, 1157}, {50, -300}}));
}

void smooth(Override& o) {
  o.set(kStyle, kSmoothStyle);
  o.set(kFirstGroup,
        through({{0, -779}, {1, -2505}, {2, -1534}, {6, -2709}, {15, 2285}, {23, 634}}));
  o.set(kSecondGroup,
        through({{0, -1321}, {1, -1904}, {2, 1163}, {8, 2609}, {11, -2969}, {23, -472}}));
  set_third_group(o,
                  through({{0, -207}, {1, 631}, {2, -864}, {12, -1537}, {32, 2320}, {50, -504}}));
}

void vivid(Override& o) { o.set(kStyle, kVividStyle); }

const Enter kEntry{Module{.number = 3,
                          .region = kRegion,
                          .base = base,
                          .blocks = {{"kSmooth", smooth}, {"kVivid", vivid}}}};

}  // namespace
}  // namespace pq::tuning::module3
