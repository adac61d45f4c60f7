#include "common/local_time.h"

#include <cstdio>
#include <ctime>
#include <string_view>

namespace judgelog {

本地时刻 取本地时刻(int64_t unix毫秒) {
  int64_t 秒 = unix毫秒 / 1000;
  int64_t 毫 = unix毫秒 % 1000;
  if (毫 < 0) 毫 += 1000, --秒;
  const std::time_t t = static_cast<std::time_t>(秒);
  std::tm tm{};
#ifdef _WIN32
  if (localtime_s(&tm, &t) != 0) return {};
#else
  if (localtime_r(&t, &tm) == nullptr) return {};
#endif
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(毫)};
}

std::string 日期文(const 本地时刻& t) {
  char 文[32];
  std::snprintf(文, sizeof 文, "%04d-%02d-%02d", t.年, t.月, t.日);
  return 文;
}

std::string 时间文(const 本地时刻& t) {
  char 文[48];
  std::snprintf(文, sizeof 文, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.年, t.月, t.日, t.时, t.分, t.秒, t.毫秒);
  return 文;
}

int64_t 日序(int 年, int 月, int 日) {
  // Days from civil: March-based years make February the year's last month.
  const int64_t y = 年 - (月 <= 2 ? 1 : 0);
  const int64_t 纪 = (y >= 0 ? y : y - 399) / 400;
  const int64_t 纪年 = y - 纪 * 400;
  const int64_t 年日 = (153 * (月 + (月 > 2 ? -3 : 9)) + 2) / 5 + 日 - 1;
  const int64_t 纪日 = 纪年 * 365 + 纪年 / 4 - 纪年 / 100 + 年日;
  return 纪 * 146097 + 纪日 - 719468;
}

bool 解析日期文(std::string_view 文, int64_t& 日序出) {
  if (文.size() != 10 || 文[4] != '-' || 文[7] != '-') return false;
  int v[3] = {0, 0, 0};
  const size_t 起[3] = {0, 5, 8};
  const size_t 长[3] = {4, 2, 2};
  for (int k = 0; k < 3; ++k)
    for (size_t i = 起[k]; i < 起[k] + 长[k]; ++i) {
      if (文[i] < '0' || 文[i] > '9') return false;
      v[k] = v[k] * 10 + (文[i] - '0');
    }
  if (v[1] < 1 || v[1] > 12 || v[2] < 1 || v[2] > 31) return false;
  日序出 = 日序(v[0], v[1], v[2]);
  return true;
}

}  // namespace judgelog
