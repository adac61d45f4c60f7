#include "ui/paint/quote_bar.h"

#include <cmath>

#include "common/number_format.h"
#include "common/text.h"
#include "quote/price_digits.h"
#include "quote/quote_shared.h"
#include "quote/shown_quote.h"
#include "quote/staleness.h"
#include "ui/layout/layout.h"

namespace judgelog {
namespace {

constexpr uint32_t 亮字色 = 0xE6E6E6;
constexpr uint32_t 分隔色 = 0x484848;
constexpr uint32_t 标签色 = 0x27A2C9;
constexpr uint32_t 名称色 = 0xC8C8C8;
constexpr uint32_t 买色 = 0x80DE4A;
constexpr uint32_t 卖色 = 0x7171F8;
constexpr uint32_t 量色 = 0xA9A9A9;
constexpr uint32_t 暗字色 = 0x8A8A8A;
constexpr std::string_view 分隔 = " │ ";

}  // namespace

std::string 价位文(double v) { return 定点文(v, 价位基本位数(v)); }
std::string 量文(double v) { return 定点文(v, v < 1000 ? 2 : 1); }
std::string 价差文(double v) { return 定点文(v, std::fabs(v) < 0.01 ? 4 : 2); }
std::string 带符号价差文(double v) { return v >= 0 ? "+" + 价差文(v) : 价差文(v); }
uint32_t 价差色(double v) { return v < 0 ? 卖色 : 买色; }
std::string 开仓价差文(double v) { return 定点文(v, 4); }

int32_t 画段(绘图面& 面, const 布局& L, int32_t x, int32_t y, std::string_view 文, uint32_t 色) {
  if (文.empty() || 含零字节(文)) return x;
  const 宽串 码 = 转宽(文);
  面.画字(x, y, 码, 色);
  文本测量器* 测 = 面.测量器();
  if (测 != nullptr && 测->可用()) return x + 测->测宽(码.data(), 码.size());
  return x + L.行情条无测量字宽 * static_cast<int32_t>(码.size());
}

int32_t 画腿(绘图面& 面, const 布局& L, int32_t x, int32_t y, const 腿行情& 腿, bool 显示量, const 新鲜度& 鲜) {
  if (腿.名称.empty()) return x;
  x = 画段(面, L, x, y, 腿.名称 + " ", 名称色);
  if (!腿.有价) return 画段(面, L, x, y, "—", 暗字色);
  // A stale quote keeps its numbers but loses the colours that say "live".
  const uint32_t 买字色 = 鲜.陈旧 ? 暗字色 : 买色;
  const uint32_t 卖字色 = 鲜.陈旧 ? 暗字色 : 卖色;
  const 买卖价文 价 = 定买卖价文(腿.买价, 腿.卖价, 腿.买价位数, 腿.卖价位数);
  x = 画段(面, L, x, y, "买", 买字色);
  x = 画段(面, L, x, y, 价.买 + " ", 买字色);
  x = 画段(面, L, x, y, "卖", 卖字色);
  x = 画段(面, L, x, y, 价.卖, 卖字色);
  if (显示量) {
    x = 画段(面, L, x, y, " 量", 量色);
    x = 画段(面, L, x, y, 量文(腿.买量) + "/" + 量文(腿.卖量), 量色);
  }
  if (鲜.陈旧) x = 画段(面, L, x, y, " " + 龄文(鲜.龄秒), 暗字色);
  return x;
}

void 画行情条(绘图面& 面, const 行情快照& 快照, const 任务开仓& 开仓, const 布局& L, int32_t w, 时刻 现在) {
  面.填充({0, 0, w, L.行情条高}, 画刷::行情条);
  const int32_t y = L.行情条字顶;
  int32_t x = L.行情条左距;
  if (!快照.品种.empty()) {
    x = 画段(面, L, x, y, 快照.品种, 亮字色);
    x = 画段(面, L, x, y, 分隔, 分隔色);
  }
  if (!快照.有价) {
    // Paused, the last note is old news; the pause is what holds.
    const std::string_view 说明 = 快照.已暂停         ? std::string_view(已暂停刷新说明)
                                  : 快照.说明.empty() ? std::string_view(等待任务说明)
                                                      : std::string_view(快照.说明);
    x = 画段(面, L, x, y, 说明, 暗字色);
  } else {
    // First, where a narrow window still shows it: the prices after it no
    // longer move.
    if (快照.已暂停) {
      x = 画段(面, L, x, y, 已暂停刷新说明, 暗字色);
      x = 画段(面, L, x, y, 分隔, 分隔色);
    }
    const 新鲜度 币安鲜 = 显示新鲜度(快照.币安, 快照.已暂停, 现在);
    const 新鲜度 MT5鲜 = 显示新鲜度(快照.MT5, 快照.已暂停, 现在);
    x = 画腿(面, L, x, y, 快照.币安, true, 币安鲜);
    x = 画段(面, L, x, y, 分隔, 分隔色);
    x = 画腿(面, L, x, y, 快照.MT5, false, MT5鲜);
    if (快照.有价差) {
      // Each spread uses both legs: one stale leg makes both untrustworthy.
      const bool 旧 = 币安鲜.陈旧 || MT5鲜.陈旧;
      x = 画段(面, L, x, y, 分隔, 分隔色);
      x = 画段(面, L, x, y, "B多A空 ", 标签色);
      x = 画段(面, L, x, y, 带符号价差文(快照.B多A空价差), 旧 ? 暗字色 : 价差色(快照.B多A空价差));
      x = 画段(面, L, x, y, 分隔, 分隔色);
      x = 画段(面, L, x, y, "A多B空 ", 标签色);
      x = 画段(面, L, x, y, 带符号价差文(快照.A多B空价差), 旧 ? 暗字色 : 价差色(快照.A多B空价差));
    }
  }
  // The task's opening spread comes and goes with the task: after the legs and
  // spreads, so that they never move when it does.
  if (开仓.有开仓价差) {
    x = 画段(面, L, x, y, 分隔, 分隔色);
    x = 画段(面, L, x, y, "开仓 ", 标签色);
    x = 画段(面, L, x, y, 开仓价差文(开仓.开仓价差), 亮字色);
    if (!开仓.方向.empty()) x = 画段(面, L, x, y, " " + 开仓.方向, 名称色);
  }
  面.填充({0, L.行情条高 - L.线宽, w, L.行情条高}, 画刷::行情条底线);
}

void 画行情条(绘图面& 面, 行情共享& 行情, const 布局& L, int32_t w) {
  const 行情快照 快照 = 行情.取快照();
  const 任务开仓 开仓 = 行情.取任务开仓();
  画行情条(面, 快照, 开仓, L, w, 现在时刻());
}

}  // namespace judgelog
