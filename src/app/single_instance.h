#pragma once
// One viewer per machine: whether this start goes on, or hands over to the
// viewer that already runs. The lock and the window search are the
// platform's; the order of trying and the time limits are here.
#include <functional>

namespace judgelog {

enum class 单实例结果 {
  启动,    // this process holds the lock: start up
  已唤起,  // a running viewer was brought to the front: leave
  放弃,    // the lock stayed held and no window showed: leave
};

struct 单实例操作 {
  // Waits up to the time for the lock; true once this process holds it.
  std::function<bool(int 毫秒)> 等锁;
  // Brings a running viewer's window to the front; false when there is none.
  std::function<bool()> 唤起已运行;
};

// How long a start waits for a viewer that is still closing (or not yet
// showing its window), and the slice between two looks for a window.
inline constexpr int 单实例等待毫秒 = 3000;
inline constexpr int 单实例片毫秒 = 50;
// A window found while its viewer is already closing would swallow the
// start: after raising one, the lock is given this long to come free.
inline constexpr int 唤起后等锁毫秒 = 200;

单实例结果 决定启动(const 单实例操作& 操作);

}  // namespace judgelog
