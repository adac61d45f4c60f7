#include "common/native_sync.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace judgelog {
namespace {

// A waiter must see the hand-over whether it comes while the waiter is still
// looking (at once) or only after it has gone to sleep (well past the spin),
// and whichever way it waits.
struct 等案例 {
  const char* 名称;
  等法 法;
  int 延毫秒;  // before the other thread hands over
};
class 等表 : public ::testing::TestWithParam<等案例> {};

TEST_P(等表, 见到另一线程的交接) {
  本机锁 锁;
  本机条件 变;
  bool 有 = false;
  std::thread 交([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(GetParam().延毫秒));
    {
      std::lock_guard 持(锁);
      有 = true;
    }
    变.唤一个();
  });
  {
    std::lock_guard 持(锁);
    变.等(
        锁, [&] { return 有; }, GetParam().法);
    EXPECT_TRUE(有);
  }
  交.join();
}

INSTANTIATE_TEST_SUITE_P(案例, 等表,
                         ::testing::Values(等案例{"sleep_at_once", 等法::即睡, 0}, 等案例{"sleep_late", 等法::即睡, 30},
                                           等案例{"spin_at_once", 等法::先旋, 0},
                                           等案例{"spin_then_sleep", 等法::先旋, 30}),
                         [](const auto& 例) { return std::string(例.param.名称); });

// While it looks, the waiter lets the lock go: the other side takes it to hand
// over, and a waiter that held it throughout would never see the change.
TEST(旋着等, 看的时候放开锁) {
  本机锁 锁;
  bool 有 = false;
  std::thread 交([&] {
    std::lock_guard 持(锁);
    有 = true;
  });
  bool 见 = false;
  {
    std::lock_guard 持(锁);
    auto 好了 = [&] { return 有; };
    // Looks for up to about a millisecond; retried so a slow thread start
    // does not fail the test.
    for (int i = 0; i < 1000 && !见; ++i) 见 = 旋着等(锁, 好了);
  }
  交.join();
  EXPECT_TRUE(见);
}

}  // namespace
}  // namespace judgelog
