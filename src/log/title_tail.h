#pragma once
// The tails the window title carries after the status text while something
// needs the trader's eye. One owner composes them all, in a fixed order, as a
// pure function of their state and the time: a new tail is one field of
// 标题尾巴源 and one line of 拼标题尾巴.
#include <cstdint>
#include <string>

#include "log/engine_watch.h"

namespace judgelog {

struct 标题尾巴源 {
  引擎快照 引擎;
  int64_t 静默限秒 = 60;  // 0: no silence tail
};

// All tails, each starting with " · "; empty when none applies.
std::string 拼标题尾巴(const 标题尾巴源& 源, 看守时刻 现在);
// True while a tail could appear or change with time alone.
bool 尾巴会随时间变(const 标题尾巴源& 源);

}  // namespace judgelog
