// Name lookups of the socket platform layer: getaddrinfo is the same call
// in both socket libraries.
#ifdef _WIN32
#include "common/socket_api_win.h"
#else
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

#include "common/socket_platform.h"

namespace judgelog {
namespace {

// Stream sockets over TCP, of either address family; the port is always a
// number, so no service database is read.
int 查(const std::string& 主机, const std::string& 端口, int 标志, 套接字平台::地址表& 出) {
  addrinfo 提示{};
  提示.ai_family = AF_UNSPEC;
  提示.ai_socktype = SOCK_STREAM;
  提示.ai_protocol = IPPROTO_TCP;
  提示.ai_flags = 标志 | AI_NUMERICSERV;
  addrinfo* 表 = nullptr;
  const int 码 = ::getaddrinfo(主机.c_str(), 端口.c_str(), &提示, &表);
  if (码 == 0) 出.reset(表);
  return 码;
}

}  // namespace

void 套接字平台::释放地址表::operator()(addrinfo* a) const { ::freeaddrinfo(a); }

bool 套接字平台::查数字地址(const std::string& 主机, const std::string& 端口, 地址表& 出) {
  return 查(主机, 端口, AI_NUMERICHOST, 出) == 0;
}
int 套接字平台::查名字(const std::string& 主机, const std::string& 端口, 地址表& 出) { return 查(主机, 端口, 0, 出); }

const addrinfo* 套接字平台::下一个(const addrinfo& a) { return a.ai_next; }

}  // namespace judgelog
