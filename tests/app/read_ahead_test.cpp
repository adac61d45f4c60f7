// The read-ahead between the pipe's reader and the pipe thread: every block
// arrives whole and in order however the two threads interleave, the reader
// waits when every block is full, and an end still lets the full blocks out.
#include "app/read_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace judgelog {
namespace {

// What a reader puts into its n-th block: different lengths, different bytes.
std::string 第几块(size_t n) { return std::string(1 + n % 7, static_cast<char>('a' + n % 26)); }

void 读入(预读队列& 队, size_t 块数) {
  for (size_t n = 0; n < 块数; ++n) {
    const std::string 内容 = 第几块(n);
    const std::span<char> 块 = 队.等空块();
    ASSERT_GE(块.size(), 内容.size());
    内容.copy(块.data(), 内容.size());
    队.交满块(内容.size());
  }
  队.结束();
}

std::vector<std::string> 取尽(预读队列& 队) {
  std::vector<std::string> 出;
  while (const auto 块 = 队.等满块()) {
    出.emplace_back(*块);
    队.归还();
  }
  return 出;
}

TEST(预读, 多于块数的读按序完整交出) {
  预读队列 队(3, 8);
  std::thread 读者([&] { 读入(队, 1000); });
  const std::vector<std::string> 收到 = 取尽(队);
  读者.join();
  ASSERT_EQ(收到.size(), 1000u);
  for (size_t n = 0; n < 收到.size(); ++n) ASSERT_EQ(收到[n], 第几块(n)) << n;
}

TEST(预读, 块都满时读者等着) {
  预读队列 队(2, 8);
  std::atomic<int> 已交{0};
  std::thread 读者([&] {
    for (int n = 0; n < 3; ++n) {
      队.等空块();
      队.交满块(1);
      ++已交;
    }
  });
  while (已交.load() < 2) std::this_thread::yield();
  // Nothing handed back yet: the third read must not start.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(已交.load(), 2);
  ASSERT_TRUE(队.等满块());
  队.归还();
  读者.join();
  EXPECT_EQ(已交.load(), 3);
}

TEST(预读, 结束后仍交出已满的块然后才报完) {
  预读队列 队(4, 8);
  读入(队, 3);
  EXPECT_EQ(取尽(队), (std::vector<std::string>{第几块(0), 第几块(1), 第几块(2)}));
  EXPECT_FALSE(队.等满块());
}

TEST(预读, 重置后下一个连接从头开始) {
  预读队列 队(2, 8);
  读入(队, 1);  // a connection that ends with a block nobody took
  队.重置();
  std::thread 读者([&] { 读入(队, 5); });
  const std::vector<std::string> 收到 = 取尽(队);
  读者.join();
  EXPECT_EQ(收到.size(), 5u);
  EXPECT_EQ(收到.front(), 第几块(0));
}

}  // namespace
}  // namespace judgelog
