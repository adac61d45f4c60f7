// POSIX side of the socket platform layer; the Winsock side is
// socket_win.cpp, name lookups for both are in socket_lookup.cpp.
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "common/socket_platform.h"

namespace judgelog {
namespace {

using 钟 = std::chrono::steady_clock;

// Milliseconds left until t, rounded up so that a wait never ends early; -1 = no limit.
int 剩余毫秒(截止时刻 t) {
  if (t == 无截止) return -1;
  const auto 剩 = t - 钟::now();
  if (剩 <= 钟::duration::zero()) return 0;
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(剩).count();
  return static_cast<int>(std::min<long long>(ms, 1 << 30));
}

// Waits until fd is ready for events or t passes. 0 when ready, else an errno value.
int 等就绪(int fd, short 事件, 截止时刻 t) {
  for (;;) {
    const int 毫秒 = 剩余毫秒(t);
    if (毫秒 == 0) return ETIMEDOUT;
    pollfd p{fd, 事件, 0};
    const int r = ::poll(&p, 1, 毫秒);
    if (r > 0) return 0;
    if (r == 0) continue;  // the deadline is checked on the next turn
    if (errno != EINTR) return errno;
  }
}

// Gives the socket a kernel timeout that ends no later than t (within a
// couple of milliseconds), touching it only when the held one is off by more.
// False when t has passed.
bool 定超时(int fd, int 项, 截止时刻 t, std::chrono::microseconds& 已设) {
  using std::chrono::microseconds;
  microseconds 要{0};  // 0: no limit
  if (t != 无截止) {
    要 = std::chrono::ceil<microseconds>(t - 钟::now());
    if (要 <= microseconds::zero()) return false;
  }
  const auto 差 = 要 > 已设 ? 要 - 已设 : 已设 - 要;
  if ((要.count() == 0) != (已设.count() == 0) || 差 > std::chrono::milliseconds(2)) {
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(要.count() / 1000000);
    tv.tv_usec = static_cast<suseconds_t>(要.count() % 1000000);
    ::setsockopt(fd, SOL_SOCKET, 项, &tv, sizeof tv);
    已设 = 要;
  }
  return true;
}

}  // namespace

int 套接字平台::超时码() { return ETIMEDOUT; }
int 套接字平台::未连接码() { return ENOTCONN; }
std::string 套接字平台::错误文本(int 码) { return std::system_category().message(码); }
int 套接字平台::启动网络() { return 0; }

std::string 套接字平台::查名错误文本(int 码) { return ::gai_strerror(码); }

int 套接字平台::开套接字(const addrinfo& a, std::intptr_t& 句柄) {
  const int fd = ::socket(a.ai_family, a.ai_socktype | SOCK_CLOEXEC, a.ai_protocol);
  if (fd < 0) return errno;
  句柄 = fd;
  return 0;
}

int 套接字平台::连上(std::intptr_t 句柄, const addrinfo& a, 截止时刻 t) {
  const int fd = static_cast<int>(句柄);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  int r = ::connect(fd, a.ai_addr, a.ai_addrlen);
  if (r != 0 && errno == EINPROGRESS) {
    r = 等就绪(fd, POLLOUT, t);
    if (r == 0) {
      socklen_t 长 = sizeof r;
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &r, &长) != 0) r = errno;
    }
  } else if (r != 0) {
    r = errno;
  }
  if (r != 0) return r;
  const int 一 = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &一, sizeof 一);
  // Reads and writes block with kernel timeouts: one system call each in the
  // common case, where polling would cost two.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return 0;
}

void 套接字平台::关(std::intptr_t 句柄) { ::close(static_cast<int>(句柄)); }

std::string 套接字平台::写全部(std::intptr_t 句柄, std::string_view 数据, 截止时刻 t,
                               std::chrono::microseconds& 已设超时) {
  const int fd = static_cast<int>(句柄);
  size_t 已写 = 0;
  while (已写 < 数据.size()) {
    if (!定超时(fd, SO_SNDTIMEO, t, 已设超时)) return 错误文本(ETIMEDOUT);
    const ssize_t n = ::send(fd, 数据.data() + 已写, 数据.size() - 已写, MSG_NOSIGNAL);
    if (n > 0) {
      已写 += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 错误文本(ETIMEDOUT);
    return 错误文本(n < 0 ? errno : EPIPE);
  }
  return {};
}

size_t 套接字平台::读(std::intptr_t 句柄, char* 缓冲, size_t n, 截止时刻 t, std::chrono::microseconds& 已设超时,
                      std::string& 错误) {
  const int fd = static_cast<int>(句柄);
  for (;;) {
    if (!定超时(fd, SO_RCVTIMEO, t, 已设超时)) {
      错误 = 错误文本(ETIMEDOUT);
      return 0;
    }
    const ssize_t r = ::recv(fd, 缓冲, n, 0);
    if (r > 0) return static_cast<size_t>(r);
    if (r == 0) {
      错误 = 连接已断开文本;
      return 0;
    }
    if (errno == EINTR) continue;
    错误 = 错误文本(errno == EAGAIN || errno == EWOULDBLOCK ? ETIMEDOUT : errno);
    return 0;
  }
}

}  // namespace judgelog
