#pragma once
// 极简缓存: the viewer's own minimal cache client. One TCP connection,
// commands as arrays of bulk strings, one reply read per command; no
// pipelining, pooling or reconnecting of its own. Used by the quote poller
// thread alone, so nothing in it is locked.
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/socket.h"
#include "quote/resp_reader.h"

namespace judgelog {

inline constexpr std::chrono::milliseconds 连接限时{600};
inline constexpr std::chrono::milliseconds 写限时{1000};
inline constexpr std::chrono::milliseconds 读限时{1500};  // one deadline for a whole reply

inline constexpr const char* 缓存未连接文本 = "缓存未连接";

// Why 确保连接 gave false: no connection could be made or kept, or the server
// answered the password with a refusal.
enum class 连接失败 : uint8_t { 无, 不可达, 拒绝密码 };

class 极简缓存 {
 public:
  极简缓存();
  ~极简缓存();
  极简缓存(const 极简缓存&) = delete;
  极简缓存& operator=(const 极简缓存&) = delete;

  // True when a connection is held on return. The only place that connects.
  // On false, 上次失败 says why.
  bool 确保连接();
  连接失败 上次失败() const { return 上次失败_; }
  回复结果 命令(std::span<const std::string_view> 参数);
  回复结果 命令(std::initializer_list<std::string_view> 参数) {
    return 命令(std::span<const std::string_view>(参数.begin(), 参数.size()));
  }
  回复结果 读回复();
  // Drops the connection; 地址 and 密码 stay.
  void 关闭();

  bool 已连接() const { return 连接_ != nullptr; }

  std::string 地址;  // host and port, such as "127.0.0.1:6381"
  std::string 密码;  // empty: no AUTH is sent

 private:
  class 连接源;
  std::unique_ptr<连接源> 连接_;
  std::unique_ptr<缓冲读取器> 读取器_;
  连接失败 上次失败_ = 连接失败::无;
};

}  // namespace judgelog
