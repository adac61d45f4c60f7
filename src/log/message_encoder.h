#pragma once
// Messages as the engine writes them: one JSON line per inbound record. The
// engine simulator speaks through it, and the viewer saves a replayable
// session with it, so both write exactly what the decoder reads.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "log/inbound_message.h"

namespace judgelog {

// One JSON line (no line feed) holding the members that the message's 类型
// carries: 任务id, 时间 (when set, as local "YYYY-MM-DD HH:MM:SS.mmm") and
// 片段 for 行; the task, instrument, cache and opening
// spread for 上下文 (缓存地址 and 缓存密码 only when set, so the viewer's
// defaults apply otherwise); 已开 and 上限 for 状态; 任务id alone otherwise.
std::string 编码消息(const 入站消息& 消息);

// What a day's record adds to a 行 message, written right after 任务id so a
// reader can take both from the line's start without decoding it: "时间"
// (the line's own time, else the moment it was read, local "YYYY-MM-DD
// HH:MM:SS.mmm") and "类", the category bits the live log gave the line,
// which the decoder ignores.
struct 记录附注 {
  int64_t 读时刻 = INT64_MIN;  // Unix ms the message was read; the line's own time comes first
  int64_t 类 = -1;             // negative: not written
};
std::string 编码消息(const 入站消息& 消息, const 记录附注& 附注);
// Where, from the line's start, a 行 message's line holds what only the
// record's writer knows: the task id's text (between its quotes, escaped)
// and the place of the category member, right after 时间.
struct 记录位置 {
  uint32_t 任务起 = 0;
  uint32_t 任务长 = 0;
  uint32_t 类处 = 0;
};
// The same line appended to 出, without a buffer of its own per message;
// fills 位 when given. 文们, when not empty, holds the segments' texts in
// place of their 文 (one per segment, as the decoder keeps them).
void 编码消息到(std::string& 出, const 入站消息& 消息, const 记录附注& 附注 = {}, 记录位置* 位 = nullptr,
                std::span<const std::string_view> 文们 = {});
// The category member a day's record writes at 记录位置::类处, appended to 出.
void 加类员(std::string& 出, int64_t 类);

// A text as these lines write it between a string's quotes (a quote or a
// backslash escaped, and so on): what to look for in a file's raw bytes.
std::string 串内文(std::string_view 文);

}  // namespace judgelog
