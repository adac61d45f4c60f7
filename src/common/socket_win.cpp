// Winsock side of the socket platform layer; the POSIX side is
// socket_posix.cpp, name lookups for both are in socket_lookup.cpp.
#include <algorithm>
#include <system_error>

#include "common/socket_api_win.h"
#include "common/socket_platform.h"

namespace judgelog {
namespace {

using 钟 = std::chrono::steady_clock;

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

}  // namespace

int 套接字平台::超时码() { return WSAETIMEDOUT; }
int 套接字平台::未连接码() { return WSAENOTCONN; }
std::string 套接字平台::错误文本(int 码) { return std::system_category().message(码); }

// Winsock is started once for the process and never stopped: the process
// ends without tearing anything down.
int 套接字平台::启动网络() {
  static const bool 好 = [] {
    WSADATA d;
    return ::WSAStartup(MAKEWORD(2, 2), &d) == 0;
  }();
  return 好 ? 0 : WSANOTINITIALISED;
}

std::string 套接字平台::查名错误文本(int 码) { return 错误文本(码); }

int 套接字平台::开套接字(const addrinfo& a, std::intptr_t& 句柄) {
  const SOCKET s = ::socket(a.ai_family, a.ai_socktype, a.ai_protocol);
  if (s == INVALID_SOCKET) return ::WSAGetLastError();
  句柄 = static_cast<std::intptr_t>(s);
  return 0;
}

int 套接字平台::连上(std::intptr_t 句柄, const addrinfo& a, 截止时刻 t) {
  const SOCKET s = 套(句柄);
  u_long 非阻塞 = 1;
  ::ioctlsocket(s, FIONBIO, &非阻塞);
  int r = ::connect(s, a.ai_addr, static_cast<int>(a.ai_addrlen));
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
  if (r != 0) return r;
  const BOOL 一 = TRUE;
  ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&一), sizeof 一);
  return 0;
}

void 套接字平台::关(std::intptr_t 句柄) { ::closesocket(套(句柄)); }

std::string 套接字平台::写全部(std::intptr_t 句柄, std::string_view 数据, 截止时刻 t, std::chrono::microseconds&) {
  const SOCKET s = 套(句柄);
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
      if (const int w = 等就绪(s, true, t); w != 0) return 错误文本(w);
      continue;
    }
    if (e == WSAEINTR) continue;
    return 错误文本(e);
  }
  return {};
}

size_t 套接字平台::读(std::intptr_t 句柄, char* 缓冲, size_t n, 截止时刻 t, std::chrono::microseconds&,
                      std::string& 错误) {
  const SOCKET s = 套(句柄);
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
      if (const int w = 等就绪(s, false, t); w != 0) {
        错误 = 错误文本(w);
        return 0;
      }
      continue;
    }
    错误 = 错误文本(e);
    return 0;
  }
}

}  // namespace judgelog
