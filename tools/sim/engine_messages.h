#pragma once
// The engine's side of the pipe: encoding messages as the engine writes them,
// and preparing the lines of a recorded session for replay.
#include <optional>
#include <string>
#include <string_view>

#include "log/inbound_message.h"

namespace judgelog::sim {

// One JSON line (no line feed) holding the members that the message's 类型
// carries: 任务id and 片段 for 行; the task, instrument, cache and opening
// spread for 上下文 (缓存地址 and 缓存密码 only when set, so the viewer's
// defaults apply otherwise); 已开 and 上限 for 状态; 任务id alone otherwise.
std::string 编码消息(const 入站消息& 消息);

// Milliseconds to wait before sending a recorded line. The member is the
// recorder's, not the engine's, and is taken off before the line is sent.
inline constexpr std::string_view 延迟键 = "延迟";

struct 回放行 {
  bool 空行 = false;               // blank: nothing to send
  std::string 字节;                // what goes to the pipe, without the line feed
  std::optional<double> 延迟毫秒;  // from the delay member, when it is a number >= 0
};

// A line of a recorded session as it is sent. A line without the delay member
// goes out byte for byte (lines the viewer would drop included, so a replay
// shows what the trader saw); with it, the line is written again without it.
回放行 整理回放行(std::string_view 原行);

}  // namespace judgelog::sim
