// Module 14: records of matrices, units of float grids and tables of integer grids. The whole
// structure stands a second time near the end of the image, where no scene overrides it.
#include <initializer_list>

#include "tools/catalog.h"

namespace pq::tuning::module14 {
namespace {

constexpr Span kRegion = between(224'800, 280'808);
constexpr int kSecondInstance = 3'205'144;

constexpr Run<int32_t, 4> kHead{kRegion.offset};
constexpr Field<int32_t> kFirstSwitch{224'836};
constexpr Field<int32_t> kSecondSwitch{224'848};

constexpr Records kRecords{.first = 229'140, .stride = 372, .count = 31};
constexpr Array<int32_t, 72> kMatrices{0};
constexpr Records kPairs{.first = 288, .stride = 4, .count = 4};
constexpr Run<uint16_t, 2> kPair{0};
constexpr Run<int32_t, 17> kLevels{304};

constexpr Field<int32_t> kBeforeTriples{265'624};
constexpr Records kTriples{.first = 265'636, .stride = 12, .count = 6};
constexpr Array<float, 3> kTriple{0};

constexpr int kSide = 16;
constexpr Records kUnits{.first = 265'708, .stride = 2'176, .count = 4};
constexpr Run<float, kSide> kFirstAxis{0};
constexpr Run<float, kSide> kSecondAxis{64};
constexpr Array<float, kSide * kSide> kFirstSurface{128};
constexpr Array<float, kSide * kSide> kSecondSurface{1'152};

// A table's grids have a row of ten for each of the nine values of its row axis.
constexpr Records kTables{.first = 274'412, .stride = 796, .count = 4};
constexpr Run<int32_t, 10> kColumnAxis{0};
constexpr Run<int32_t, 9> kRowAxis{40};
constexpr Run<int32_t, 90> kFirstGrid{76};
constexpr Run<int32_t, 90> kSecondGrid{436};

constexpr Run<float, 4> kTailFactors{279'468};
constexpr Run<int32_t, 4> kTailSwitches{279'492};
constexpr Run<int32_t, 45> kTailLevels{279'508};

// Three float32 and some zeros follow each instance.
constexpr Span kTrailer = between(kRegion.end(), 280'848);
constexpr Span kSecondTrailer = between(kSecondInstance + kRegion.size, 3'261'208);
constexpr Run<float, 3> kTrailerFactors{0};

// A record holds four times the same two 3 x 3 matrices, in units of 1/1024. A row of the first and
// the same row of the second add up to one.
Values matrices(const Values& first, const Values& second) {
  return tile(join({first, second}), 4);
}

// Gives each record's four pairs one value: a row for each component, a column for each record.
void set_pairs(Writer& w, const Selection& records, const Values& firsts, const Values& seconds) {
  w.table(records, {{kPairs.all()[kPair[0]], firsts}, {kPairs.all()[kPair[1]], seconds}});
}

// The twisted plane through four corners, to two decimals. Nominal, but for the top left corner
// and the extremes, -13.07 and 43.53.
Values surface(double top_left, double top_right, double bottom_left, double bottom_right) {
  const Values top = ramp(kSide, top_left, top_right);
  const Values bottom = ramp(kSide, bottom_left, bottom_right);
  const auto cell = [&](int row, int column) {
    return ramp(kSide, top[column], bottom[column])[row];
  };
  return rounded(grid(kSide, kSide, cell), 2);
}

// Consecutive rows of a table's grid that are equal.
struct Band {
  int rows;
  Values row;
};

Values bands(std::initializer_list<Band> list) {
  Values cells;
  for (const Band& band : list) cells = join({cells, tile(band.row, band.rows)});
  return cells;
}

void base_records(Base& b) {
  // Nominal in records 3 to 30.
  const Values none{repeat(0, 9)};
  b.set(kRecords.range(0, 9)[kMatrices],
        matrices({1477, -426, -27, -340, 1477, -113, 27, -932, 1929}, none));
  b.set(kRecords.range(10, 30)[kMatrices],
        matrices({1560, -490, -46, -320, 1430, -86, 18, -850, 1856}, none));

  // Nominal, but for records 0, 8 and 19.
  // clang-format off
  set_pairs(b, kRecords.range(0, 9),
    // 0    1    2    3    4    5     6     7    8    9
    {375, 424, 489, 534, 560, 785, 1018,    _, 724, 534},
    {693, 653, 560, 500, 480, 327,  243,    _, 290, 389});
  set_pairs(b, kRecords.range(10, 18),
    //10   11   12   13   14   15    16    17    18
    {400, 440, 505, 590, 770, 950, 1020, 1090, 1160},
    {680, 610, 515, 425, 300, 255,  240,  225,  210});
  set_pairs(b, kRecords.range(19, 25),
    //19   20   21   22   23    24    25
    {463, 500, 585, 635, 765, 1040, 1160},
    {656, 540, 425, 385, 305,  205,  185});
  set_pairs(b, kRecords.range(26, 30),
    //26   27   28   29   30
    {425, 480, 575, 725, 970},
    {620, 495, 420, 325, 270});
  // clang-format on
  b.set(kRecords[7][kPairs].range(0, 2)[kPair], {1125, 341});
  b.set(kRecords[7][kPairs][3][kPair], {1327, 331});
  b.set(kRecords.all()[kLevels], 128);  // Nominal.
}

void base_units(Base& b) {
  b.set(kTriples.pick({0, 2, 4})[kTriple], {0.4939, -0.4138, 0.3409});
  b.set(kTriples.pick({1, 3, 5})[kTriple], {-0.5198, -1.0325, 0.7713});

  b.set(kUnits.all()[{kFirstAxis, kSecondAxis}], steps(kSide, 0.125, 0.125));  // Nominal.
  // clang-format off
  b.set(kUnits[0][kFirstSurface],  surface( 4.71, 26.0,  -4.5, 14.0));
  b.set(kUnits[0][kSecondSurface], surface(-0.18,  8.0, -11.0, -1.5));
  b.set(kUnits[1][kFirstSurface],  surface( 5.38, 22.0,  -2.0, 12.5));
  b.set(kUnits[1][kSecondSurface], surface( 2.32,  6.8,  -4.3,  5.6));
  b.set(kUnits[2][kFirstSurface],  surface( 4.57, 30.0,  -3.5, 17.0));
  b.set(kUnits[2][kSecondSurface], surface( 0.29,  9.0,  -9.5, -0.5));
  b.set(kUnits[3][kFirstSurface],  surface( 6.73, 45.0,  -1.0, 24.0));
  b.set(kUnits[3][kSecondSurface], surface(-2.76,  6.2,  -6.0,  3.0));
  // clang-format on
}

// Nominal, but for the ends of the axes and the top row of table 0's first grid.
void base_tables(Base& b) {
  // clang-format off
  b.set(kTables[0][kColumnAxis], {3500, 4000, 4500, 5000, 5300, 5600, 6000, 6500, 7000, 7500});
  b.set(kTables[1][kColumnAxis], {2500, 3000, 3500, 4000, 4500, 5000, 6000, 7000, 8000, 9000});
  b.set(kTables[2][kColumnAxis], {2500, 2800, 3100, 3500, 4000, 4500, 5000, 5500, 6000, 6500});
  b.set(kTables[3][kColumnAxis], {2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500, 6000, 6500});

  b.set(kTables[0][kRowAxis], {   0,   10,  20,  30, 40, 50,  60,  80, 100});
  b.set(kTables[1][kRowAxis], {-150, -100, -75, -50,  0, 25,  50,  75, 100});
  b.set(kTables[2][kRowAxis], { -50,  -25,   0,  10, 20, 40,  60,  80, 100});
  b.set(kTables[3][kRowAxis], {-100,  -50,   0,  30, 60, 90, 120, 150, 180});

  b.set(kTables[0][kFirstGrid], bands({{3, {5800, 5400, 5700, 5790, 5850, 6000, 6200, 6400, 6500, 6600}},
                                       {3, {5800, 5450, 5700, 5790, 5850, 6050, 6200, 6400, 6500, 6600}},
                                       {3, {5800, 5500, 5750, 5820, 5880, 6050, 6200, 6400, 6500, 6600}}}));
  b.set(kTables[1][kFirstGrid], bands({{4, {5000, 5200, 5400, 5600, 5700, 5800, 6000, 6500, 6600, 6800}},
                                       {5, {5000, 5200, 5400, 5550, 5700, 5800, 6000, 6400, 6600, 6800}}}));
  b.set(kTables[2][kFirstGrid], bands({{3, {4900, 5000, 5200, 5400, 5500, 5600, 5800, 6000, 6200, 6500}},
                                       {6, {4900, 5000, 5200, 5400, 5500, 5600, 5800, 6050, 6200, 6500}}}));
  b.set(kTables[3][kFirstGrid], bands({{4, {4800, 5000, 5100, 5300, 5500, 5600, 5700, 5900, 6100, 6500}},
                                       {5, {4800, 5000, 5100, 5300, 5500, 5600, 5750, 5900, 6100, 6500}}}));

  b.set(kTables[0][kSecondGrid], bands({{9, {-10, -10, -10, -10,  -8,  -5,   0,   0,  0, 0}}}));
  b.set(kTables[1][kSecondGrid], bands({{4, {-20, -20, -15, -15, -10,  -8,  -5,   0,  0, 0}},
                                        {5, {-20, -20, -15, -15, -10,  -8,  -3,   0,  0, 0}}}));
  b.set(kTables[2][kSecondGrid], bands({{4, {-30, -28, -25, -20, -15, -12, -10, -10, -5, 0}},
                                        {5, {-30, -28, -25, -20, -15, -12, -10,  -6, -3, 0}}}));
  b.set(kTables[3][kSecondGrid], bands({{5, {-25, -22, -20, -15, -12, -10,  -5,   0,  0, 0}},
                                        {4, {-25, -22, -20, -15, -12,  -8,  -5,   0,  0, 0}}}));
  // clang-format on
}

void base(Base& b) {
  b.set(kHead, {1, 1, 0, 1});
  base_records(b);
  base_units(b);
  base_tables(b);
  b.set(kTailFactors, {0.5, 0.1, 0, 0});
  b.set(kTailLevels, 128);  // Nominal.
}

void variant_records(Override& o) {
  // Nominal.
  const Values second{24, -16, -8, -12, 20, -8, -6, -18, 24};
  o.set({kRecords.range(0, 6)[kMatrices], kRecords.range(10, 15)[kMatrices]},
        matrices({1520, -460, -36, -300, 1420, -96, 40, -880, 1864}, second));
  o.set({kRecords.range(19, 24)[kMatrices], kRecords.range(26, 30)[kMatrices]},
        matrices({1600, -520, -56, -280, 1380, -76, 32, -800, 1792}, second));
  o.copy(kRecords[9][kMatrices], o.base(kRecords[18][kMatrices]));

  // clang-format off
  set_pairs(o, kRecords.range(0, 6),
    // 0    1    2    3    4    5     6
    {460, 485, 551, 597, 568, 834, 1022},
    {768, 716, 610, 504, 523, 379,  322});
  set_pairs(o, kRecords.range(10, 15),
    //10   11   12   13   14   15
    {421, 430, 496, 574, 756, 930},
    {653, 592, 500, 411, 282, 248});
  set_pairs(o, kRecords.range(19, 24),
    //19   20   21   22   23    24
    {  _, 492, 577, 621, 748, 1026},
    {616, 515, 408, 373, 291,  192});
  set_pairs(o, kRecords.range(26, 30),
    //26   27   28   29   30
    {434, 471, 562, 710, 951},
    {597, 474, 404, 313, 261});
  // clang-format on
  o.start_from(kRecords[8][kPairs.span()], o.base(kRecords[7][kPairs.span()]));
  o.set(kRecords[9][kPairs][0][kPair], {518, 390});
  o.set(kRecords[9][kPairs].range(1, 3)[kPair], {749, 390});
}

void variant_units(Override& o) {
  o.set(kTriples.pick({0, 2, 4})[kTriple], {0.4176, -0.5157, 0.3782});
  o.set(kTriples.pick({1, 3, 5})[kTriple], {-0.6259, -1.1902, 0.8252});

  // clang-format off
  o.set(kUnits[0][kFirstSurface],  surface( 3.19, 24.0,   -6.0,  12.0));
  o.set(kUnits[0][kSecondSurface], surface(-1.95,  6.5,  -13.07, -3.0));
  o.set(kUnits[1][kFirstSurface],  surface( 1.15, 19.0,   -5.0,  10.0));
  o.set(kUnits[1][kSecondSurface], surface( 0.99,  9.4,   -4.2,   6.1));
  o.set(kUnits[2][kFirstSurface],  surface( 3.57, 28.5,   -5.0,  15.5));
  o.set(kUnits[2][kSecondSurface], surface(-1.71,  7.0,  -11.5,  -2.5));
  o.set(kUnits[3][kFirstSurface],  surface( 6.46, 43.53,  -2.0,  22.5));
  o.set(kUnits[3][kSecondSurface], surface(-2.46,  7.8,   -6.3,   3.5));
  // clang-format on
}

// Every row of a grid is the same. Table 2's first grid and the second grids of tables 1 to 3 are
// nominal.
void variant_tables(Override& o) {
  const auto set_rows = [&](Place cells, const Values& row) {
    o.set(cells, tile(row, kRowAxis.count));
  };
  // clang-format off
  set_rows(kTables[0][kFirstGrid], {5500, 5600, 5700, 5800, 5900, 6000, 6100, 6200, 6500, 6500});
  set_rows(kTables[1][kFirstGrid], {5200, 5400, 5500, 5600, 5700, 5800, 6200, 6500, 6600, 6800});
  set_rows(kTables[2][kFirstGrid], {5100, 5200, 5300, 5500, 5600, 5700, 5900, 6000, 6200, 6500});
  set_rows(kTables[3][kFirstGrid], {5000, 5200, 4900, 5400, 5500, 5600, 5700, 5800, 6000, 6500});

  set_rows(kTables[0][kSecondGrid], {-10, -10, -10, -10, -10,  -8,  -5,   0,  0, 0});
  set_rows(kTables[1][kSecondGrid], {-30, -28, -25, -20, -15, -10,  -5,   0,  0, 0});
  set_rows(kTables[2][kSecondGrid], {-40, -35, -30, -25, -20, -16, -12, -10, -5, 0});
  set_rows(kTables[3][kSecondGrid], {-35, -30, -25, -20, -15, -10,  -5,   0,  0, 0});
  // clang-format on
}

void variant(Override& o) {
  o.set({kFirstSwitch, kSecondSwitch}, 1);
  variant_records(o);
  o.set(kBeforeTriples, -5);
  variant_units(o);
  variant_tables(o);
  o.set(kTailFactors, {0.7, 0.2, _, 0.2});
  o.set(kTailSwitches, 1);
}

Stretch trailer(Span region) {
  return {region, [region](Base& b) { b.set(region[kTrailerFactors], {-0.08, 0.35, 0.2}); }};
}

const Enter kEntry{
    Module{.number = 14, .region = kRegion, .base = base, .blocks = {{"kVariant", variant}}},
    SecondInstance{.original = kRegion, .offset = kSecondInstance}, trailer(kTrailer),
    trailer(kSecondTrailer)};

}  // namespace
}  // namespace pq::tuning::module14
