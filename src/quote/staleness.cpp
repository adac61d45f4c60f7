#include "quote/staleness.h"

#include <limits>

namespace judgelog {
namespace {

int64_t 整秒(时刻::duration d) { return std::chrono::floor<std::chrono::seconds>(d).count(); }

// a - b, held at the ends of the range where it would overflow: a quote time
// may be anything a record holds.
时刻::duration 饱和差(时刻 a, 时刻 b) {
  using 界 = std::numeric_limits<时刻::rep>;
  const 时刻::rep x = a.time_since_epoch().count(), y = b.time_since_epoch().count();
  if (y < 0 && x > 界::max() + y) return 时刻::duration{界::max()};
  if (y > 0 && x < 界::min() + y) return 时刻::duration{界::min()};
  return 时刻::duration{x - y};
}

void 记一腿(腿记录记忆& 记, 腿行情& 腿, 时刻 现在) {
  if (!腿.有价) {
    记 = {};
    return;
  }
  const bool 同 = 记.有 && 记.买价 == 腿.买价 && 记.卖价 == 腿.卖价 && 记.买量 == 腿.买量 && 记.卖量 == 腿.卖量 &&
                  记.有报价时刻 == 腿.有报价时刻 && (!腿.有报价时刻 || 记.报价时刻 == 腿.报价时刻);
  if (!同) 记 = {true, 腿.买价, 腿.卖价, 腿.买量, 腿.卖量, 腿.有报价时刻, 腿.报价时刻, 现在};
  腿.变化时刻 = 记.变化时刻;
}

}  // namespace

新鲜度 判新鲜度(std::optional<时刻> 报价时刻, 时刻 最后变化, 时刻 现在) {
  const 时刻 起 = 报价时刻 && *报价时刻 <= 现在 ? *报价时刻 : 最后变化;
  const auto 龄 = 饱和差(现在, 起);
  if (龄 <= 陈旧界限) return {};
  return {true, 整秒(龄)};
}

新鲜度 判新鲜度(const 腿行情& 腿, 时刻 现在) {
  return 判新鲜度(腿.有报价时刻 ? std::optional<时刻>(腿.报价时刻) : std::nullopt, 腿.变化时刻, 现在);
}

std::string 龄文(int64_t 秒) {
  if (秒 < 60) return std::to_string(秒) + "秒前";
  return std::to_string(秒 / 60) + "分前";
}

void 记腿变化(腿变化记忆& 记忆, 行情快照& 快照, 时刻 现在) {
  记一腿(记忆.币安, 快照.币安, 现在);
  记一腿(记忆.MT5, 快照.MT5, 现在);
}

}  // namespace judgelog
