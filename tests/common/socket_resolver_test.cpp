#include "common/socket_resolver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "common/socket.h"

namespace judgelog {
namespace {

using namespace std::chrono_literals;

// A lookup that returns only when the test lets it, with the code it is given.
struct 卡住的查找 {
  std::mutex 锁;
  std::condition_variable 变;
  bool 放行 = false;
  int 码 = 0;
  std::atomic<int> 次数{0};

  名字解析器::查找函数 函数() {
    return [this](const std::string&, const std::string&, 套接字平台::地址表&) {
      ++次数;
      std::unique_lock l(锁);
      变.wait(l, [&] { return 放行; });
      return 码;
    };
  }
  void 放开(int 结果码) {
    std::lock_guard l(锁);
    码 = 结果码;
    放行 = true;
    变.notify_all();
  }
};

截止时刻 稍后(std::chrono::milliseconds d) { return std::chrono::steady_clock::now() + d; }

// Waits (bounded) until the resolver has no lookup thread left.
bool 等到无在途(const 名字解析器& r) {
  for (int i = 0; i < 500 && r.在途数() != 0; ++i) std::this_thread::sleep_for(2ms);
  return r.在途数() == 0;
}

TEST(名字解析器, 永不返回的查找只占一个线程且下一次尝试接着等它) {
  卡住的查找 查;
  名字解析器 r(查.函数());
  for (int i = 0; i < 5; ++i) {
    const 查名结果 得 = r.解析("stalled.example", "6381", 稍后(20ms));
    EXPECT_EQ(得.结果, 查名结果::态::超时) << "attempt " << i;
  }
  EXPECT_EQ(r.在途数(), 1);
  EXPECT_EQ(查.次数.load(), 1);

  // When it finally answers, the next attempt takes that answer.
  查.放开(7);
  const 查名结果 得 = r.解析("stalled.example", "6381", 稍后(5s));
  EXPECT_EQ(得.结果, 查名结果::态::失败);
  EXPECT_EQ(得.码, 7);
  EXPECT_EQ(查.次数.load(), 1);
  EXPECT_TRUE(等到无在途(r));

  // A taken answer is not handed out twice: the attempt after starts anew.
  EXPECT_EQ(r.解析("stalled.example", "6381", 稍后(5s)).码, 7);
  EXPECT_EQ(查.次数.load(), 2);
  EXPECT_TRUE(等到无在途(r));
}

TEST(名字解析器, 每个主机各有一个在途查找) {
  卡住的查找 查;
  名字解析器 r(查.函数());
  for (const char* 主机 : {"a.example", "b.example", "a.example", "b.example", "c.example"})
    EXPECT_EQ(r.解析(主机, "6381", 稍后(10ms)).结果, 查名结果::态::超时) << 主机;
  EXPECT_EQ(r.在途数(), 3);
  // Another port of a host whose lookup is stalled waits on that lookup too.
  EXPECT_EQ(r.解析("a.example", "6382", 稍后(10ms)).结果, 查名结果::态::超时);
  EXPECT_EQ(r.在途数(), 3);
  查.放开(0);
  EXPECT_TRUE(等到无在途(r));
  // The finished lookup was for the other port: this port gets its own.
  EXPECT_EQ(r.解析("a.example", "6382", 稍后(5s)).结果, 查名结果::态::成功);
  EXPECT_EQ(查.次数.load(), 4);
  EXPECT_TRUE(等到无在途(r));
}

TEST(名字解析器, 查找结果交回调用者) {
  名字解析器 r([](const std::string& 主机, const std::string& 端口, 套接字平台::地址表& 出) {
    return 套接字平台::查数字地址(主机 == "here.example" ? "127.0.0.1" : 主机, 端口, 出) ? 0 : 1;
  });
  查名结果 得 = r.解析("here.example", "6381", 稍后(5s));
  ASSERT_EQ(得.结果, 查名结果::态::成功);
  EXPECT_NE(得.表, nullptr);
  EXPECT_EQ(r.解析("nowhere.example", "6381", 稍后(5s)).结果, 查名结果::态::失败);
  EXPECT_TRUE(等到无在途(r));
}

}  // namespace
}  // namespace judgelog
