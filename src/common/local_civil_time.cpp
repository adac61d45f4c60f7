#include "common/local_civil_time.h"

#include <ctime>
#include <optional>

#include "common/local_time.h"

namespace judgelog {
namespace {

// The platform's conversion of a local civil time, or nothing where it
// refuses the date.
std::optional<std::time_t> 平台本地(const 本地日时& t, int 年) {
  std::tm tm{};
  tm.tm_year = 年 - 1900;
  tm.tm_mon = t.月 - 1;
  tm.tm_mday = t.日;
  tm.tm_hour = t.时;
  tm.tm_min = t.分;
  tm.tm_sec = t.秒;
  tm.tm_isdst = -1;
  tm.tm_wday = -1;  // set on success only: -1 is also a valid result
  const std::time_t 秒 = std::mktime(&tm);
  if (tm.tm_wday < 0) return std::nullopt;
  return 秒;
}

// The Windows C runtime converts only 1970 to 3000. The Gregorian calendar,
// weekdays included, repeats every 400 years, so the zone's rule for that day
// of the year is the same one.
constexpr int 周期年 = 400;
constexpr int64_t 周期秒 = 146097LL * 86400;
constexpr int 可换首年 = 1971, 可换末年 = 2999;

}  // namespace

int64_t 本地日时秒(const 本地日时& t) {
  if (const auto 秒 = 平台本地(t, t.年)) return *秒;
  int 周期 = 0;  // cycles added to reach the convertible years
  if (t.年 < 可换首年) 周期 = (可换首年 - t.年 + 周期年 - 1) / 周期年;
  if (t.年 > 可换末年) 周期 = -((t.年 - 可换末年 + 周期年 - 1) / 周期年);
  if (const auto 秒 = 平台本地(t, t.年 + 周期 * 周期年)) return *秒 - 周期 * 周期秒;
  return 日序(t.年, t.月, t.日) * 86400 + t.时 * 3600 + t.分 * 60 + t.秒;
}

}  // namespace judgelog
