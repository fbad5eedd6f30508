// Module 4: eleven records, each for a range of one 16-bit key, and a few fields behind them.
#include "tools/catalog.h"
#include "tuning/key_ranges.h"

namespace pq::tuning::module4 {
namespace {

constexpr Span kRegion = between(108'664, 112'816);
constexpr Records kRecords{.first = kRegion.offset, .stride = 376, .count = 11};
constexpr Run<int32_t, 4> kSwitches{112'800};

// In a record, behind its range.
constexpr Run<int32_t, 90> kLevels{4};
constexpr Array<int32_t, 3> kTail{364};

void base(Base& b) {
  set_key_ranges(b, kRecords);
  b.set(kRecords.all()[kLevels], 128);  // Nominal.
  b.set(kRecords.range(0, 1)[kTail], {320, 200, 200});
  b.set(kRecords.range(2, 10)[kTail], {160, 120, 120});
  b.set(kSwitches, {1, 0, 1, 1});
}

void hdr(Override& o) { o.set(kRecords.range(0, 1)[kTail], {280, 160, 160}); }

// One tenth of the base.
void hdr_face(Override& o) {
  o.set(kRecords.range(0, 1)[kTail], {32, 20, 20});
  o.set(kRecords.range(2, 10)[kTail], {16, 12, 12});
}

void macro_capture(Override& o) {
  o.start_from(hdr_face);
  o.set(kRecords[0][kTail], {34, 24, 24});
  o.set(kRecords[2][kTail], {24, 18, 18});
}

void preview(Override& o) { o.set(kSwitches[3], 0); }

const Enter kEntry{Module{.number = 4,
                          .region = kRegion,
                          .base = base,
                          .blocks = {{"kHdr", hdr},
                                     {"kHdrFace", hdr_face},
                                     {"kMacroCapture", macro_capture},
                                     {"kPreview", preview}}}};

}  // namespace
}  // namespace pq::tuning::module4
