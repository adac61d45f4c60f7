#pragma once
// Name lookups with a time limit. The system lookup has no limit of its own,
// so it runs on a helper thread that a caller may stop waiting for. A lookup
// that never returns must not pile up threads: at most one lookup per host is
// in flight, and the next attempt for that host waits on it (and takes its
// result) instead of starting another.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/socket_platform.h"

namespace judgelog {

struct 查名结果 {
  enum class 态 : uint8_t { 成功, 超时, 失败, 未能起线程 };
  态 结果 = 态::超时;
  int 码 = 0;             // the lookup's code when it failed
  std::string 说明;       // why no thread could be started
  套接字平台::地址表 表;  // on success
};

class 名字解析器 {
 public:
  // The lookup itself: 0 with 出 set, or a lookup code. It may block forever.
  using 查找函数 = std::function<int(const std::string& 主机, const std::string& 端口, 套接字平台::地址表& 出)>;

  explicit 名字解析器(查找函数 查 = 套接字平台::查名字);
  名字解析器(const 名字解析器&) = delete;
  名字解析器& operator=(const 名字解析器&) = delete;

  // Waits for the lookup of 主机 until t. Never throws.
  查名结果 解析(const std::string& 主机, const std::string& 端口, 截止时刻 t);

  // Lookup threads that have not returned yet.
  int 在途数() const;

 private:
  struct 状态;
  std::shared_ptr<状态> 状态_;  // shared with the lookup threads, which may outlive this object
};

// The one the program's connections use.
名字解析器& 共用名字解析器();

}  // namespace judgelog
