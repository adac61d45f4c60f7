// POSIX side of the socket module; the Winsock side is socket_winsock.cpp.
#ifndef _WIN32
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

struct 解析结果 {
  int 码 = 0;
  addrinfo* 表 = nullptr;
};

struct 解析任务 {
  std::mutex 锁;
  std::condition_variable 变;
  bool 完成 = false;
  bool 放弃 = false;
  解析结果 结果;
};

// getaddrinfo has no limit of its own: a name is resolved on a helper thread
// that is abandoned when the limit passes. Numeric hosts need no thread.
bool 解析(const std::string& 主机, const std::string& 端口, 截止时刻 t, 解析结果& 出, std::string& 错误) {
  addrinfo 提示{};
  提示.ai_family = AF_UNSPEC;
  提示.ai_socktype = SOCK_STREAM;
  提示.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  if (::getaddrinfo(主机.c_str(), 端口.c_str(), &提示, &出.表) == 0) return true;
  出.表 = nullptr;

  auto 任务 = std::make_shared<解析任务>();
  std::thread([任务, 主机, 端口] {
    addrinfo 提示2{};
    提示2.ai_family = AF_UNSPEC;
    提示2.ai_socktype = SOCK_STREAM;
    提示2.ai_flags = AI_NUMERICSERV;
    解析结果 r;
    r.码 = ::getaddrinfo(主机.c_str(), 端口.c_str(), &提示2, &r.表);
    std::lock_guard 锁(任务->锁);
    if (任务->放弃) {
      if (r.码 == 0) ::freeaddrinfo(r.表);
      return;
    }
    任务->结果 = r;
    任务->完成 = true;
    任务->变.notify_one();
  }).detach();

  std::unique_lock 锁(任务->锁);
  if (!任务->变.wait_until(锁, t, [&] { return 任务->完成; })) {
    任务->放弃 = true;
    错误 = 系统错误(ETIMEDOUT);
    return false;
  }
  if (任务->结果.码 != 0) {
    错误 = ::gai_strerror(任务->结果.码);
    return false;
  }
  出 = 任务->结果;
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
  解析结果 址;
  if (!解析(主机, 端口, t, 址, 错误)) return c;
  std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> 守(址.表, &::freeaddrinfo);

  int 末错 = ETIMEDOUT;
  for (addrinfo* a = 址.表; a != nullptr; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) {
      末错 = errno;
      continue;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    int r = ::connect(fd, a->ai_addr, a->ai_addrlen);
    if (r != 0 && errno == EINPROGRESS) {
      r = 等就绪(fd, POLLOUT, t);
      if (r == 0) {
        socklen_t 长 = sizeof r;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &r, &长) != 0) r = errno;
      }
    } else if (r != 0) {
      r = errno;
    }
    if (r == 0) {
      const int 一 = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &一, sizeof 一);
      // Reads and writes block with kernel timeouts: one system call each
      // in the common case, where polling would cost two.
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      c.句柄_ = fd;
      return c;
    }
    末错 = r;
    ::close(fd);
    if (钟::now() >= t) {
      末错 = ETIMEDOUT;
      break;
    }
  }
  错误 = 系统错误(末错);
  return c;
}

namespace {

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

std::string Tcp连接::写全部(std::string_view 数据) {
  if (!已打开()) return 系统错误(ENOTCONN);
  const int fd = static_cast<int>(句柄_);
  size_t 已写 = 0;
  while (已写 < 数据.size()) {
    if (!定超时(fd, SO_SNDTIMEO, 写截止_, 已设写超时_)) return 系统错误(ETIMEDOUT);
    const ssize_t n = ::send(fd, 数据.data() + 已写, 数据.size() - 已写, MSG_NOSIGNAL);
    if (n > 0) {
      已写 += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 系统错误(ETIMEDOUT);
    return 系统错误(n < 0 ? errno : EPIPE);
  }
  return {};
}

size_t Tcp连接::读(char* 缓冲, size_t n, std::string& 错误) {
  if (!已打开()) {
    错误 = 系统错误(ENOTCONN);
    return 0;
  }
  const int fd = static_cast<int>(句柄_);
  for (;;) {
    if (!定超时(fd, SO_RCVTIMEO, 读截止_, 已设读超时_)) {
      错误 = 系统错误(ETIMEDOUT);
      return 0;
    }
    const ssize_t r = ::recv(fd, 缓冲, n, 0);
    if (r > 0) return static_cast<size_t>(r);
    if (r == 0) {
      错误 = 连接已断开文本;
      return 0;
    }
    if (errno == EINTR) continue;
    错误 = 系统错误(errno == EAGAIN || errno == EWOULDBLOCK ? ETIMEDOUT : errno);
    return 0;
  }
}

void Tcp连接::关闭() {
  if (句柄_ == 无效句柄) return;
  ::close(static_cast<int>(句柄_));
  句柄_ = 无效句柄;
}

}  // namespace judgelog
#endif
