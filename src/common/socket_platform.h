#pragma once
// The thin platform layer under the socket core (socket.cpp): only what
// POSIX sockets and Winsock do differently. socket_posix.cpp and
// socket_win.cpp each implement it, but for the name lookups, which are the
// same call in both (socket_lookup.cpp); error codes are the platform's own.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/socket.h"

struct addrinfo;  // the same name in both socket libraries

namespace judgelog {

// Static members only: a class, not a namespace, so that every platform file
// implements exactly these.
struct 套接字平台 {
  struct 释放地址表 {
    void operator()(addrinfo* a) const;
  };
  using 地址表 = std::unique_ptr<addrinfo, 释放地址表>;

  static int 超时码();
  static int 未连接码();
  static std::string 错误文本(int 码);

  // Starts the socket library once for the process; 0 or an error code.
  static int 启动网络();

  // Resolves a numeric host at once; false when the host is a name.
  static bool 查数字地址(const std::string& 主机, const std::string& 端口, 地址表& 出);
  // A name lookup, which may block without limit; 0 or a lookup code whose
  // text comes from 查名错误文本.
  static int 查名字(const std::string& 主机, const std::string& 端口, 地址表& 出);
  static std::string 查名错误文本(int 码);

  static const addrinfo* 下一个(const addrinfo& a);
  // A socket for the address; 0 with 句柄 set, or an error code.
  static int 开套接字(const addrinfo& a, std::intptr_t& 句柄);
  // Connects the socket to the address before t and readies it for blocking
  // use with deadlines; 0 or an error code.
  static int 连上(std::intptr_t 句柄, const addrinfo& a, 截止时刻 t);
  static void 关(std::intptr_t 句柄);

  // Writes all of 数据 before t; empty text on success.
  static std::string 写全部(std::intptr_t 句柄, std::string_view 数据, 截止时刻 t, std::chrono::microseconds& 已设超时);
  // Reads 1..n bytes before t; 0 on failure with 错误 set.
  static size_t 读(std::intptr_t 句柄, char* 缓冲, size_t n, 截止时刻 t, std::chrono::microseconds& 已设超时,
                   std::string& 错误);
};

}  // namespace judgelog
