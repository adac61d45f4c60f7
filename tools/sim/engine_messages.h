#pragma once
// The engine's side of the pipe: preparing the lines of a recorded session
// for replay (messages are encoded by the viewer's own encoder).
#include <optional>
#include <string>
#include <string_view>

#include "log/inbound_message.h"
#include "log/message_encoder.h"

namespace judgelog::sim {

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
