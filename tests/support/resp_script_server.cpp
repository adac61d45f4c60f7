#include "support/resp_script_server.h"

#include <string_view>

#include "common/parse_integer.h"

namespace judgelog::test {

std::string 列(const std::vector<std::string>& 已编码元素) {
  std::string s = "*" + std::to_string(已编码元素.size()) + "\r\n";
  for (const auto& e : 已编码元素) s += e;
  return s;
}

std::string 批列(const std::vector<std::string>& 文本) {
  std::vector<std::string> e;
  for (const auto& t : 文本) e.push_back(批(t));
  return 列(e);
}

脚本服务器::脚本服务器(应答函数 f) : 应答_(std::move(f)) {
  监听_ = 测试套接字::监听(0, 16);
  端口_ = 监听_.本地端口();
  线程_ = std::thread([this] { 运行(); });
}

脚本服务器::~脚本服务器() {
  停_.store(true);
  线程_.join();
}

std::vector<std::vector<std::string>> 脚本服务器::命令记录() const {
  std::lock_guard 锁(锁_);
  return 记录_;
}

int 脚本服务器::命令数(std::string_view 名) const {
  std::lock_guard 锁(锁_);
  int n = 0;
  for (const auto& c : 记录_)
    if (!c.empty() && c[0] == 名) ++n;
  return n;
}

void 脚本服务器::清记录() {
  std::lock_guard 锁(锁_);
  记录_.clear();
}

void 脚本服务器::运行() {
  while (!停_.load()) {
    测试套接字 c = 监听_.接受(20);
    if (!c.已打开()) continue;
    ++连接次数_;
    服务(c);
  }
}

namespace {

// Takes one complete array of bulk strings off the front of 缓; false when
// it is not all there yet.
bool 取命令(std::string& 缓, std::vector<std::string>& 命令) {
  size_t i = 0;
  auto 读数行 = [&](char 前, int64_t& n) {
    if (i >= 缓.size()) return false;
    if (缓[i] != 前) {
      n = -1;
      return true;
    }
    const size_t e = 缓.find("\r\n", i);
    if (e == std::string::npos) return false;
    if (!读整数(std::string_view(缓).substr(i + 1, e - i - 1), n)) n = 0;
    i = e + 2;
    return true;
  };
  int64_t n = 0;
  if (!读数行('*', n)) return false;
  std::vector<std::string> 出;
  for (int64_t k = 0; k < n; ++k) {
    int64_t len = 0;
    if (!读数行('$', len)) return false;
    if (len < 0) len = 0;
    if (缓.size() < i + static_cast<size_t>(len) + 2) return false;
    出.emplace_back(缓, i, static_cast<size_t>(len));
    i += static_cast<size_t>(len) + 2;
  }
  缓.erase(0, i);
  命令 = std::move(出);
  return true;
}

}  // namespace

void 脚本服务器::服务(测试套接字& c) {
  std::string 缓;
  char 块[4096];
  bool 沉默 = false;
  while (!停_.load()) {
    const int n = c.收(块, sizeof 块, 20);
    if (n == -1) continue;
    if (n <= 0) return;
    缓.append(块, static_cast<size_t>(n));
    std::vector<std::string> 命令;
    while (取命令(缓, 命令)) {
      {
        std::lock_guard 锁(锁_);
        记录_.push_back(命令);
      }
      if (沉默) continue;
      const 应答 a = 应答_(命令);
      if (a.做 == 应答::动作::断开) return;
      if (a.做 == 应答::动作::不答) {
        沉默 = true;
        continue;
      }
      if (!c.发(a.字节)) return;
    }
  }
}

bool 通配匹配(std::string_view p, std::string_view s) {
  if (p.empty()) return s.empty();
  if (p.front() == '*') {
    for (size_t k = 0; k <= s.size(); ++k)
      if (通配匹配(p.substr(1), s.substr(k))) return true;
    return false;
  }
  return !s.empty() && p.front() == s.front() && 通配匹配(p.substr(1), s.substr(1));
}

void 假缓存::放(std::string 键, std::string 类型, std::string 值) {
  std::lock_guard 锁(锁_);
  for (auto& [k, v] : 项_) {
    if (k == 键) {
      v = {std::move(类型), std::move(值)};
      return;
    }
  }
  项_.emplace_back(std::move(键), 假缓存项{std::move(类型), std::move(值)});
}

应答 假缓存::答(const std::vector<std::string>& 命令) {
  应答 特;
  if (特例 && 特例(命令, 特)) return 特;
  std::lock_guard 锁(锁_);
  const std::string& 名 = 命令.at(0);
  if (名 == "AUTH") return 应答::回(简("OK"));
  if (名 == "SCAN") {
    std::vector<std::string> 键;
    for (const auto& [k, v] : 项_)
      if (通配匹配(命令.at(3), k)) 键.push_back(k);
    return 应答::回(列({批("0"), 批列(键)}));
  }
  const 假缓存项* 项 = nullptr;
  for (const auto& [k, v] : 项_)
    if (命令.size() > 1 && k == 命令[1]) 项 = &v;
  if (名 == "TYPE") return 应答::回(简(项 ? 项->类型 : "none"));
  if (名 == "GET" || 名 == "JSON.GET") return 应答::回(项 ? 批(项->值) : 空批());
  if (名 == "PING") return 应答::回(简("PONG"));
  return 应答::回(错("ERR unknown command '" + 名 + "'"));
}

}  // namespace judgelog::test
