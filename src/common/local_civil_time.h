#pragma once
// A local civil time (the platform's zone rules) as Unix seconds: quote times
// and line times written as local date-time texts both read through here.
#include <cstdint>

namespace judgelog {

struct 本地日时 {
  int 年 = 0, 月 = 0, 日 = 0, 时 = 0, 分 = 0, 秒 = 0;
};

// Unix seconds of t read in the local zone. Where the platform refuses the
// date, the same civil time a whole number of 400-year cycles nearer is
// converted and moved back; a platform without zone rules reads it as UTC.
int64_t 本地日时秒(const 本地日时& t);

}  // namespace judgelog
