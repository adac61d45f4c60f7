#pragma once
// One small TCP client socket for both platforms: connect with a limit that
// covers name resolution, and reads and writes bounded by deadlines.
// One core (socket.cpp) over a thin platform layer (socket_platform.h:
// socket_posix.cpp, socket_win.cpp, socket_lookup.cpp).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace judgelog {

using 截止时刻 = std::chrono::steady_clock::time_point;
inline constexpr 截止时刻 无截止 = 截止时刻::max();

// Splits "host:port" or "[v6]:port". False when the port is missing or not 1..65535.
inline bool 拆主机端口(std::string_view 地址, std::string& 主机, std::string& 端口) {
  size_t 冒号 = 地址.rfind(':');
  if (冒号 == std::string_view::npos) return false;
  std::string_view h = 地址.substr(0, 冒号);
  std::string_view p = 地址.substr(冒号 + 1);
  if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
  if (h.empty() || p.empty() || p.size() > 5) return false;
  unsigned 值 = 0;
  for (char c : p) {
    if (c < '0' || c > '9') return false;
    值 = 值 * 10 + static_cast<unsigned>(c - '0');
  }
  if (值 == 0 || 值 > 65535) return false;
  主机.assign(h);
  端口.assign(p);
  return true;
}

// An open TCP connection; closed by its destructor. Move-only.
class Tcp连接 {
 public:
  Tcp连接() = default;
  ~Tcp连接() { 关闭(); }
  Tcp连接(const Tcp连接&) = delete;
  Tcp连接& operator=(const Tcp连接&) = delete;
  Tcp连接(Tcp连接&& o) noexcept { 接管(o); }
  Tcp连接& operator=(Tcp连接&& o) noexcept {
    if (this != &o) {
      关闭();
      接管(o);
    }
    return *this;
  }

  // Connects to "host:port"; resolution and connecting share 限时. On failure
  // the result is not open and 错误 holds the reason.
  static Tcp连接 连接(std::string_view 地址, std::chrono::milliseconds 限时, std::string& 错误);

  bool 已打开() const { return 句柄_ != 无效句柄; }
  void 设写截止(截止时刻 t) { 写截止_ = t; }
  void 设读截止(截止时刻 t) { 读截止_ = t; }

  // Writes all of 数据 before the write deadline; empty text on success.
  std::string 写全部(std::string_view 数据);
  // Reads 1..n bytes before the read deadline. 0 means failure (end of
  // stream included), with 错误 set.
  size_t 读(char* 缓冲, size_t n, std::string& 错误);
  // Failures to close are of no interest to anyone.
  void 关闭();

 private:
  static constexpr std::intptr_t 无效句柄 = -1;  // also INVALID_SOCKET's bit pattern
  void 接管(Tcp连接& o) {
    句柄_ = o.句柄_;
    写截止_ = o.写截止_;
    读截止_ = o.读截止_;
    已设写超时_ = o.已设写超时_;
    已设读超时_ = o.已设读超时_;
    o.句柄_ = 无效句柄;
  }
  std::intptr_t 句柄_ = 无效句柄;
  截止时刻 写截止_ = 无截止;
  截止时刻 读截止_ = 无截止;
  // The POSIX side blocks with kernel timeouts; these remember what the
  // socket holds, so that a command costs no extra system call.
  std::chrono::microseconds 已设写超时_{0};
  std::chrono::microseconds 已设读超时_{0};
};

// Texts of the failures that have no platform error behind them.
inline constexpr const char* 连接已断开文本 = "连接已被对端关闭";
inline constexpr const char* 地址无效文本 = "缓存地址无效";

}  // namespace judgelog
