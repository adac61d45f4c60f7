#pragma once
// A moment in the local calendar: the save path's dated file names, the
// recorder's day files and the stamps of its records.
#include <cstdint>
#include <string>
#include <string_view>

namespace judgelog {

struct 本地时刻 {
  int 年 = 0, 月 = 0, 日 = 0, 时 = 0, 分 = 0, 秒 = 0, 毫秒 = 0;
};
本地时刻 取本地时刻(int64_t unix毫秒);
// "YYYY-MM-DD"
std::string 日期文(const 本地时刻& t);
// "YYYY-MM-DD HH:MM:SS.mmm"
std::string 时间文(const 本地时刻& t);
// The same text into 出, without a buffer from the heap (the threads that
// stamp every message would wait on one another for the heap).
inline constexpr size_t 时间文长 = 23;
std::string_view 时间文到(const 本地时刻& t, char (&出)[时间文长]);
// Days from 1970-01-01 to the date (proleptic Gregorian), for day arithmetic
// on dates without a time zone.
int64_t 日序(int 年, int 月, int 日);
// The date of a "YYYY-MM-DD" text as its 日序; false when it is not one.
bool 解析日期文(std::string_view 文, int64_t& 日序出);

}  // namespace judgelog
