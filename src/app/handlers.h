#pragma once
// The handlers of the inbound message types that change the log: line,
// context, clear and status. All run on the pipe thread, one message at a
// time; each takes the log lock itself and makes no window-system call while
// holding it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "log/log_line.h"

namespace judgelog {

struct 应用上下文;
struct 入站消息;
class 消息解码器;
struct 暂停状态;

// 类型 "行", in two steps, so that the lines of a read are made ready outside
// the log lock (on any thread) and stored under one hold, in pipe order.
struct 备好行 {
  // Pieces measured; 类型 and 序 are set when stored. 存行 leaves here the
  // line that storing this one pushed out of the ring (or null), which 备行
  // fills again when nobody else holds it.
  std::shared_ptr<日志行> 行;
  std::string 任务id;
  文类型 类;  // what the line's text says of its category
};
// Makes the line of the message the decoder holds ready without the lock.
// False when it is not to be stored (paused: counted as ignored instead).
// Thread-safe: it reads shared state only through atomics and the measurer.
// 读时刻毫秒 is when the message was read (Unix ms), the line's time unless
// it carries its own: the day's record gets the same moment.
bool 备行(应用上下文& 应用, const 消息解码器& 解码器, 备好行& 出, int64_t 读时刻毫秒);
// Stores the lines in order under one hold of the log lock, the view moving
// after each exactly as after a single line, then asks for one repaint if
// any line was stored. A dropped line (another task's) stays in its entry;
// a stored one is replaced there by the line it pushed out of the ring, so
// that no line is released under the lock.
void 存行(应用上下文& 应用, std::span<备好行> 行们);
// 类型 "上下文": task switch, task title, quote target and task opening.
void 处理上下文消息(应用上下文& 应用, const 入站消息& 消息);
// 类型 "清空": empties the current task's log.
void 处理清空消息(应用上下文& 应用);
// 类型 "状态": status text and window title.
void 处理状态消息(应用上下文& 应用, const 入站消息& 消息);

// How long dropped lines wait between two repaints for the ignored count.
inline constexpr int64_t 忽略重绘间隔纳秒 = 300'000'000;
// Counts one line dropped while paused; true when this line claimed the
// repaint (at most one per interval, also against a concurrent reset).
bool 计忽略行(暂停状态& 暂停, int64_t 现在纳秒);

}  // namespace judgelog
