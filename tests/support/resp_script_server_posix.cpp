// POSIX side of the test socket; the Winsock side is resp_script_server_win.cpp.
#ifndef _WIN32
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "support/resp_script_server.h"

namespace judgelog::test {
namespace {

bool 等(int fd, short 事件, int 毫秒) {
  pollfd p{fd, 事件, 0};
  int r;
  do {
    r = ::poll(&p, 1, 毫秒);
  } while (r < 0 && errno == EINTR);
  return r > 0;
}

sockaddr_in 回环(uint16_t 端口) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(端口);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

}  // namespace

测试套接字 测试套接字::监听(uint16_t 端口, int 积压) {
  测试套接字 s;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return s;
  const int 一 = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &一, sizeof 一);
  sockaddr_in a = 回环(端口);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 积压) != 0) {
    ::close(fd);
    return s;
  }
  s.句柄_ = fd;
  return s;
}

uint16_t 测试套接字::本地端口() const {
  sockaddr_in a{};
  socklen_t n = sizeof a;
  if (::getsockname(static_cast<int>(句柄_), reinterpret_cast<sockaddr*>(&a), &n) != 0) return 0;
  return ntohs(a.sin_port);
}

测试套接字 测试套接字::接受(int 毫秒) {
  测试套接字 s;
  if (!等(static_cast<int>(句柄_), POLLIN, 毫秒)) return s;
  const int fd = ::accept4(static_cast<int>(句柄_), nullptr, nullptr, SOCK_CLOEXEC);
  if (fd >= 0) s.句柄_ = fd;
  return s;
}

测试套接字 测试套接字::连到(uint16_t 端口) {
  测试套接字 s;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return s;
  sockaddr_in a = 回环(端口);
  ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);  // may stay pending: that is the point
  s.句柄_ = fd;
  return s;
}

int 测试套接字::收(char* 缓冲, size_t n, int 毫秒) {
  const int fd = static_cast<int>(句柄_);
  if (!等(fd, POLLIN, 毫秒)) return -1;
  const ssize_t r = ::recv(fd, 缓冲, n, 0);
  if (r < 0) return errno == EAGAIN || errno == EINTR ? -1 : -2;
  return static_cast<int>(r);
}

bool 测试套接字::发(std::string_view 数据) {
  const int fd = static_cast<int>(句柄_);
  while (!数据.empty()) {
    const ssize_t r = ::send(fd, 数据.data(), 数据.size(), MSG_NOSIGNAL);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    数据.remove_prefix(static_cast<size_t>(r));
  }
  return true;
}

void 测试套接字::关闭() {
  if (句柄_ == -1) return;
  ::close(static_cast<int>(句柄_));
  句柄_ = -1;
}

}  // namespace judgelog::test
#endif
