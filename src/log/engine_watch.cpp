#include "log/engine_watch.h"

#include "common/duration_text.h"

namespace judgelog {
namespace {

int64_t 整秒(看守时刻::duration d) { return std::chrono::floor<std::chrono::seconds>(d).count(); }

}  // namespace

引擎判断 判引擎(const 引擎快照& 快, 看守时刻 现在, int64_t 静默限秒) {
  if (快.已连) {
    const auto 静 = 现在 - 快.最后活动;
    if (静默限秒 > 0 && 静 > std::chrono::seconds(静默限秒)) return {引擎健康::静默, 整秒(静)};
    return {};
  }
  if (快.曾连) {
    const auto 离 = 现在 - 快.断开于;
    if (离 > 断连宽限) return {引擎健康::断开, 整秒(离)};
    return {};
  }
  if (现在 - 快.起 > 断连宽限) return {引擎健康::未连接, 0};
  return {};
}

std::string 引擎尾巴文(const 引擎判断& 判) {
  switch (判.态) {
    case 引擎健康::未连接:
      return " \u00B7 引擎未连接";
    case 引擎健康::断开:
      return " \u00B7 引擎断开 " + 时长文(判.秒);
    case 引擎健康::静默:
      return " \u00B7 引擎静默 " + 时长文(判.秒);
    case 引擎健康::正常:
      break;
  }
  return {};
}

bool 引擎会随时间变(const 引擎快照& 快, int64_t 静默限秒) { return !快.已连 || 静默限秒 > 0; }

void 引擎监视::连上(看守时刻 t) {
  std::lock_guard 锁(锁_);
  快_.已连 = true;
  快_.曾连 = true;
  if (t > 快_.最后活动) 快_.最后活动 = t;
}

void 引擎监视::断开(看守时刻 t) {
  std::lock_guard 锁(锁_);
  快_.已连 = false;
  快_.断开于 = t;
}

void 引擎监视::读到(看守时刻 t) {
  std::lock_guard 锁(锁_);
  if (t > 快_.最后活动) 快_.最后活动 = t;
}

引擎快照 引擎监视::快照() const {
  std::lock_guard 锁(锁_);
  return 快_;
}

}  // namespace judgelog
