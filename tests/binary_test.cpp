// The shared library as a file: what it exports and imports, and what the log service reads from
// it.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "tests/support/graph.h"
#include "tests/support/image.h"
#include "tests/support/spies.h"

namespace pq::test {
namespace {

using Names = std::multiset<std::string>;

// The first group of each match of `pattern` in what readelf prints about the library.
std::vector<std::string> readelf(const std::string& options, const std::string& pattern) {
  const std::string command = "LC_ALL=C readelf -W " + options + " '" PQ_LIBRARY "'";
  FILE* pipe = popen(command.c_str(), "r");
  std::string text;
  for (int c; (c = std::fgetc(pipe)) != EOF;) text += static_cast<char>(c);
  EXPECT_EQ(pclose(pipe), 0) << command;

  const std::regex expression(pattern);
  std::vector<std::string> found;
  for (const std::string& line : split(text, '\n')) {
    if (std::smatch match; std::regex_search(line, match, expression)) found.push_back(match[1]);
  }
  return found;
}

Names symbols(const std::string& pattern) {
  const auto found = readelf("--dyn-syms --demangle", pattern);
  return {found.begin(), found.end()};
}

TEST(Binary, ExportsElevenSymbolsAndImportsTheDeviceCalls) {
  // A name with its parameter types in it is cut behind the parenthesis.
  EXPECT_EQ(symbols(R"((?:GLOBAL|WEAK|UNIQUE) +\w+ +\d+ ([^(]+\(?))"),
            (Names{"getPqSetting", "getPqSettingSize", "getPqSettingString", "getAlgoPqSize",
                   "getAlgoPqSetting", "g_mapGetAlgoPQSize", "g_mapGetAlgoPQSetting", "checkParam(",
                   "CutSettingString(", "inner_update(", "GetAlgoPQSettingAwb("}));
  EXPECT_EQ(symbols(R"(UND (HiLog\w+|\w+cpy_s)$)"),
            (Names{"HiLogPrintDictNew", "memcpy_s", "strcpy_s", "strncpy_s"}));
}

TEST(Binary, MessagesNameTheLibraryAndPointAtTheirFormat) {
  // 239 bytes, allocated and not writable.
  EXPECT_EQ(readelf("-S", R"(_hilog_ +PROGBITS +\w+ \w+ (\w+) \w+ +AR? )"),
            std::vector<std::string>{"0000ef"});

  Spy<LogCall> log;
  request("lens_q310", "");
  const LogCall& message = log.calls.at(1);
  EXPECT_EQ(message.type, 3);
  EXPECT_EQ(message.domain, 0xD002510U);
  EXPECT_EQ(message.tag, "HDF_LOG_TAG");
  ASSERT_EQ(message.format_offset, 0xaaU);
  EXPECT_EQ(readelf("-p _hilog_", R"(\[ +aa\]  (.*))").at(0), message.format);
  const std::string id = readelf("-n", "Build ID: (.{8})").at(0);
  EXPECT_EQ(message.library_id, __builtin_bswap32(std::stoul(id, nullptr, 16)));
}

// Otherwise every process would pay for a copy of its own.
TEST(Binary, TheBaseImageIsReadOnlyAndNeedsNoRelocation) {
  const std::string size = readelf("-S", R"(\.rodata +PROGBITS +\w+ \w+ (\w+) \w+ +A)").at(0);
  EXPECT_GT(std::stol(size, nullptr, 16), PQ_IMAGE_SIZE);
  EXPECT_TRUE(readelf("-d", "(TEXTREL)").empty());
}

}  // namespace
}  // namespace pq::test
