#pragma once
// The window title: brand, name and version, status text. Composed on the
// pipe thread under the log lock; applied to the window on the UI thread.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace judgelog {

class 日志模型;
class 重绘请求器;
struct 日志状态;

// Whole numbers without a decimal point; others with exactly two decimals,
// correctly rounded (an exact tie goes to the even digit).
std::string 格式化数(double x);
// The status text the title ends with: "已开 3 / 10", "已开 3" or "上限 10";
// a negative count is no count. Empty when neither is given.
// Written into 出, whose storage is reused.
void 拼状态尾巴到(std::string& 出, double 已开, std::string_view 上限);
// The count and limit a status text was made from (count -1 for none).
struct 状态值 {
  double 已开 = -1;
  std::string 上限;
};
状态值 拆状态尾巴(std::string_view 尾巴);
// Brand of the task title; caller holds the log lock.
std::string 品牌名(const 日志状态& 态);
// The whole window title; caller holds the log lock.
std::string 拼标题(const 日志状态& 态);
// Stores the pending title (takes the log lock) and requests a repaint.
void 设标题(日志模型& 模型, 重绘请求器& 重绘, std::string 标题);
// Composes the whole title of 态 as its pending title, reusing storage (a
// status burst then allocates nothing); caller holds the log lock. False when
// the pending title was that already: nothing to show, no repaint needed.
bool 更新待设标题(日志状态& 态);

// The recorder's lost records (n > 0 shows " · 记录丢失 n 条" at the
// title's end): takes the log lock, requests a repaint when the title changed.
void 设记录丢失(日志模型& 模型, 重绘请求器& 重绘, int64_t n);

// Sets the window text; receives UTF-16 with a closing 0. Called with no lock held.
using 窗口文字设置 = std::function<void(const char16_t*)>;
// The title the window is made with, before any message.
std::string 起始标题();
// Applies the pending title (or the first title while none is pending) with
// the tails after it, when that is new; on the UI thread, with each repaint.
// False when nothing was applied.
bool 应用标题(日志模型& 模型, const 窗口文字设置& 设置, std::string_view 尾巴 = {});

}  // namespace judgelog
