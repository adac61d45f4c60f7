#include "quote/quote_time.h"

#include <chrono>
#include <limits>

#include "common/local_civil_time.h"
#include "common/parse_integer.h"
#include "common/text.h"

namespace judgelog {

namespace {

// Fixed date-time layouts, read by hand: exact about digit counts and ranges
// on every C runtime.
class 游标 {
 public:
  explicit 游标(std::string_view s) : s_(s) {}
  bool 完() const { return i_ == s_.size(); }
  bool 字(char c) {
    if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
    return false;
  }
  bool 数(size_t 位, int& v) {
    if (s_.size() - i_ < 位) return false;
    v = 0;
    for (size_t k = 0; k < 位; ++k) {
      const char c = s_[i_ + k];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    i_ += 位;
    return true;
  }
  // One or two digits.
  bool 短数(int& v) {
    if (!数(1, v)) return false;
    int 次;
    if (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9' && 数(1, 次)) v = v * 10 + 次;
    return true;
  }
  // A point or comma and then digits; only the first six count (microseconds).
  bool 分数(size_t 恰好位, int64_t& 微秒) {
    if (i_ + 1 >= s_.size() || (s_[i_] != '.' && s_[i_] != ',')) return false;
    size_t j = i_ + 1;
    while (j < s_.size() && s_[j] >= '0' && s_[j] <= '9') ++j;
    const size_t 位 = j - i_ - 1;
    if (位 == 0 || (恰好位 != 0 && 位 != 恰好位)) return false;
    微秒 = 0;
    for (size_t k = 0; k < 6; ++k) 微秒 = 微秒 * 10 + (k < 位 ? s_[i_ + 1 + k] - '0' : 0);
    i_ = j;
    return true;
  }

 private:
  std::string_view s_;
  size_t i_ = 0;
};

struct 日时 {
  int 年 = 0, 月 = 0, 日 = 0, 时 = 0, 分 = 0, 秒 = 0;
  int64_t 微秒 = 0;
};

enum class 分数规则 { 恰三位, 可选 };

bool 读日期(游标& c, char 隔, 日时& t) {
  if (!c.数(4, t.年) || !c.字(隔) || !c.数(2, t.月) || !c.字(隔) || !c.数(2, t.日)) return false;
  using namespace std::chrono;
  return year_month_day{year{t.年}, month{static_cast<unsigned>(t.月)}, day{static_cast<unsigned>(t.日)}}.ok();
}

bool 读时间(游标& c, 分数规则 规则, 日时& t) {
  if (!c.短数(t.时) || !c.字(':') || !c.数(2, t.分) || !c.字(':') || !c.数(2, t.秒)) return false;
  if (t.时 > 23 || t.分 > 59 || t.秒 > 59) return false;
  if (规则 == 分数规则::恰三位) return c.分数(3, t.微秒);
  c.分数(0, t.微秒);  // optional: a lone point or comma stays and fails the layout
  return true;
}

时刻 协调(const 日时& t, int 偏移分) {
  using namespace std::chrono;
  const sys_days 天{year{t.年} / month{static_cast<unsigned>(t.月)} / day{static_cast<unsigned>(t.日)}};
  return 时刻{天} + hours{t.时} + minutes{t.分 - 偏移分} + seconds{t.秒} + microseconds{t.微秒};
}

时刻 本地(const 日时& t) {
  const int64_t 秒 = 本地日时秒({t.年, t.月, t.日, t.时, t.分, t.秒});
  return 时刻{std::chrono::seconds{秒}} + std::chrono::microseconds{t.微秒};
}

// Unix seconds or milliseconds, where the count still fits a 时刻.
std::optional<时刻> 整数时刻(int64_t n) {
  constexpr int64_t 上 = std::numeric_limits<int64_t>::max();
  if (n > 1'000'000'000'000) {
    if (n > 上 / 1000) return std::nullopt;
    return 时刻{std::chrono::milliseconds{n}};
  }
  if (n < -(上 / 1'000'000)) return std::nullopt;
  return 时刻{std::chrono::seconds{n}};
}

}  // namespace

std::optional<时刻> 解析报价时刻文本(std::string_view s) {
  s = 修剪(s);
  if (s.empty()) return std::nullopt;
  {  // 1: 2006-01-02 15:04:05.000 (exactly three digits, point or comma)
    游标 c(s);
    日时 t;
    if (读日期(c, '-', t) && c.字(' ') && 读时间(c, 分数规则::恰三位, t) && c.完()) return 本地(t);
  }
  {  // 2: 2006-01-02 15:04:05
    游标 c(s);
    日时 t;
    if (读日期(c, '-', t) && c.字(' ') && 读时间(c, 分数规则::可选, t) && c.完()) return 本地(t);
  }
  {  // 3: 2006-01-02T15:04:05Z07:00
    游标 c(s);
    日时 t;
    if (读日期(c, '-', t) && c.字('T') && 读时间(c, 分数规则::可选, t)) {
      if (c.字('Z') && c.完()) return 协调(t, 0);
      const bool 正 = c.字('+');
      int 时 = 0, 分 = 0;
      if ((正 || c.字('-')) && c.数(2, 时) && c.字(':') && c.数(2, 分) && c.完() && 时 <= 23 && 分 <= 59)
        return 协调(t, (正 ? 1 : -1) * (时 * 60 + 分));
    }
  }
  {  // 4: 2006-01-02T15:04:05
    游标 c(s);
    日时 t;
    if (读日期(c, '-', t) && c.字('T') && 读时间(c, 分数规则::可选, t) && c.完()) return 本地(t);
  }
  {  // 5: 2006/01/02 15:04:05
    游标 c(s);
    日时 t;
    if (读日期(c, '/', t) && c.字(' ') && 读时间(c, 分数规则::可选, t) && c.完()) return 本地(t);
  }
  int64_t n = 0;
  if (!读整数(s, n)) return std::nullopt;
  return 整数时刻(n);
}

}  // namespace judgelog
