#pragma once
// A message made into its line of the day's record by the thread that
// decoded it, so that the recorder's writer, which must go in pipe order,
// only fills in what depends on that order: the category a line inherits
// from the one before it, and the current task of a line that names none.
#include <cstdint>
#include <string>
#include <string_view>

#include "log/inbound_message.h"
#include "log/log_line.h"
#include "log/record_queue.h"

namespace judgelog {

// Appends the record line of the message 解码器 holds to 批, stamped with
// 读时刻 (Unix ms it was read); 文 is what the line's joined text says of its
// category, when the caller knows it already. Messages the record does not
// keep are left out; false for those.
bool 备记录(记录批& 批, const 消息解码器& 解码器, int64_t 读时刻, const 文类型* 文 = nullptr);

// What a thread that takes one message at a time keeps from message to
// message, so that decoding and recording it do not allocate.
struct 单条草稿 {
  消息解码器 解码器;
  记录批 批;
};

// Writer: the line of entry e (its bytes 行) to 出, with the task id 任务
// (as the line writes it) and the category 类 for a 行 message, and its
// line feed.
void 写记录行(std::string& 出, std::string_view 行, const 记录批::条目& e, std::string_view 任务, int64_t 类);

}  // namespace judgelog
