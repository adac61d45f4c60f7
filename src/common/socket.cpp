// The socket core: address splitting, name resolution with a limit, trying
// each address in turn. What differs between POSIX and Winsock is behind
// socket_platform.h.
#include "common/socket.h"

#include "common/socket_platform.h"
#include "common/socket_resolver.h"

namespace judgelog {

using 平台 = 套接字平台;

namespace {

using 钟 = std::chrono::steady_clock;

// Numeric hosts need no lookup thread.
bool 解析(const std::string& 主机, const std::string& 端口, 截止时刻 t, 平台::地址表& 出, std::string& 错误) {
  if (平台::查数字地址(主机, 端口, 出)) return true;
  查名结果 r = 共用名字解析器().解析(主机, 端口, t);
  switch (r.结果) {
    case 查名结果::态::成功:
      出 = std::move(r.表);
      return true;
    case 查名结果::态::超时:
      错误 = 平台::错误文本(平台::超时码());
      return false;
    case 查名结果::态::失败:
      错误 = 平台::查名错误文本(r.码);
      return false;
    case 查名结果::态::未能起线程:
      错误 = std::move(r.说明);
      return false;
  }
  return false;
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
  if (const int e = 平台::启动网络(); e != 0) {
    错误 = 平台::错误文本(e);
    return c;
  }
  平台::地址表 表;
  if (!解析(主机, 端口, t, 表, 错误)) return c;

  int 末错 = 平台::超时码();
  for (const addrinfo* a = 表.get(); a != nullptr; a = 平台::下一个(*a)) {
    std::intptr_t h = 无效句柄;
    if (const int e = 平台::开套接字(*a, h); e != 0) {
      末错 = e;
      continue;
    }
    const int r = 平台::连上(h, *a, t);
    if (r == 0) {
      c.句柄_ = h;
      return c;
    }
    末错 = r;
    平台::关(h);
    if (钟::now() >= t) {
      末错 = 平台::超时码();
      break;
    }
  }
  错误 = 平台::错误文本(末错);
  return c;
}

std::string Tcp连接::写全部(std::string_view 数据) {
  if (!已打开()) return 平台::错误文本(平台::未连接码());
  return 平台::写全部(句柄_, 数据, 写截止_, 已设写超时_);
}

size_t Tcp连接::读(char* 缓冲, size_t n, std::string& 错误) {
  if (!已打开()) {
    错误 = 平台::错误文本(平台::未连接码());
    return 0;
  }
  return 平台::读(句柄_, 缓冲, n, 读截止_, 已设读超时_, 错误);
}

void Tcp连接::关闭() {
  if (句柄_ == 无效句柄) return;
  平台::关(句柄_);
  句柄_ = 无效句柄;
}

}  // namespace judgelog
