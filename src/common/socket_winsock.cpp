// Winsock side of the socket module; the POSIX side is socket_posix.cpp.
// It lives in the portable core (not a _win file) because the cache client
// in the core needs it on Windows.
#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "common/socket.h"

namespace judgelog {
namespace {

using 钟 = std::chrono::steady_clock;

std::string 系统错误(int e) { return std::system_category().message(e); }

// Winsock is started once for the process and never stopped: the process
// ends without tearing anything down.
bool 启动网络() {
  static const bool 好 = [] {
    WSADATA d;
    return ::WSAStartup(MAKEWORD(2, 2), &d) == 0;
  }();
  return 好;
}

SOCKET 套(std::intptr_t h) { return static_cast<SOCKET>(h); }

// Waits until s is readable (or writable, 写 true) or t passes. 0 when
// ready, else a WSA error code. select, not WSAPoll: older WSAPoll misses
// failed connects.
int 等就绪(SOCKET s, bool 写, 截止时刻 t) {
  for (;;) {
    timeval 时{};
    timeval* 限 = nullptr;
    if (t != 无截止) {
      const auto 剩 = t - 钟::now();
      if (剩 <= 钟::duration::zero()) return WSAETIMEDOUT;
      const auto us = std::chrono::ceil<std::chrono::microseconds>(剩).count();
      const long long 有界 = std::min<long long>(us, 1000LL * 1000 * 1000 * 1000);
      时.tv_sec = static_cast<long>(有界 / 1000000);
      时.tv_usec = static_cast<long>(有界 % 1000000);
      限 = &时;
    }
    fd_set 读集, 写集, 异集;
    FD_ZERO(&读集);
    FD_ZERO(&写集);
    FD_ZERO(&异集);
    FD_SET(s, 写 ? &写集 : &读集);
    FD_SET(s, &异集);  // a failed connect shows here
    const int r = ::select(0, &读集, &写集, &异集, 限);
    if (r > 0) return 0;
    if (r == 0) continue;  // the deadline is checked on the next turn
    return ::WSAGetLastError();
  }
}

struct 解析任务 {
  std::mutex 锁;
  std::condition_variable 变;
  bool 完成 = false;
  bool 放弃 = false;
  int 码 = 0;
  addrinfo* 表 = nullptr;
};

// getaddrinfo has no limit of its own: a name is resolved on a helper thread
// that is abandoned when the limit passes. Numeric hosts need no thread.
bool 解析(const std::string& 主机, const std::string& 端口, 截止时刻 t, addrinfo*& 出, std::string& 错误) {
  addrinfo 提示{};
  提示.ai_family = AF_UNSPEC;
  提示.ai_socktype = SOCK_STREAM;
  提示.ai_protocol = IPPROTO_TCP;
  提示.ai_flags = AI_NUMERICHOST;
  if (::getaddrinfo(主机.c_str(), 端口.c_str(), &提示, &出) == 0) return true;
  出 = nullptr;

  auto 任务 = std::make_shared<解析任务>();
  std::thread([任务, 主机, 端口] {
    addrinfo 提示2{};
    提示2.ai_family = AF_UNSPEC;
    提示2.ai_socktype = SOCK_STREAM;
    提示2.ai_protocol = IPPROTO_TCP;
    addrinfo* 表 = nullptr;
    const int 码 = ::getaddrinfo(主机.c_str(), 端口.c_str(), &提示2, &表);
    std::lock_guard 锁(任务->锁);
    if (任务->放弃) {
      if (码 == 0) ::freeaddrinfo(表);
      return;
    }
    任务->码 = 码;
    任务->表 = 表;
    任务->完成 = true;
    任务->变.notify_one();
  }).detach();

  std::unique_lock 锁(任务->锁);
  if (!任务->变.wait_until(锁, t, [&] { return 任务->完成; })) {
    任务->放弃 = true;
    错误 = 系统错误(WSAETIMEDOUT);
    return false;
  }
  if (任务->码 != 0) {
    错误 = 系统错误(任务->码);
    return false;
  }
  出 = 任务->表;
  return true;
}

}  // namespace

Tcp连接 Tcp连接::连接(std::string_view 地址, std::chrono::milliseconds 限时, std::string& 错误) {
  const 截止时刻 t = 钟::now() + 限时;
  Tcp连接 c;
  std::string 主机, 端口;
  if (!拆主机端口(地址, 主机, 端口)) {
    错误 = 地址无效文本;
    return c;
  }
  if (!启动网络()) {
    错误 = 系统错误(WSANOTINITIALISED);
    return c;
  }
  addrinfo* 表 = nullptr;
  if (!解析(主机, 端口, t, 表, 错误)) return c;
  std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> 守(表, &::freeaddrinfo);

  int 末错 = WSAETIMEDOUT;
  for (addrinfo* a = 表; a != nullptr; a = a->ai_next) {
    SOCKET s = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (s == INVALID_SOCKET) {
      末错 = ::WSAGetLastError();
      continue;
    }
    u_long 非阻塞 = 1;
    ::ioctlsocket(s, FIONBIO, &非阻塞);
    int r = ::connect(s, a->ai_addr, static_cast<int>(a->ai_addrlen));
    if (r != 0) {
      r = ::WSAGetLastError();
      if (r == WSAEWOULDBLOCK) {
        r = 等就绪(s, true, t);
        if (r == 0) {
          int 错 = 0;
          int 长 = sizeof 错;
          if (::getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&错), &长) != 0) 错 = ::WSAGetLastError();
          r = 错;
        }
      }
    }
    if (r == 0) {
      const BOOL 一 = TRUE;
      ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&一), sizeof 一);
      c.句柄_ = static_cast<std::intptr_t>(s);
      return c;
    }
    末错 = r;
    ::closesocket(s);
    if (钟::now() >= t) {
      末错 = WSAETIMEDOUT;
      break;
    }
  }
  错误 = 系统错误(末错);
  return c;
}

