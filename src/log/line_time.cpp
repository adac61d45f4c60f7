#include "log/line_time.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "common/local_civil_time.h"
#include "common/local_time.h"
#include "common/per_thread.h"
#include "common/text.h"
#include "log/inbound_message.h"

namespace judgelog {
namespace {

bool 读位(std::string_view s, size_t 起, size_t 位, int& v) {
  v = 0;
  for (size_t k = 起; k < 起 + 位; ++k) {
    if (s[k] < '0' || s[k] > '9') return false;
    v = v * 10 + (s[k] - '0');
  }
  return true;
}

// An engine stamps every line: lines of one minute share its conversion, so
// the C runtime's local-time call runs about once a minute, not once a line.
// Zone rules change only on whole minutes.
struct 分钟缓存 {
  本地日时 键{};
  int64_t 秒 = 0;
  bool 有 = false;
};

}  // namespace

int64_t 解析行时间文(std::string_view 文) {
  const std::string_view s = 修剪(文);
  // 2006-01-02 15:04:05.000
  if (s.size() != 23 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':' || s[19] != '.')
    return 无行时间;
  本地日时 t;
  int 毫 = 0;
  if (!读位(s, 0, 4, t.年) || !读位(s, 5, 2, t.月) || !读位(s, 8, 2, t.日) || !读位(s, 11, 2, t.时) ||
      !读位(s, 14, 2, t.分) || !读位(s, 17, 2, t.秒) || !读位(s, 20, 3, 毫))
    return 无行时间;
  using namespace std::chrono;
  if (t.年 < 1970 ||
      !year_month_day{year{t.年}, month{static_cast<unsigned>(t.月)}, day{static_cast<unsigned>(t.日)}}.ok())
    return 无行时间;
  if (t.时 > 23 || t.分 > 59 || t.秒 > 59) return 无行时间;
  static 每线程<分钟缓存> 缓们;
  分钟缓存& 缓 = 缓们.取();
  const 本地日时 键{t.年, t.月, t.日, t.时, t.分, 0};
  if (!缓.有 || 缓.键.年 != 键.年 || 缓.键.月 != 键.月 || 缓.键.日 != 键.日 || 缓.键.时 != 键.时 || 缓.键.分 != 键.分) {
    缓 = {键, 本地日时秒(键), true};
  }
  const int64_t ms = (缓.秒 + t.秒) * 1000 + 毫;
  return ms >= 0 && ms < 行时间上界毫秒 ? ms : 无行时间;
}

int64_t 解析行时间数(std::string_view 数文) {
  int64_t n = 0;
  const auto r = std::from_chars(数文.data(), 数文.data() + 数文.size(), n);
  if (r.ec != std::errc() || r.ptr != 数文.data() + 数文.size()) {
    // Written with a fraction or an exponent: still a time when it is whole.
    double d = 0;
    const auto q = std::from_chars(数文.data(), 数文.data() + 数文.size(), d);
    if (q.ec != std::errc() || q.ptr != 数文.data() + 数文.size() || d != std::trunc(d) || !(d >= 0) ||
        d >= static_cast<double>(行时间上界毫秒))
      return 无行时间;
    n = static_cast<int64_t>(d);
  }
  return n >= 0 && n < 行时间上界毫秒 ? n : 无行时间;
}

int64_t 行时刻(const 入站消息& 消息, int64_t 读时刻毫秒) {
  return 消息.ShiJian != 无行时间 ? 消息.ShiJian : 读时刻毫秒;
}

int64_t 现在毫秒() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string 时间列文(int64_t 毫秒) {
  const 本地时刻 t = 取本地时刻(毫秒);
  char 文[32];
  std::snprintf(文, sizeof 文, "%02d:%02d:%02d.%03d", t.时, t.分, t.秒, t.毫秒);
  return 文;
}

std::string 时间列前缀(int64_t 毫秒) { return 时间列文(毫秒) + ' '; }

std::string 行时间全文(int64_t 毫秒) { return 时间文(取本地时刻(毫秒)); }

}  // namespace judgelog
