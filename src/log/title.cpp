#include "log/title.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "common/build_settings.h"
#include "common/number_format.h"
#include "common/per_thread.h"
#include "common/product_texts.h"
#include "common/repaint.h"
#include "common/text.h"
#include "log/log_model.h"
#include "log/title_tail.h"

namespace judgelog {
namespace {

constexpr std::string_view 品牌分隔 = "-";
constexpr std::string_view 状态分隔 = "  \u00B7  ";
constexpr std::string_view 已开前缀 = "已开 ";
constexpr std::string_view 上限前缀 = "上限 ";
constexpr std::string_view 上限分隔 = " / ";

}  // namespace

std::string 格式化数(double x) {
  // Out of range (and NaN) truncates to the smallest 64-bit integer, which
  // then differs from x unless x is exactly that value.
  int64_t n = INT64_MIN;
  if (x >= -9223372036854775808.0 && x < 9223372036854775808.0) n = static_cast<int64_t>(x);
  if (static_cast<double>(n) != x) return 定点文(x, 2);
  char buf[24];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, n);
  return std::string(buf, r.ptr);
}

void 拼状态尾巴到(std::string& 出, double 已开, std::string_view 上限) {
  出.clear();
  if (已开 >= 0) {
    出 += 已开前缀;
    出 += 格式化数(已开);
    if (!上限.empty()) {
      出 += 上限分隔;
      出 += 上限;
    }
  } else if (!上限.empty()) {
    出 += 上限前缀;
    出 += 上限;
  }
}

状态值 拆状态尾巴(std::string_view 尾巴) {
  状态值 值;
  if (尾巴.starts_with(上限前缀)) {
    值.上限 = 尾巴.substr(上限前缀.size());
  } else if (尾巴.starts_with(已开前缀)) {
    // The count is a plain number, so the first separator ends it.
    std::string_view 数 = 尾巴.substr(已开前缀.size());
    if (const size_t 分 = 数.find(上限分隔); 分 != std::string_view::npos) {
      值.上限 = 数.substr(分 + 上限分隔.size());
      数 = 数.substr(0, 分);
    }
    double x = -1;
    const auto r = std::from_chars(数.data(), 数.data() + 数.size(), x);
    if (r.ec == std::errc{} && r.ptr == 数.data() + 数.size()) 值.已开 = x;
  }
  return 值;
}

namespace {

// A view into 态's task title or a fixed text.
std::string_view 品牌文(const 日志状态& 态) {
  const std::string_view t = 修剪(态.任务标题);
  if (t.find("Zelvane") != std::string_view::npos) return "Zelvane";
  if (t.find("Orvessa") != std::string_view::npos) return "Orvessa";
  if (!t.empty()) return t;
  return "量化";
}

void 拼标题到(std::string& s, const 日志状态& 态) {
  s.assign(品牌文(态));
  s += 品牌分隔;
  s += 窗口名文;
  s += 日志版本;
  if (!态.活.状态尾巴.empty()) {
    s += 状态分隔;
    s += 态.活.状态尾巴;
  }
  加状态尾巴(s, 态.记录丢失);
}

}  // namespace

std::string 品牌名(const 日志状态& 态) { return std::string(品牌文(态)); }

std::string 拼标题(const 日志状态& 态) {
  std::string s;
  拼标题到(s, 态);
  return s;
}

// Both ways to the pending title replace zero bytes: the window would refuse
// a title holding one and so leave it and every later one pending.
void 设标题(日志模型& 模型, 重绘请求器& 重绘, std::string 标题) {
  模型.访问()->待设标题 = 零字节换替代符(std::move(标题));
  重绘.请求重绘();
}

bool 更新待设标题(日志状态& 态) {
  // Holds the title before the last change, so the next one reuses its storage.
  static 每线程<std::string> 新们;
  std::string& 新 = 新们.取();
  拼标题到(新, 态);
  新 = 零字节换替代符(std::move(新));
  if (新 == 态.待设标题) return false;
  std::swap(新, 态.待设标题);
  return true;
}

void 设记录丢失(日志模型& 模型, 重绘请求器& 重绘, int64_t n) {
  bool 变 = false;
  {
    auto 态 = 模型.访问();
    态->记录丢失 = n;
    变 = 更新待设标题(*态);
  }
  if (变) 重绘.请求重绘();
}

std::string 起始标题() { return std::string(窗口名文) + 日志版本; }

bool 应用标题(日志模型& 模型, const 窗口文字设置& 设置, std::string_view 尾巴) {
  std::string 待;
  {
    auto 态 = 模型.访问();
    // Before any message the window shows the title it was made with.
    if (态->待设标题.empty() && 尾巴.empty() && 态->已设标题.empty()) return false;
    待 = 态->待设标题.empty() ? 起始标题() : 态->待设标题;
    待 += 尾巴;
    if (待 == 态->已设标题) return false;
  }
  const 宽串 文 = 转宽(待);
  设置(文.c_str());
  模型.访问()->已设标题 = std::move(待);
  return true;
}

}  // namespace judgelog
