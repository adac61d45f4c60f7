#pragma once
// The time of a log line: the engine's own ("时间", a local date-time text or
// Unix milliseconds) when it gives a usable one, else the moment the pipe
// thread read the line. Kept as Unix milliseconds, 8 bytes a line.
#include <cstdint>
#include <string>
#include <string_view>

namespace judgelog {

struct 入站消息;

// No usable time in the message.
inline constexpr int64_t 无行时间 = INT64_MIN;
// Times a line may carry: from the Unix epoch up to the end of year 9999.
inline constexpr int64_t 行时间上界毫秒 = 253402300800000;

// "YYYY-MM-DD HH:MM:SS.mmm" in local time (surrounding white space allowed)
// to Unix milliseconds; 无行时间 for any other text or a date that is none.
int64_t 解析行时间文(std::string_view 文);
// A JSON number (its text) as Unix milliseconds: a whole number in range;
// 无行时间 otherwise.
int64_t 解析行时间数(std::string_view 数文);
// The message's own time, or the read time when it has none.
int64_t 行时刻(const 入站消息& 消息, int64_t 读时刻毫秒);
// Unix milliseconds now, from the wall clock.
int64_t 现在毫秒();

// "HH:MM:SS.mmm": the time column of the log view.
std::string 时间列文(int64_t 毫秒);
// The column with the space that parts it from the line's text, as copied.
std::string 时间列前缀(int64_t 毫秒);
// "YYYY-MM-DD HH:MM:SS.mmm" local: what a saved session writes as "时间".
std::string 行时间全文(int64_t 毫秒);

}  // namespace judgelog