std::string Tcp连接::写全部(std::string_view 数据) {
  if (!已打开()) return 系统错误(WSAENOTCONN);
  const SOCKET s = 套(句柄_);
  size_t 已写 = 0;
  while (已写 < 数据.size()) {
    const int 块 = static_cast<int>(std::min<size_t>(数据.size() - 已写, 1 << 30));
    const int n = ::send(s, 数据.data() + 已写, 块, 0);
    if (n > 0) {
      已写 += static_cast<size_t>(n);
      continue;
    }
    const int e = n < 0 ? ::WSAGetLastError() : WSAECONNRESET;
    if (e == WSAEWOULDBLOCK) {
      if (const int w = 等就绪(s, true, 写截止_); w != 0) return 系统错误(w);
      continue;
    }
    if (e == WSAEINTR) continue;
    return 系统错误(e);
  }
  return {};
}

size_t Tcp连接::读(char* 缓冲, size_t n, std::string& 错误) {
  if (!已打开()) {
    错误 = 系统错误(WSAENOTCONN);
    return 0;
  }
  const SOCKET s = 套(句柄_);
  const int 块 = static_cast<int>(std::min<size_t>(n, 1 << 30));
  for (;;) {
    const int r = ::recv(s, 缓冲, 块, 0);
    if (r > 0) return static_cast<size_t>(r);
    if (r == 0) {
      错误 = 连接已断开文本;
      return 0;
    }
    const int e = ::WSAGetLastError();
    if (e == WSAEINTR) continue;
    if (e == WSAEWOULDBLOCK) {
      if (const int w = 等就绪(s, false, 读截止_); w != 0) {
        错误 = 系统错误(w);
        return 0;
      }
      continue;
    }
    错误 = 系统错误(e);
    return 0;
  }
}

void Tcp连接::关闭() {
  if (句柄_ == 无效句柄) return;
  ::closesocket(套(句柄_));
  句柄_ = 无效句柄;
}

}  // namespace judgelog
#endif
