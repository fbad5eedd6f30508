// Modules 16 and 15, side by side: each a switch and a 3 x 3 matrix in units of 1/1024.
#include "tools/catalog.h"

namespace pq::tuning::module15_16 {
namespace {

constexpr Span kModule16 = between(3'104'912, 3'104'952);
constexpr Span kModule15 = between(3'104'952, 3'104'992);

// In either.
constexpr Field<int32_t> kSwitch{0};
constexpr Array<int32_t, 9> kMatrix{4};

void identity(Base& b, Span module) {
  b.set(module[kSwitch], 1);
  b.set(module[kMatrix], grid(3, 3, [](int row, int column) { return row == column ? 1024 : 0; }));
}

// clang-format off
void hdr_video(Override& o) {
  o.set(kModule15[kMatrix], {771, 203,   47,
                              46, 964,   13,
                              -1,  17, 1007});
}

void standard_video(Override& o) {
  o.set(kModule16[kMatrix], {1253, -229,    0,
                              -42, 1065,    0,
                              -20,  -80, 1123});
}
// clang-format on

const Enter kEntry{Module{.number = 15,
                          .region = kModule15,
                          .base = [](Base& b) { identity(b, kModule15); },
                          .blocks = {{"kHdrVideo", hdr_video}}},
                   Module{.number = 16,
                          .region = kModule16,
                          .base = [](Base& b) { identity(b, kModule16); },
                          .blocks = {{"kStandardVideo", standard_video}}}};

}  // namespace
}  // namespace pq::tuning::module15_16
