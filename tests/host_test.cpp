// The stand-ins for the device's calls.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/device.h"

namespace {

using namespace std::string_literals;

// Exercises the bounded copy calls and the log call that replace the device's. Each copy case gets
// a fresh eight-letter buffer and is judged by both the result and the whole buffer, so bytes past
// the bound are checked too. The log tests capture standard error after setting or clearing
// PQ_HOST_LOG_LEVEL, which belongs to the process and would otherwise carry over from one test to
// the next.
TEST(HostCopies, CopyWhatFitsAndLeaveNothingOfWhatDoesNot) {
  const struct {
    int (*copy)(char* to);  // `to` holds "abcdefgh".
    bool accepted;
    // All eight bytes. Values with zero bytes need the s suffix, since a plain literal would end
    // at its first zero. A refused memcpy_s with bound 3 clears three bytes, a refused strcpy_s
    // only the first.
    std::string after;
  } kCases[] = {
      {[](char* to) { return memcpy_s(to, 4, "WXYZ", 4); }, true, "WXYZefgh"},
      {[](char* to) { return memcpy_s(to, 4, to + 4, 4); }, true, "efghefgh"},
      {[](char* to) { return memcpy_s(to, 3, "WXYZ", 4); }, false, "\0\0\0defgh"s},
      {[](char* to) { return memcpy_s(to, 4, to + 3, 4); }, false, "\0\0\0\0efgh"s},
      {[](char* to) { return memcpy_s(to, 2, nullptr, 1); }, false, "\0\0cdefgh"s},
      {[](char* to) { return memcpy_s(nullptr, 4, to, 4); }, false, "abcdefgh"},
      {[](char* to) { return strcpy_s(to, 4, "XYZ"); }, true, "XYZ\0efgh"s},
      {[](char* to) { return strcpy_s(to, 4, "WXYZ"); }, false, "\0bcdefgh"s},
      {[](char* to) { return strcpy_s(to, 4, "VWXYZ"); }, false, "\0bcdefgh"s},
      {[](char* to) { return strcpy_s(to, 8, to + 3); }, false, "\0bcdefgh"s},
      {[](char* to) { return strcpy_s(to, 4, nullptr); }, false, "\0bcdefgh"s},
      {[](char* to) { return strcpy_s(to, 0, ""); }, false, "abcdefgh"},
      {[](char* to) { return strncpy_s(to, 4, "WXYZ", 3); }, true, "WXY\0efgh"s},
      {[](char* to) { return strncpy_s(to, 4, "WXYZ", 4); }, false, "\0bcdefgh"s},
      {[](char* to) { return strncpy_s(to, 4, "VWXYZ", 5); }, false, "\0bcdefgh"s},
      {[](char* to) { return strncpy_s(to, 4, "VWXYZ", 3); }, true, "VWX\0efgh"s},
      {[](char* to) { return strncpy_s(nullptr, 4, to, 1); }, false, "abcdefgh"},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE("case " + std::to_string(&test - kCases));
    std::string buffer = "abcdefgh";
    // Only zero or nonzero counts here; the error codes themselves are not pinned.
    EXPECT_EQ(test.copy(buffer.data()) == 0, test.accepted);
    EXPECT_EQ(buffer, test.after);
  }
}

TEST(HostLog, PrintsOneLineOnStandardError) {
  unsetenv("PQ_HOST_LOG_LEVEL");
  testing::internal::CaptureStderr();
  // The "%n" is an argument, not part of the format, so it has to come out as plain text.
  HiLogPrintDictNew(3, 6, 0xD002510, "TAG", 0, 0, "%s and %s", "one", "%n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "E D002510/TAG: one and %n\n");
}

TEST(HostLog, PrintsFromTheLeastLevelThatTheEnvironmentNames) {
  const struct {
    const char* least;
    std::string printed;
  } kCases[] = {
      {nullptr, "I D002510/TAG: info\nE D002510/TAG: error\n"},
      {"6", "E D002510/TAG: error\n"},
      {"7", ""},
  };
  for (const auto& [least, printed] : kCases) {
    if (least == nullptr) {
      unsetenv("PQ_HOST_LOG_LEVEL");
    } else {
      setenv("PQ_HOST_LOG_LEVEL", least, 1);
    }
    testing::internal::CaptureStderr();
    HiLogPrintDictNew(3, 4, 0xD002510, "TAG", 0, 0, "info");
    HiLogPrintDictNew(3, 6, 0xD002510, "TAG", 0, 0, "error");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), printed) << (least ? least : "unset");
  }
  // The last case sets "7", which silences both levels; later tests must not inherit it.
  unsetenv("PQ_HOST_LOG_LEVEL");
}

}  // namespace
