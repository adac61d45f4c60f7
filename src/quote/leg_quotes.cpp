#include "quote/leg_quotes.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "common/text.h"

namespace judgelog {

std::string 品种规范(std::string_view s) {
  s = 修剪(s);
  std::string 出;
  出.reserve(s.size());
  for (char c : s) {
    if (c == ' ') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    出.push_back(c);
  }
  return 出;
}

std::string 行情平台归类(std::string_view 键) {
  std::string k;
  k.reserve(键.size());
  for (char c : 键) {
    if (c == ' ') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    k.push_back(c);
  }
  // Binance first: a key that names both is a Binance key.
  if (k.find("币安") != std::string::npos || k.find("BINANCE") != std::string::npos) return 币安名;
  if (k.find("MT5") != std::string::npos) return MT5名;
  return {};
}

bool 行情品种匹配(std::string_view 目标品种, std::string_view 记录品种) {
  const std::string a = 品种规范(目标品种);
  const std::string b = 品种规范(记录品种);
  if (a.empty() || b.empty()) return false;
  return a.starts_with(b) || b.starts_with(a);
}

std::string 文本值(const rapidjson::Value* v) {
  if (v == nullptr) return {};
  if (v->IsString()) return std::string(v->GetString(), v->GetStringLength());
  if (v->IsNumber()) {
    // Shortest text that reads back as the same float, never with an exponent.
    char 缓[400];
    const auto [p, ec] = std::to_chars(缓, 缓 + sizeof 缓, v->GetDouble(), std::chars_format::fixed);
    if (ec != std::errc()) return {};
    return std::string(缓, p);
  }
  return {};
}

namespace {

// A decimal floating-point number and nothing else: no inf, nan or hex.
bool 读小数(std::string_view s, double& v) {
  bool 负 = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    负 = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) return false;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return false;
  if (负) v = -v;
  return true;
}

}  // namespace

double 取数(const rapidjson::Value* v) {
  if (v == nullptr) return 0;
  if (v->IsNumber()) return v->GetDouble();
  if (v->IsString()) {
    double d = 0;
    if (读小数(修剪(std::string_view(v->GetString(), v->GetStringLength())), d)) return d;
  }
  return 0;
}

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

std::optional<时刻> 本地(const 日时& t) {
  std::tm tm{};
  tm.tm_year = t.年 - 1900;
  tm.tm_mon = t.月 - 1;
  tm.tm_mday = t.日;
  tm.tm_hour = t.时;
  tm.tm_min = t.分;
  tm.tm_sec = t.秒;
  tm.tm_isdst = -1;
  const std::time_t 秒 = std::mktime(&tm);
  if (秒 == static_cast<std::time_t>(-1)) return std::nullopt;  // outside what this C runtime can convert
  return 时刻{std::chrono::seconds{秒}} + std::chrono::microseconds{t.微秒};
}

std::optional<时刻> 协调(const 日时& t, int 偏移分) {
  using namespace std::chrono;
  const sys_days 天{year{t.年} / month{static_cast<unsigned>(t.月)} / day{static_cast<unsigned>(t.日)}};
  return 时刻{天} + hours{t.时} + minutes{t.分 - 偏移分} + seconds{t.秒} + microseconds{t.微秒};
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
  std::string_view 数 = s;
  if (!数.empty() && 数.front() == '+') 数.remove_prefix(1);
  if (数.empty() || 数.front() == '+') return std::nullopt;
  int64_t n = 0;
  const auto [p, ec] = std::from_chars(数.data(), 数.data() + 数.size(), n);
  if (ec != std::errc() || p != 数.data() + 数.size()) return std::nullopt;
  return 整数时刻(n);
}

std::optional<时刻> 解析报价时刻(const rapidjson::Value* v) { return 解析报价时刻文本(文本值(v)); }

namespace {

const rapidjson::Value* 成员(const rapidjson::Value& 对象, const char* 名) {
  const auto it = 对象.FindMember(名);  // with repeated names, the first one counts
  return it == 对象.MemberEnd() ? nullptr : &it->value;
}

// Reads one key into the snapshot. False only for a cache failure at TYPE,
// which ends the reading of keys.
bool 读一键(极简缓存& 客户端, const std::string& 键, const std::string& 平台, std::string_view 品种, 行情快照& s) {
  const 回复结果 类型 = 客户端.命令({"TYPE", 键});
  if (类型.有错()) return false;
  const std::string 类名 = 类型.值.是文本() ? 类型.值.文本 : std::string();
  std::string 大写类名 = 类名;
  for (char& ch : 大写类名)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');

  回复结果 记录;
  if (大写类名.find("REJSON") != std::string::npos) {
    记录 = 客户端.命令({"JSON.GET", 键});
  } else if (类名 == "string") {
    记录 = 客户端.命令({"GET", 键});
  } else {
    return true;
  }
  if (记录.有错() || !记录.值.是文本() || 修剪(记录.值.文本).empty()) return true;

  rapidjson::Document 文档;
  文档.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag>(记录.值.文本.data(),
                                                                                  记录.值.文本.size());
  if (文档.HasParseError() || !文档.IsObject()) return true;

  if (!行情品种匹配(品种, 文本值(成员(文档, "品种")))) return true;
  腿行情 腿;
  腿.买价 = 取数(成员(文档, "买价"));
  腿.卖价 = 取数(成员(文档, "卖价"));
  if (!(腿.买价 > 0) && !(腿.卖价 > 0)) return true;
  const auto 时 = 解析报价时刻(成员(文档, "更新时间"));
  腿.报价时刻 = 时 ? *时 : std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  腿.有报价时刻 = 时.has_value();
  腿.买量 = 取数(成员(文档, "买量"));
  腿.卖量 = 取数(成员(文档, "卖量"));
  腿.名称 = 平台;
  腿.有价 = true;

  腿行情& 槽 = 平台 == 币安名 ? s.币安 : s.MT5;
  if (!槽.有价 || 腿.报价时刻 > 槽.报价时刻) 槽 = std::move(腿);
  return true;
}

double 可用(double p, double q) { return p > 0 ? p : q; }

}  // namespace

行情快照 查双腿行情(极简缓存& 客户端, std::span<const std::string> 候选键, std::string_view 品种) {
  行情快照 s;
  s.品种 = 修剪串(品种);
  for (const std::string& 键 : 候选键) {
    const std::string 平台 = 行情平台归类(键);
    if (平台.empty()) continue;
    if (!读一键(客户端, 键, 平台, 品种, s)) break;
  }
  s.有价 = s.币安.有价 || s.MT5.有价;
  return s;
}

void 算两向价差(行情快照& s) {
  if (!s.币安.有价 || !s.MT5.有价) return;
  s.A多B空价差 = 可用(s.MT5.买价, s.MT5.卖价) - 可用(s.币安.卖价, s.币安.买价);
  s.B多A空价差 = 可用(s.币安.买价, s.币安.卖价) - 可用(s.MT5.卖价, s.MT5.买价);
  s.有价差 = true;
}

}  // namespace judgelog
