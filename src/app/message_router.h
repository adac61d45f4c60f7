#pragma once
// From a framed line to its effect, in two steps: 备消息 decodes the line and
// makes a 行 ready (any thread, no order), then the pipe thread stores the
// lines and routes the other types in pipe order. 处理消息 does both for one
// line; 消息批 for the lines of a read; 并行消息批 (line_workers.h) hands
// whole reads to worker threads for the first step.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/handlers.h"
#include "log/inbound_message.h"
#include "log/record_queue.h"

namespace judgelog {

struct 应用上下文;

// What a line became in the first step.
enum class 备果 : uint8_t {
  坏,  // undecodable: dropped without trace
  行,  // a 行 message, made ready in 出
  略,  // a 行 message not to be stored (paused: counted as ignored)
  他,  // another type: the decoder holds it, for 路由其他
};
// Decodes one line with the caller's decoder and, for a 行 message, makes its
// line ready in 出. A message the day's record keeps is appended to 录 as
// its record line, when 录 is given. Thread-safe given a decoder
// per thread.
备果 备消息(应用上下文& 应用, 消息解码器& 解码器, std::string_view 行, 备好行& 出, 记录批* 录);
// The second step for every type but 行, in pipe order.
void 路由其他(应用上下文& 应用, const 入站消息& 消息);
// The record batch the pipe thread's messages go into now; null while
// nothing is recorded.
记录批* 在录批(应用上下文& 应用, 记录批& 录);

void 处理消息(应用上下文& 应用, std::string_view 行);

// Most lines stored under one hold of the log lock: bounds how long the
// painting thread can be kept waiting.
inline constexpr size_t 批上限 = 256;

// Stores the lines in pieces of at most 批上限 (one hold of the log lock and
// one repaint request each).
void 分批存行(应用上下文& 应用, std::span<备好行> 行们);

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
