// A start against a viewer that runs, is closing or is still starting: the
// lock and the window appear and go at given moments on a simulated clock.
#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace judgelog {
namespace {

struct 例 {
  const char* 名;
  int 锁空于;          // the lock comes free at this moment (INT_MAX: never)
  int 窗口起, 窗口止;  // a running viewer's window exists in [起, 止)
  单实例结果 结果;
  int 最多用时;  // the decision is made by this moment
  int 唤起次数;
};

TEST(决定启动, 锁与窗口的各种时机) {
  constexpr int 永不 = INT_MAX;
  const 例 例表[] = {
      {"no viewer runs: start at once", 0, 0, 0, 单实例结果::启动, 0, 0},
      {"a viewer runs: raise it and leave", 永不, 0, 永不, 单实例结果::已唤起, 唤起后等锁毫秒, 1},
      {"the viewer is closing, window gone: wait, then start", 120, 0, 0, 单实例结果::启动, 150, 0},
      {"closing with its window still up: raised, then start", 30, 0, 永不, 单实例结果::启动, 30, 1},
      {"still starting: its window shows later and is raised", 永不, 400, 永不, 单实例结果::已唤起,
       400 + 唤起后等锁毫秒, 1},
      {"lock held, no window ever: give up after the limit", 永不, 0, 0, 单实例结果::放弃, 单实例等待毫秒, 0},
      {"closing takes longer than the limit: give up", 单实例等待毫秒 + 500, 0, 0, 单实例结果::放弃, 单实例等待毫秒, 0},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    int 现在 = 0, 唤起 = 0;
    const 单实例操作 操作{[&](int 毫秒) {
                            if (e.锁空于 != 永不 && e.锁空于 <= 现在 + 毫秒) {
                              现在 = std::max(现在, e.锁空于);
                              return true;
                            }
                            现在 += 毫秒;
                            return false;
                          },
                          [&] {
                            if (现在 < e.窗口起 || 现在 >= e.窗口止) return false;
                            ++唤起;
                            return true;
                          }};
    EXPECT_EQ(决定启动(操作), e.结果);
    EXPECT_LE(现在, e.最多用时);
    EXPECT_EQ(唤起, e.唤起次数);
  }
}

}  // namespace
}  // namespace judgelog
