#pragma once
// 处理消息: decodes one framed line and routes it by its type. Runs on the
// pipe thread only, one line at a time.
#include <cstddef>
#include <string_view>
#include <vector>

#include "app/handlers.h"
#include "log/inbound_message.h"
#include "log/record_queue.h"

namespace judgelog {

struct 应用上下文;

void 处理消息(应用上下文& 应用, std::string_view 行);

// Most lines made ready before they are stored: bounds how long one hold of
// the log lock can keep the painting thread waiting.
inline constexpr size_t 批上限 = 256;

// The pipe thread's messages of one read: 行 messages are made ready as they
// come and stored together (one hold of the log lock, one repaint request)
// when the read is done, when a message of another type comes (so effects
// keep the pipe's order) or when 批上限 lines wait. Not thread-safe.
class 消息批 {
 public:
  void 处理(应用上下文& 应用, std::string_view 行);
  // Stores the lines that wait; the pipe server calls it after every read.
  void 提交(应用上下文& 应用);

 private:
  // Hands the messages kept for the day's record on, in one go.
  void 交记录(应用上下文& 应用);

  消息解码器 解码器_;
  // The messages for the day's record since the last hand-over, stamped with
  // the time the first of them was read (they came in one read).
  记录批 录_;
  std::vector<备好行> 待_;  // entries kept between reads, so task ids keep their storage
  size_t 数_ = 0;
};

}  // namespace judgelog
