#include "common/local_time.h"

#include <climits>
#include <ctime>
#include <string_view>

#include "common/per_thread.h"

namespace judgelog {

namespace {

bool 换算(int64_t 秒, 本地时刻& 出) {
  const std::time_t t = static_cast<std::time_t>(秒);
  std::tm tm{};
#ifdef _WIN32
  if (localtime_s(&tm, &t) != 0) return false;
#else
  if (localtime_r(&t, &tm) == nullptr) return false;
#endif
  出 = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0};
  return true;
}

// The low 位 decimal digits of v, zero-padded, at p; returns the end.
char* 写位(char* p, int v, int 位) {
  for (int k = 位 - 1; k >= 0; --k, v /= 10) p[k] = static_cast<char>('0' + (v < 0 ? 0 : v % 10));
  return p + 位;
}

char* 写日期(char* p, const 本地时刻& t) {
  p = 写位(p, t.年, 4);
  *p++ = '-';
  p = 写位(p, t.月, 2);
  *p++ = '-';
  return 写位(p, t.日, 2);
}

}  // namespace

本地时刻 取本地时刻(int64_t unix毫秒) {
  int64_t 秒 = unix毫秒 / 1000;
  int64_t 毫 = unix毫秒 % 1000;
  if (毫 < 0) 毫 += 1000, --秒;
  // Zone rules change on whole minutes: the C runtime's conversion runs once
  // a minute per thread, not once a message (the recorder stamps every one).
  struct 分钟缓存 {
    int64_t 分 = INT64_MIN;
    本地时刻 时{};
  };
  static 每线程<分钟缓存> 缓们;
  分钟缓存& 缓存 = 缓们.取();
  int64_t 分 = 秒 / 60;
  if (秒 % 60 < 0) --分;
  if (分 != 缓存.分) {
    if (!换算(分 * 60, 缓存.时)) return {};
    缓存.分 = 分;
  }
  本地时刻 t = 缓存.时;
  t.秒 += static_cast<int>(秒 - 分 * 60);
  // An offset with seconds in it (some zones before 1972) crosses the minute.
  if (t.秒 > 59 && !换算(秒, t)) return {};
  t.毫秒 = static_cast<int>(毫);
  return t;
}

std::string 日期文(const 本地时刻& t) {
  char 文[10];
  写日期(文, t);
  return std::string(文, sizeof 文);
}

std::string 时间文(const 本地时刻& t) {
  char 文[时间文长];
  return std::string(时间文到(t, 文));
}

std::string_view 时间文到(const 本地时刻& t, char (&文)[时间文长]) {
  char* p = 写日期(文, t);
  *p++ = ' ';
  p = 写位(p, t.时, 2);
  *p++ = ':';
  p = 写位(p, t.分, 2);
  *p++ = ':';
  p = 写位(p, t.秒, 2);
  *p++ = '.';
  写位(p, t.毫秒, 3);
  return std::string_view(文, sizeof 文);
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
