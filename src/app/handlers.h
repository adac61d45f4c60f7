#pragma once
// The handlers of the inbound message types that change the log: line,
// context, clear and status. All run on the pipe thread, one message at a
// time; each takes the log lock itself and makes no window-system call while
// holding it.
#include <cstdint>

namespace judgelog {

struct 应用上下文;
struct 入站消息;
struct 暂停状态;

// 类型 "行": a new log line (or, while paused, one more ignored line).
void 处理行消息(应用上下文& 应用, const 入站消息& 消息);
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
