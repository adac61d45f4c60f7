#include "common/per_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace judgelog {
namespace {

// Counts how its objects end. A destructor that runs on storage already
// freed finds its mark overwritten (under Wine's heap checks, which the
// Windows test run turns on, freed memory is filled at once).
struct 记号 {
  static constexpr uint64_t 印 = 0x5A5A'1234'ABCD'A5A5;
  static inline std::atomic<int> 造数{0};
  static inline std::atomic<int> 完好销毁数{0};
  static inline std::atomic<int> 损坏销毁数{0};

  uint64_t 标 = 印;
  std::string 文 = std::string(100, 'x');  // on the heap: its destructor frees it
  记号() { ++造数; }
  ~记号() { ++(标 == 印 && 文.size() == 100 ? 完好销毁数 : 损坏销毁数); }
};

void 清零() {
  记号::造数 = 0;
  记号::完好销毁数 = 0;
  记号::损坏销毁数 = 0;
}

每线程<记号>& 甲() {
  static 每线程<记号> 槽;
  return 槽;
}
每线程<记号>& 乙() {
  static 每线程<记号> 槽;
  return 槽;
}

TEST(每线程, 每个线程一份且同一线程每次取到同一份) {
  constexpr int 线程数 = 4;
  std::vector<const 记号*> 首(线程数), 次(线程数), 另处(线程数);
  std::atomic<int> 已取{0};
  std::vector<std::thread> 线程;
  for (int i = 0; i < 线程数; ++i)
    线程.emplace_back([&, i] {
      首[i] = &甲().取();
      次[i] = &甲().取();
      另处[i] = &乙().取();
      // Every thread holds its objects until all have taken theirs, so no
      // address can be handed on from a thread that ended.
      ++已取;
      while (已取.load() < 线程数) std::this_thread::yield();
    });
  for (auto& t : 线程) t.join();
  for (int i = 0; i < 线程数; ++i) {
    EXPECT_EQ(首[i], 次[i]);
    EXPECT_NE(首[i], 另处[i]);
    for (int j = 0; j < i; ++j) EXPECT_NE(首[i], 首[j]);
  }
}

TEST(每线程, 线程结束时销毁其对象且对象仍完好) {
  清零();
  for (int 轮 = 0; 轮 < 20; ++轮) {
    std::thread([] {
      甲().取().文[0] = 'y';
      乙().取();
    }).join();
  }
  std::thread([] {}).join();  // never asked: nothing made, nothing destroyed
  EXPECT_EQ(记号::造数.load(), 40);
  EXPECT_EQ(记号::完好销毁数.load(), 40);
  EXPECT_EQ(记号::损坏销毁数.load(), 0);
}

}  // namespace
}  // namespace judgelog
