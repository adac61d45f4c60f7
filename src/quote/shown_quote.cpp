#include "quote/shown_quote.h"

#include "quote/staleness.h"

namespace judgelog {
namespace {

bool 腿显示相同(const 腿行情& a, const 腿行情& b) {
  return a.名称 == b.名称 && a.有价 == b.有价 && a.买价 == b.买价 && a.卖价 == b.卖价 && a.买量 == b.买量 &&
         a.卖量 == b.卖量;
}

}  // namespace

bool 显示相同(const 行情快照& a, const 行情快照& b) {
  if (a.品种 != b.品种 || a.有价 != b.有价) return false;
  if (!a.有价) return a.说明 == b.说明;
  return 腿显示相同(a.币安, b.币安) && 腿显示相同(a.MT5, b.MT5) && a.有价差 == b.有价差 &&
         a.A多B空价差 == b.A多B空价差 && a.B多A空价差 == b.B多A空价差;
}

陈旧显示 取陈旧显示(const 行情快照& s, 时刻 现在) {
  陈旧显示 d;
  if (!s.有价) return d;
  const 新鲜度 币安 = 判新鲜度(s.币安, 现在);
  const 新鲜度 MT5 = 判新鲜度(s.MT5, 现在);
  d.币安陈旧 = 币安.陈旧;
  if (币安.陈旧) d.币安龄 = 龄文(币安.龄秒);
  d.MT5陈旧 = MT5.陈旧;
  if (MT5.陈旧) d.MT5龄 = 龄文(MT5.龄秒);
  return d;
}

bool 陈旧重绘闸::变了(const 行情快照& s, 时刻 现在) {
  陈旧显示 d = 取陈旧显示(s, 现在);
  if (上次_ && *上次_ == d) return false;
  上次_ = std::move(d);
  return true;
}

}  // namespace judgelog
