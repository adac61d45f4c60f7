#include "log/log_line.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "common/text.h"
#include "common/text_measurer.h"

namespace judgelog {
namespace {

constexpr std::string_view 错误词[] = {"错误", "失败", "异常终止", "panic", "无响应", "断开", "失联"};
constexpr std::string_view 开仓成功词[] = {"开仓成功", "已开仓",     "开仓完成", "下单成功",
                                           "已成交",   "开仓已成交", "成功"};
constexpr std::string_view 平仓成功词[] = {"平仓成功", "已平仓", "平仓完成", "对冲完成", "已平", "平仓已成交", "成功"};
constexpr std::string_view 过滤词[] = {"过滤",     "价差已不符合", "价差不符合", "不符合要求", "样本率", "样本数不足",
                                       "样本不足", "样本不达标",   "不达标",     "所需样本",   "脱钩"};

// All keywords in one table, so that one pass over the text finds which
// lists match: each position is tested against the keywords whose first two
// bytes it holds (a bit mask per byte value), instead of one search per keyword.
struct 关键词表 {
  std::string_view 词[32];
  int64_t 位[32];
  uint32_t 首字节[256]{};
  uint32_t 次字节[256]{};
  uint32_t 位掩码[类别数]{};  // the keywords of each bit's list (by category index)
  int 数 = 0;

  template <size_t N>
  constexpr void 加(const std::string_view (&表)[N], int64_t b, int 下标) {
    for (const auto& w : 表) {
      词[数] = w;
      位[数] = b;
      首字节[static_cast<unsigned char>(w[0])] |= 1u << 数;
      次字节[static_cast<unsigned char>(w[1])] |= 1u << 数;
      位掩码[下标] |= 1u << 数;
      ++数;
    }
  }
  constexpr 关键词表() : 词{}, 位{} {
    加(错误词, 类_ERR, 2);
    加(开仓成功词, 类_开仓成功, 3);
    加(平仓成功词, 类_平仓成功, 4);
    加(过滤词, 类_过滤, 5);
  }
};
constexpr 关键词表 词表{};
static_assert(std::size(错误词) + std::size(开仓成功词) + std::size(平仓成功词) + std::size(过滤词) <= 32);

int 十六进制值(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Prefix widths and the whole width of the piece's units; left as they are
// without a measuring context.
void 量片段(日志片段& p, 文本测量器* 测量器) {
  const size_t n = static_cast<size_t>(p.单位数());
  if (n == 0 || 测量器 == nullptr || !测量器->可用()) return;
  p.字宽.resize(n + 1);
  测量器->测前缀宽(p.码.data(), n, p.字宽.data());
  p.字宽[0] = 0;
  // The whole width is the last prefix width: one measuring pass per piece.
  p.宽 = p.字宽[n];
}

}  // namespace

uint32_t 解析色(std::string_view 色文) {
  std::string_view t = 修剪(色文);
  if (!t.empty() && t.front() == '#') t.remove_prefix(1);
  if (t.size() != 6) return 默认色;
  uint32_t rgb = 0;
  for (char c : t) {
    const int v = 十六进制值(c);
    if (v < 0) return 默认色;
    rgb = rgb << 4 | static_cast<uint32_t>(v);
  }
  // RRGGBB to COLORREF 0x00BBGGRR.
  return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

std::string 色转文(uint32_t 色) {
  char 文[8];
  std::snprintf(文, sizeof 文, "#%02X%02X%02X", 色 & 0xFF, (色 >> 8) & 0xFF, (色 >> 16) & 0xFF);
  return 文;
}

日志片段 造片段(std::string_view 文, std::string_view 色文, 文本测量器* 测量器, std::vector<char16_t>& 草稿) {
  日志片段 p;
  p.色 = 解析色(色文);
  if (含零字节(文)) return p;  // no units at all: nothing is drawn or copied
  草稿.clear();
  追加宽(文, 草稿);
  const size_t n = 草稿.size();
  p.码.resize(n + 1);  // exact size: lines live long, spare capacity would be held by each
  if (n > 0) std::memcpy(p.码.data(), 草稿.data(), n * sizeof(char16_t));
  p.码[n] = 0;
  量片段(p, 测量器);
  return p;
}

uint64_t 字体代(const 文本测量器* 测量器) { return 测量器 != nullptr ? 测量器->字体代() : 0; }

日志行 重测行(const 日志行& 行, 文本测量器* 测量器) {
  日志行 新 = 行;
  新.字体代 = 字体代(测量器);
  for (日志片段& p : 新.片段) 量片段(p, 测量器);
  return 新;
}

日志片段 造片段(std::string_view 文, std::string_view 色文, 文本测量器* 测量器) {
  std::vector<char16_t> 草稿;
  return 造片段(文, 色文, 测量器, 草稿);
}

int64_t 判类型(std::string_view 文) {
  const size_t k = 文.find('[');
  if (k == std::string_view::npos) return 0;
  const std::string_view 后 = 文.substr(k + 1);
  if (后.starts_with("开仓")) return 类_开仓;
  if (后.starts_with("平仓")) return 类_平仓;
  return 0;
}

int64_t 判附加类型(std::string_view 文, int64_t 基类型) {
  uint32_t 待 = 词表.位掩码[2] | 词表.位掩码[5];  // keywords still worth looking for
  if ((基类型 & 类_开仓) != 0) 待 |= 词表.位掩码[3];
  if ((基类型 & 类_平仓) != 0) 待 |= 词表.位掩码[4];
  int64_t r = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(文.data());
  const size_t n = 文.size();
  for (size_t i = 0; i + 1 < n && 待 != 0; ++i) {
    uint32_t m = 词表.首字节[s[i]] & 待;
    if (m == 0) continue;
    m &= 词表.次字节[s[i + 1]];
    while (m != 0) {
      const int k = std::countr_zero(m);
      m &= m - 1;
      if (文.substr(i).starts_with(词表.词[k])) {
        r |= 词表.位[k];
        // One match settles its list.
        for (int c = 2; c < 类别数; ++c)
          if (词表.位掩码[c] >> k & 1u) 待 &= ~词表.位掩码[c], m &= ~词表.位掩码[c];
      }
    }
  }
  return r;
}

}  // namespace judgelog
