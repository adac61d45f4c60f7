#pragma once
// Whether a leg's quote can still be trusted: pure functions of the quote
// time, the time its record last changed and now; and the poller's memory of
// when each leg's record last changed.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "quote/quote_types.h"

namespace judgelog {

// A quote older than this is stale, and so is a record unchanged for longer.
inline constexpr std::chrono::seconds 陈旧界限{10};

struct 新鲜度 {
  bool 陈旧 = false;
  int64_t 龄秒 = 0;  // whole seconds since the quote time or the last change
};

// With a quote time the age runs from it; without one, or with one ahead of
// now (a skewed clock, which says nothing of the age), from the last change
// of the record's content. Ages beyond the range of a 时刻 are held at its
// ends.
新鲜度 判新鲜度(std::optional<时刻> 报价时刻, 时刻 最后变化, 时刻 现在);
新鲜度 判新鲜度(const 腿行情& 腿, 时刻 现在);

// "12秒前" below a minute, "3分前" from 60 s on.
std::string 龄文(int64_t 秒);

// What the poller remembers of one leg between cycles.
struct 腿记录记忆 {
  bool 有 = false;
  double 买价 = 0, 卖价 = 0, 买量 = 0, 卖量 = 0;
  bool 有报价时刻 = false;
  时刻 报价时刻{};
  时刻 变化时刻{};
};
struct 腿变化记忆 {
  腿记录记忆 币安;
  腿记录记忆 MT5;
};

// Compares each leg's record with the one remembered and sets the leg's
// 变化时刻: now when the content differs (or the leg is new), else the time
// remembered.
void 记腿变化(腿变化记忆& 记忆, 行情快照& 快照, 时刻 现在);

}  // namespace judgelog
