#pragma once
// The tails the window title carries after the status text while something
// needs the trader's eye, all composed here in a fixed order. Tails that
// change only with the log state (lost records) join the pending title under
// the log lock; tails that change with the time (the engine) are a pure
// function of their state and the time, added at each repaint: a new one is
// one field of 标题尾巴源 and one line of 拼标题尾巴.
#include <cstdint>
#include <string>

#include "log/engine_watch.h"

namespace judgelog {

struct 标题尾巴源 {
  引擎快照 引擎;
  int64_t 静默限秒 = 60;  // 0: no silence tail
};

// The tails of the log state: " · 记录丢失 n 条" for n > 0 lost records.
// Appended to 出, so a status burst allocates nothing.
void 加状态尾巴(std::string& 出, int64_t 记录丢失);
// All tails of the time, each starting with " · "; empty when none applies.
std::string 拼标题尾巴(const 标题尾巴源& 源, 看守时刻 现在);
// True while a tail could appear or change with time alone.
bool 尾巴会随时间变(const 标题尾巴源& 源);

}  // namespace judgelog
