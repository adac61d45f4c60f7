#pragma once
// A scripted RESP server on a loopback port, for what a real cache server
// will not do on demand: odd replies, silence, endless cursors, hostile
// lengths. A handler decides the answer to each command it receives.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace judgelog::test {

// A loopback TCP socket for the test side (listening or accepted).
// Platform parts: resp_script_server_posix.cpp and resp_script_server_win.cpp.
class 测试套接字 {
 public:
  测试套接字() = default;
  ~测试套接字() { 关闭(); }
  测试套接字(const 测试套接字&) = delete;
  测试套接字& operator=(const 测试套接字&) = delete;
  测试套接字(测试套接字&& o) noexcept : 句柄_(o.句柄_) { o.句柄_ = -1; }
  测试套接字& operator=(测试套接字&& o) noexcept {
    if (this != &o) {
      关闭();
      句柄_ = o.句柄_;
      o.句柄_ = -1;
    }
    return *this;
  }

  // Listens on 127.0.0.1 (port 0: any free port). 积压 is the accept backlog.
  static 测试套接字 监听(uint16_t 端口, int 积压);
  uint16_t 本地端口() const;
  // Waits up to 毫秒 for a connection; not open when none came.
  测试套接字 接受(int 毫秒);
  // Connects to 127.0.0.1:端口 (blocking); for filling a backlog.
  static 测试套接字 连到(uint16_t 端口);
  // >0 bytes read, 0 when the peer closed, -1 when nothing came within 毫秒, -2 on error.
  int 收(char* 缓冲, size_t n, int 毫秒);
  bool 发(std::string_view 数据);
  bool 已打开() const { return 句柄_ != -1; }
  void 关闭();

 private:
  std::intptr_t 句柄_ = -1;
};

// Reply builders.
inline std::string 简(std::string_view s) { return "+" + std::string(s) + "\r\n"; }
inline std::string 错(std::string_view s) { return "-" + std::string(s) + "\r\n"; }
inline std::string 整(int64_t n) { return ":" + std::to_string(n) + "\r\n"; }
inline std::string 批(std::string_view s) { return "$" + std::to_string(s.size()) + "\r\n" + std::string(s) + "\r\n"; }
inline std::string 空批() { return "$-1\r\n"; }
std::string 列(const std::vector<std::string>& 已编码元素);
std::string 批列(const std::vector<std::string>& 文本);

struct 应答 {
  enum class 动作 { 回复, 不答, 断开 };
  动作 做 = 动作::回复;
  std::string 字节;
  static 应答 回(std::string b) { return {动作::回复, std::move(b)}; }
  static 应答 沉默() { return {动作::不答, {}}; }
  static 应答 断() { return {动作::断开, {}}; }
};
using 应答函数 = std::function<应答(const std::vector<std::string>& 命令)>;

class 脚本服务器 {
 public:
  explicit 脚本服务器(应答函数 f);
  ~脚本服务器();
  脚本服务器(const 脚本服务器&) = delete;
  脚本服务器& operator=(const 脚本服务器&) = delete;

  std::string 地址() const { return "127.0.0.1:" + std::to_string(端口_); }
  std::vector<std::vector<std::string>> 命令记录() const;
  // How many commands named 名 arrived (case as sent).
  int 命令数(std::string_view 名) const;
  void 清记录();
  int 连接次数() const { return 连接次数_.load(); }

 private:
  void 运行();
  void 服务(测试套接字& c);

  应答函数 应答_;
  测试套接字 监听_;
  uint16_t 端口_ = 0;
  std::atomic<bool> 停_{false};
  std::atomic<int> 连接次数_{0};
  mutable std::mutex 锁_;
  std::vector<std::vector<std::string>> 记录_;
  std::thread 线程_;
};

// A tiny cache behind a scripted server: keys with a type name and a value,
// answering SCAN (MATCH with '*' globs, one page), TYPE, GET and JSON.GET, and
// AUTH with +OK. Commands listed in 特例 are answered by that function first.
struct 假缓存项 {
  std::string 类型;  // "string", "ReJSON-RL", "hash", ...
  std::string 值;
};
class 假缓存 {
 public:
  void 放(std::string 键, std::string 类型, std::string 值);
  应答 答(const std::vector<std::string>& 命令);
  std::function<bool(const std::vector<std::string>&, 应答&)> 特例;

 private:
  mutable std::mutex 锁_;
  std::vector<std::pair<std::string, 假缓存项>> 项_;  // in insertion order
};

bool 通配匹配(std::string_view 模式, std::string_view s);

}  // namespace judgelog::test
