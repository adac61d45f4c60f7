#include "quote/leg_quotes.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "common/number_format.h"
#include "common/text.h"
#include "quote/price_digits.h"

namespace judgelog {

std::string 品种规范(std::string_view s) { return 去空格大写(修剪(s)); }

std::string 行情平台归类(std::string_view 键) {
  const std::string k = 去空格大写(键);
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
    return 最短定点文(v->GetDouble());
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
  const std::string 大写类名 = ASCII大写(类名);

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
  腿.买价位数 = 记录小数位数(修剪(文本值(成员(文档, "买价"))));
  腿.卖价位数 = 记录小数位数(修剪(文本值(成员(文档, "卖价"))));
  if (!(腿.买价 > 0) && !(腿.卖价 > 0)) return true;
  const auto 时 = 解析报价时刻(成员(文档, "更新时间"));
  腿.报价时刻 = 时 ? *时 : 现在时刻();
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
