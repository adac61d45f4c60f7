#pragma once
// A wall-clock moment in local time, as the platform reports it: the one
// type the input layer and the save path share for dated file names.

namespace judgelog {

struct 本地时刻 {
  int 年 = 0, 月 = 0, 日 = 0, 时 = 0, 分 = 0, 秒 = 0;
};

}  // namespace judgelog
