#pragma once
// A real cache server for tests. Natively the fixture starts redis-server on
// a free loopback port and can stop and restart it. Under Wine a Windows test
// cannot start it: the address then comes from the environment
// (JUDGELOG_TEST_REDIS for a server without a password, JUDGELOG_TEST_REDIS_AUTH
// and JUDGELOG_TEST_REDIS_PASSWORD for one with requirepass), and tests skip
// when it is not set.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "quote/cache_client.h"

namespace judgelog::test {

class 真缓存服务器 {
 public:
  // 密码 empty: no requirepass. Null with 原因 when no server can be had.
  static std::unique_ptr<真缓存服务器> 取得(const std::string& 密码, std::string& 原因);
  ~真缓存服务器();
  真缓存服务器(const 真缓存服务器&) = delete;
  真缓存服务器& operator=(const 真缓存服务器&) = delete;

  const std::string& 地址() const { return 地址_; }
  const std::string& 密码() const { return 密码_; }
  // Only a server this fixture started can be stopped and started again.
  bool 可停启() const { return 进程_ > 0 || 已停_; }
  bool 停止();
  bool 再启动();

  // A command through a client of the fixture's own; FLUSHALL on 清空.
  回复结果 执行(std::initializer_list<std::string_view> 参数);
  bool 清空();

 private:
  真缓存服务器() = default;
  bool 启动进程(std::string& 原因);

  std::string 地址_;
  std::string 密码_;
  unsigned 端口_ = 0;
  long 进程_ = 0;
  bool 已停_ = false;
  极简缓存 客户端_;
};

// A test that reads or writes a real cache server. Natively a missing server
// fails the test; under Wine, where the server comes from the environment,
// the test is skipped. Callers return when 服务器 is null afterwards.
class 真缓存测试 : public ::testing::Test {
 protected:
  void 取服务器(const std::string& 密码) {
    std::string 原因;
    服务器 = 真缓存服务器::取得(密码, 原因);
    if (!服务器) {
#ifdef _WIN32
      GTEST_SKIP() << 原因;
#else
      FAIL() << 原因;
#endif
    }
    ASSERT_TRUE(服务器->清空());
  }

  std::unique_ptr<真缓存服务器> 服务器;
};

}  // namespace judgelog::test
