// The tuning compiler, on a small module of its own.
#include "tools/compiler.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/emit.h"

namespace pq::tuning {
namespace {

using Block = std::function<void(Override&)>;

// 64 bytes, the end excluded: exactly the two records of 32 below.
constexpr Span kRegion = between(1'000, 1'064);
constexpr Records kRecords{.first = 1'000, .stride = 32, .count = 2};
// Offsets count from the start of a record. The array takes bytes 0 to 11 and the run 12 to 19, so
// 20 to 31 stay undeclared.
constexpr Array<int32_t, 3> kArray{0};
constexpr Run<int16_t, 4> kRun{12};

// The order matters: record 1 copies record 0 as it stands at that moment, then gets an array of
// its own. The table gives one value per record, which fills the whole run: 7 in record 0 and -8
// in record 1.
void base(Base& b) {
  b.set(kRecords[0][kArray], {1, 2, 3});
  b.start_from(kRecords[1], b.current(kRecords[0]));
  b.set(kRecords[1][words(0, 3)], {4, 5, 6});
  b.table(kRecords.all(), {{kRun, {7, -8}}});
}

// One module, 9, whose only block is the one under test. Stretches and second instances start out
// empty; the cases that need them add them.
Catalog with(const Block& block) { return {{{9, kRegion, base, {{"kTest", block}}}}, {}, {}}; }

// A catalog that is wrongly accepted yields "no error", so the caller's comparison fails and shows
// it.
std::string error_of(const Catalog& catalog) {
  try {
    compile(catalog);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "no error";
}

// Differs from the base {1, 2, 3} in every element. It has a name because start_from takes it too.
void whole_array(Override& o) { o.set(kRecords[0][kArray], 9); }

TEST(TuningCompiler, TurnsValuesIntoTheFewestWrites) {
  // "offset+size" for a store, with "/bound" for a copy.
  const std::pair<Block, const char*> kCases[] = {
      {[](Override& o) {
         // Equal to the base, so nothing is left to write.
         o.set(kRecords[0][kArray], {1, 2, 3});
       },
       ""},
      {[](Override& o) {
         // The placeholder skips the middle element, which leaves two stores of 4 bytes with a gap
         // between them.
         o.set(kRecords[0][kArray], {9, _, 9});
       },
       "1000+4 1008+4 "},
      {[](Override& o) {
         // Element 2 ends at 1012, where the run begins, so an int32 and an int16 join into one
         // store of 6 bytes.
         o.set({kRecords[0][kArray[2]], kRecords[0][kRun[0]]}, 9);
       },
       "1008+6 "},
      {[](Override& o) { o.set(kRecords[0][kRun], 9); }, "1012+8 "},
      {whole_array, "1000+12/12 "},
      {[](Override& o) {
         // A copy covers the whole array, although 1 and 2 already equal the base.
         o.copy(kRecords[0][kArray], {1, 2, 9});
       },
       "1000+12/12 "},
      {[](Override& o) { o.copy_front(kRecords[0][kArray], 9); }, "1000+4/12 "},
      {[](Override& o) { o.store(kRecords[0][kRun[1]], 7); }, "1014+2 "},
      {[](Override& o) { o.start_from(kRecords[1], o.base(kRecords[0])); }, "1032+12/12 1044+8 "},
      {[](Override& o) {
         // The block first takes over all of whole_array, then gives up element 0. The 8 bytes
         // left from 1004 become a plain store, without a bound.
         o.start_from(whole_array);
         o.keep_base(kRecords[0][kArray[0]]);
       },
       "1004+8 "},
  };
  for (const auto& [block, expected] : kCases) {
    const Compiled compiled = compile(with(block));
    std::ostringstream writes;
    for (const auto& [offset, bytes, bound] : compiled.blocks.at(0).writes) {
      writes << offset << '+' << bytes.size();
      if (bound != 0) writes << '/' << bound;
      writes << ' ';
    }
    EXPECT_EQ(writes.str(), expected);
  }
}

// Each fault starts with the offset that the message must name. It is an offset in the image,
// except for "no such element": there the index fails within the record, and element 3 of an int32
// array is at byte 12.
TEST(TuningCompiler, RefusesABadBlockNamingModuleBlockAndOffset) {
  const std::pair<Block, std::string> kCases[] = {
      {[](Override& o) { o.set(words(1'060, 2), 1); }, "1060: outside the region"},
      {[](Override& o) { o.set(word(996), 1); }, "996: outside the region"},
      {[](Override& o) { o.set(kRecords[0][word(32)], 1); }, "1032: outside its record"},
      {[](Override& o) { o.set(kRecords[2][kArray], 1); }, "1064: no such record"},
      {[](Override& o) { o.set(word(1'022), 1); }, "1022: misaligned"},
      {[](Override& o) {
         // The word covers 1020 to 1023, so the two fields share their last byte.
         o.set({word(1'020), Field<uint8_t>{1'023}}, 1);
       },
       "1023: written twice"},
      {[](Override& o) {
         // start_from has to come before the block's own values: whole_array covers 1000 to 1011
         // and would overwrite the word already set at 1004.
         o.set(word(1'004), 1);
         o.start_from(whole_array);
       },
       "1004: written twice"},
      {[](Override& o) {
         // The same rule for a record: record 1 starts at 1032, so its word at 4 is 1036.
         o.set(kRecords[1][word(4)], 1);
         o.start_from(kRecords[1], o.base(kRecords[0]));
       },
       "1036: written twice"},
      {[](Override& o) { o.start_from(kRecords[1], o.base(between(1'000, 1'016))); },
       "1032: a record of 32 bytes started from one of 16"},
      {[](Override& o) { o.start_from(between(1'032, 1'048), o.base(kRecords[0])); },
       "1032: a record of 16 bytes started from one of 32"},
      {[](Override& o) { o.set(kRecords[1][Array<float, 3>{0}], 1); },
       "1032: declared as two different arrays, int32[3] and float32[3]"},
      {[](Override& o) { o.set(kRecords[0][Array<int32_t, 2>{0}], 1); },
       "1000: declared as two different arrays, int32[3] and int32[2]"},
      {[](Override& o) { o.set(kRecords[0][Array<int16_t, 3>{0}], 1); },
       "1000: declared as two different arrays, int32[3] and int16[3]"},
      {[](Override& o) { o.set(kRecords.range(1, 0)[kArray], 1); }, "1032: an empty range"},
      {[](Override& o) { o.keep_base(word(996)); }, "996: outside the region"},
      {[](Override& o) { o.set(Field<uint8_t>{1'020}, 256); }, "1020: 256 does not fit uint8"},
      {[](Override& o) { o.set(Field<uint16_t>{1'020}, -1); }, "1020: -1 does not fit uint16"},
      {[](Override& o) { o.set(Field<int16_t>{1'020}, 32'768); }, "1020: 32768 does not fit int16"},
      {[](Override& o) { o.set(word(1'020), 0.5); }, "1020: 0.5 does not fit int32"},
      {[](Override& o) { o.set(Field<int16_t>{1'020}, 1'234'567); },
       "1020: 1234567 does not fit int16"},
      {[](Override& o) { o.set(Field<uint64_t>{1'016}, 0x1p64); },
       "1016: 18446744073709551616 does not fit uint64"},
      {[](Override& o) { o.set(word(1'020), 0.1 + 0.2); },
       "1020: 0.30000000000000004 does not fit int32"},
      {[](Override& o) { o.set(Field<float>{1'020}, 1e39); }, "1020: 1e+39 does not fit float32"},
      {[](Override& o) { o.set(Field<float>{1'020}, -1e39); }, "1020: -1e+39 does not fit float32"},
      {[](Override& o) { o.set(Field<float>{1'020}, 1e-50); }, "1020: 1e-50 does not fit float32"},
      {[](Override& o) {
         // Values taken over by start_from may be replaced, so this gets past the check for double
         // writes and fails because both copies start at 1000.
         o.start_from([](Override& whole) { whole.copy(kRecords[0][kArray], {1, 2, 9}); });
         o.copy_front(kRecords[0][kArray], 7);
       },
       "1000: two copies overlap"},
      {[](Override& o) { o.set(kRecords[0][kArray[3]], 1); }, "12: no such element"},
      {[](Override& o) {
         o.set(kRecords[0][kArray], {1, 2});
       },
       "1000: 2 values given for 3"},
      {[](Override& o) {
         // A table row needs one value for each record, and there are two records.
         o.table(kRecords.all(), {{kRun, {1, 2, 3}}});
       },
       "1012: 3 values given"},
  };
  for (const auto& [block, fault] : kCases) {
    const std::string expected = "module 9, block kTest, offset " + fault;
    const std::string error = error_of(with(block));
    // Only the front is compared, because the message goes on to name the source file, which the
    // next check looks for.
    EXPECT_EQ(error.substr(0, expected.size()), expected);
    EXPECT_NE(error.find("compiler_test.cpp:"), std::string::npos) << error;
  }
}

TEST(TuningCompiler, RefusesRegionsThatOverlapOrLeaveTheImage) {
  const std::pair<std::function<void(Catalog&)>, std::string> kCases[] = {
      {[](Catalog& c) {
         // Shares the module's last four bytes, 1060 to 1063.
         c.stretches = {{between(1'060, 1'100), [](Base&) {}}};
       },
       "the stretch at 1060, offset 1060: overlaps module 9"},
      {[](Catalog& c) {
         // The 64 bytes of the region would end at 3744764, past the end of the image.
         c.second_instances = {{kRegion, 3'744'700}};
       },
       "the second instance at 3744700, offset 3744700: outside the image"},
      // Bytes that nothing describes may be copied too, but not onto themselves.
      {[](Catalog& c) {
         // The copy would fill 1990 to 2053 and so run into its source, which begins at 2000.
         c.second_instances = {{between(2'000, 2'064), 1'990}};
       },
       "the second instance at 1990, offset 1990: overlaps its original"},
      // The image's last four bytes are padding, which no module holds.
      {[](Catalog& c) {
         // The region's fifth and last byte, 3744756, is the one that falls into the padding.
         c.modules.push_back({10, between(3'744'752, 3'744'757), [](Base&) {}, {}});
       },
       "module 10, base, offset 3744752: outside the image"},
      {[](Catalog& c) {
         // The regions do not touch; the repeated number alone is refused.
         c.modules.push_back({9, between(2'000, 2'004), [](Base&) {}, {}});
       },
       "module 9 is entered twice, at "},
  };
  for (const auto& [change, fault] : kCases) {
    // whole_array compiles without error, so a refusal can only come from the change.
    Catalog catalog = with(whole_array);
    change(catalog);
    const std::string error = error_of(catalog);
    EXPECT_EQ(error.substr(0, fault.size()), fault);
    EXPECT_NE(error.find("compiler_test.cpp:"), std::string::npos) << error;
  }
}

// An incremental build sees a new value only if the compiler replaces every file that differs.
TEST(TuningCompiler, ReplacesAStaleSourceAndLeavesTheOthersUntouched) {
  const Compiled compiled = compile(with(whole_array));
  const std::map<std::string, std::string> kSources = {
      {"base_image.cpp", base_image_source(compiled)},
      {"tuning_blocks.h", blocks_header(compiled)},
      {"tuning_blocks.cpp", blocks_source(compiled)},
  };
  // The process id keeps test runs that go on at the same time out of each other's files.
  const auto directory =
      std::filesystem::path(testing::TempDir()) / ("pq_compiler_test." + std::to_string(getpid()));
  const auto text_of = [&](const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(directory / name, std::ios::binary).rdbuf();
    return text.str();
  };
  // Far enough back that a rewrite shows even where file times are coarse.
  const auto an_hour_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const auto& [stale, text] : kSources) {
    // Brings all three files up to date, so that afterwards only the one spoiled below differs.
    write_sources(compiled, directory);
    // Of the same size, as a changed value leaves it.
    std::string old = text;
    // Flipping one bit keeps the length, so a check of sizes alone would miss the change.
    old[old.size() / 2] ^= 1;
    std::ofstream(directory / stale, std::ios::binary) << old;
    std::map<std::string, std::filesystem::file_time_type> times;
    for (const auto& source : kSources) {
      std::filesystem::last_write_time(directory / source.first, an_hour_ago);
      // The time is read back rather than assumed, as the file system may round what it was given.
      times[source.first] = std::filesystem::last_write_time(directory / source.first);
    }

    write_sources(compiled, directory);
    for (const auto& [name, wanted] : kSources) {
      // EXPECT_TRUE on the comparison keeps two whole source files out of a failure message.
      EXPECT_TRUE(text_of(name) == wanted) << "write_sources left " << name << " stale";
      // The time must be unchanged for the two current files and changed for the stale one.
      EXPECT_EQ(std::filesystem::last_write_time(directory / name) == times[name], name != stale)
          << "write_sources " << (name == stale ? "left " : "rewrote ") << name << ", though "
          << stale << " alone was stale";
    }
  }
  std::filesystem::remove_all(directory);
}

// Both records get the array {9, 9, 9}, so both copies must read the same twelve bytes at the
// start of kTables.
TEST(TuningCompiler, EmitsEqualTablesOnce) {
  const std::string source =
      blocks_source(compile(with([](Override& o) { o.set(kRecords.all()[kArray], 9); })));
  EXPECT_NE(source.find("memcpy_s(params->bytes + 1000, 12, kTables + 0, 12)"), std::string::npos);
  EXPECT_NE(source.find("memcpy_s(params->bytes + 1032, 12, kTables + 0, 12)"), std::string::npos);
}

// The anchors run from 0 to 20, which gives one point for each whole step, 21 in all.
TEST(Shapes, ACurveMeetsItsAnchorsWithoutOvershooting) {
  const Values points = curve({{0, 0}, {2, 100}, {12, 101}, {14, 500}, {20, 20}});
  ASSERT_EQ(points.size(), 21U);
  EXPECT_EQ((Values{points[0], points[2], points[12], points[14], points[20]}),
            (Values{0, 100, 101, 500, 20}));
  // Points 0 to 14 must never fall and points 14 to 20 never rise. The nearly flat stretch from
  // 100 to 101 before the steep climb is where a smooth curve could overshoot. The peak at 14
  // belongs to both checks.
  EXPECT_TRUE(std::is_sorted(points.begin(), points.begin() + 15));
  EXPECT_TRUE(std::is_sorted(points.rbegin(), points.rbegin() + 7));
}

// Positions must strictly increase, so an equal one is refused as well; the message names the
// first anchor that breaks the rule.
TEST(Shapes, RefusesACurveOfOneAnchorOrOfAnchorsOutOfOrder) {
  const std::pair<std::vector<Anchor>, std::string> kCases[] = {
      {{{0, 1}}, "a curve needs two anchors, not 1"},
      {{{0, 0}, {2, 1}, {2, 5}, {3, 2}}, "a curve's anchor at 2 follows one at 2"},
      {{{0, 0}, {3, 1}, {1, 5}, {3, 2}}, "a curve's anchor at 1 follows one at 3"},
      {{{1, 0}, {0, 1}, {3, 2}}, "a curve's anchor at 0 follows one at 1"},
      {{{0, 0}, {2, 1}, {3, 2}, {3, 5}}, "a curve's anchor at 3 follows one at 3"},
  };
  for (const auto& [anchors, fault] : kCases) {
    // A plain reference, since not every compiler lets a lambda capture a structured binding.
    const std::vector<Anchor>& given = anchors;
    const std::string error =
        error_of(with([&](Override& o) { o.set(kRecords[0][kRun], curve(given)); }));
    // The source position follows in parentheses and is cut off here. No offset is named, because
    // curve fails before set is given its values.
    EXPECT_EQ(error.substr(0, error.find(" (")), "module 9, block kTest, " + fault);
    EXPECT_NE(error.find("compiler_test.cpp:"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace pq::tuning
