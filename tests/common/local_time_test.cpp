// The local calendar moment of a Unix time: the per-minute shortcut must give
// what the C runtime gives for every millisecond, across minute and day
// boundaries, zone changes and times before 1970.
#include "common/local_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace judgelog {
namespace {

#ifndef _WIN32
本地时刻 直接(int64_t 毫秒) {
  int64_t 秒 = 毫秒 / 1000, 毫 = 毫秒 % 1000;
  if (毫 < 0) 毫 += 1000, --秒;
  const std::time_t t = static_cast<std::time_t>(秒);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(毫)};
}

std::string 文(const 本地时刻& t) { return 时间文(t); }

TEST(取本地时刻, 与C运行库逐毫秒一致) {
  struct 例 {
    const char* 名;
    const char* 时区;  // POSIX rules, so no zone database is needed
    int64_t 起毫秒;    // stepped through for three minutes
  };
  const 例 例们[] = {
      {"utc minute edges", "UTC0", 1781683140000},
      {"daylight saving starts", "EST5EDT,M3.2.0,M11.1.0", 1772953080000},
      {"daylight saving ends", "EST5EDT,M3.2.0,M11.1.0", 1793512680000},
      {"half-hour zone, day boundary", "IST-5:30", 1781634540000},
      {"before 1970", "CET-1", -90000},
      {"offset with seconds", "LMT-8:05:43", 1781683140000},
  };
  const char* 原 = std::getenv("TZ");
  const std::string 原区 = 原 != nullptr ? 原 : "";
  for (const auto& e : 例们) {
    setenv("TZ", e.时区, 1);
    tzset();
    取本地时刻(0);  // a minute far away: nothing of the last zone is kept for the steps below
    for (int64_t ms = e.起毫秒; ms < e.起毫秒 + 180000; ms += 337)
      ASSERT_EQ(文(取本地时刻(ms)), 文(直接(ms))) << e.名 << " at " << ms;
  }
  if (原 != nullptr) {
    setenv("TZ", 原区.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}
#endif

TEST(时间文, 补零到定宽) {
  EXPECT_EQ(时间文({2026, 3, 7, 9, 5, 4, 7}), "2026-03-07 09:05:04.007");
  EXPECT_EQ(日期文({2026, 12, 17, 23, 59, 59, 999}), "2026-12-17");
}

}  // namespace
}  // namespace judgelog
