#pragma once
// The quote bar, the top band of the client area: symbol, both legs and the
// two spreads (or a status note), then the task's opening spread, on one line
// of coloured pieces.
#include <cstdint>
#include <string>
#include <string_view>

#include "quote/quote_types.h"
#include "quote/staleness.h"
#include "ui/layout/layout.h"
#include "ui/paint/surface.h"

namespace judgelog {

class 行情共享;

// Fixed-point texts, correctly rounded (an exact tie goes to the even digit).
std::string 价位文(double v);  // 4 digits below 10, 3 below 100, else 2; a leg's pair: 定买卖价文
std::string 量文(double v);    // 2 digits below 1000, else 1
std::string 价差文(double v);  // 4 digits when |v| < 0.01, else 2
std::string 带符号价差文(double v);
uint32_t 价差色(double v);
std::string 开仓价差文(double v);  // 4 digits

// Draws the UTF-8 text at (x, y) and returns x plus its width: measured, or
// 行情条无测量字宽 per unit without a measuring context. Empty texts and texts with a
// zero byte draw nothing and return x.
int32_t 画段(绘图面& 面, const 布局& L, int32_t x, int32_t y, std::string_view 文, uint32_t 色);
// Name, then "—" or bid and ask (and volumes), in grey with the quote's age
// when stale; bid and ask digits by 定买卖价文. Returns the x after it.
int32_t 画腿(绘图面& 面, const 布局& L, int32_t x, int32_t y, const 腿行情& 腿, bool 显示量, const 新鲜度& 鲜);
// Reads the snapshot and the task opening, one lock at a time, and draws
// with the wall clock's now.
void 画行情条(绘图面& 面, 行情共享& 行情, const 布局& L, int32_t w);
// The same from copies already taken; staleness is judged against 现在.
void 画行情条(绘图面& 面, const 行情快照& 快照, const 任务开仓& 开仓, const 布局& L, int32_t w, 时刻 现在);

}  // namespace judgelog
