// Winsock side of the test socket; the POSIX side is resp_script_server_posix.cpp.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "support/resp_script_server.h"

namespace judgelog::test {
namespace {

bool 启动() {
  static const bool 好 = [] {
    WSADATA d;
    return ::WSAStartup(MAKEWORD(2, 2), &d) == 0;
  }();
  return 好;
}

bool 等(SOCKET s, bool 写, int 毫秒) {
  fd_set 集;
  FD_ZERO(&集);
  FD_SET(s, &集);
  timeval t{毫秒 / 1000, (毫秒 % 1000) * 1000};
  return ::select(0, 写 ? nullptr : &集, 写 ? &集 : nullptr, nullptr, &t) > 0;
}

sockaddr_in 回环(uint16_t 端口) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(端口);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

SOCKET 套(std::intptr_t h) { return static_cast<SOCKET>(h); }

}  // namespace

测试套接字 测试套接字::监听(uint16_t 端口, int 积压) {
  测试套接字 s;
  if (!启动()) return s;
  SOCKET fd = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (fd == INVALID_SOCKET) return s;
  sockaddr_in a = 回环(端口);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 积压) != 0) {
    ::closesocket(fd);
    return s;
  }
  s.句柄_ = static_cast<std::intptr_t>(fd);
  return s;
}

uint16_t 测试套接字::本地端口() const {
  sockaddr_in a{};
  int n = sizeof a;
  if (::getsockname(套(句柄_), reinterpret_cast<sockaddr*>(&a), &n) != 0) return 0;
  return ntohs(a.sin_port);
}

测试套接字 测试套接字::接受(int 毫秒) {
  测试套接字 s;
  if (!等(套(句柄_), false, 毫秒)) return s;
  SOCKET fd = ::accept(套(句柄_), nullptr, nullptr);
  if (fd != INVALID_SOCKET) s.句柄_ = static_cast<std::intptr_t>(fd);
  return s;
}

测试套接字 测试套接字::连到(uint16_t 端口) {
  测试套接字 s;
  if (!启动()) return s;
  SOCKET fd = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (fd == INVALID_SOCKET) return s;
  u_long 非阻塞 = 1;
  ::ioctlsocket(fd, FIONBIO, &非阻塞);
  sockaddr_in a = 回环(端口);
  ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  s.句柄_ = static_cast<std::intptr_t>(fd);
  return s;
}

int 测试套接字::收(char* 缓冲, size_t n, int 毫秒) {
  if (!等(套(句柄_), false, 毫秒)) return -1;
  const int r = ::recv(套(句柄_), 缓冲, static_cast<int>(n), 0);
  if (r < 0) return ::WSAGetLastError() == WSAEWOULDBLOCK ? -1 : -2;
  return r;
}

bool 测试套接字::发(std::string_view 数据) {
  while (!数据.empty()) {
    const int r = ::send(套(句柄_), 数据.data(), static_cast<int>(数据.size()), 0);
    if (r <= 0) return false;
    数据.remove_prefix(static_cast<size_t>(r));
  }
  return true;
}

void 测试套接字::关闭() {
  if (句柄_ == -1) return;
  ::closesocket(套(句柄_));
  句柄_ = -1;
}

}  // namespace judgelog::test
