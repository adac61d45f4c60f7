#include "support/redis_server.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "support/resp_script_server.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace judgelog::test {

std::unique_ptr<真缓存服务器> 真缓存服务器::取得(const std::string& 密码, std::string& 原因) {
  std::unique_ptr<真缓存服务器> s(new 真缓存服务器());
#ifdef _WIN32
  const char* 址 = std::getenv(密码.empty() ? "JUDGELOG_TEST_REDIS" : "JUDGELOG_TEST_REDIS_AUTH");
  const char* 码 = std::getenv("JUDGELOG_TEST_REDIS_PASSWORD");
  if (址 == nullptr || *址 == '\0' || (!密码.empty() && (码 == nullptr || *码 == '\0'))) {
    原因 = 密码.empty() ? "no cache server: set JUDGELOG_TEST_REDIS=host:port (a redis-server without password)"
                        : "no cache server with a password: set JUDGELOG_TEST_REDIS_AUTH=host:port and "
                          "JUDGELOG_TEST_REDIS_PASSWORD";
    return nullptr;
  }
  s->地址_ = 址;
  s->密码_ = 密码.empty() ? std::string() : std::string(码);
#else
  s->密码_ = 密码;
  for (int 试 = 0; 试 < 3 && s->进程_ == 0; ++试) {
    {
      测试套接字 占 = 测试套接字::监听(0, 1);
      s->端口_ = 占.本地端口();
    }
    s->地址_ = "127.0.0.1:" + std::to_string(s->端口_);
    if (!s->启动进程(原因)) continue;
  }
  if (s->进程_ == 0) return nullptr;
#endif
  s->客户端_.地址 = s->地址_;
  s->客户端_.密码 = s->密码_;
  if (!s->客户端_.确保连接()) {
    原因 = "cannot reach the cache server at " + s->地址_;
    return nullptr;
  }
  return s;
}

真缓存服务器::~真缓存服务器() {
#ifndef _WIN32
  if (进程_ > 0) {
    ::kill(static_cast<pid_t>(进程_), SIGKILL);
    ::waitpid(static_cast<pid_t>(进程_), nullptr, 0);
  }
#endif
}

bool 真缓存服务器::启动进程(std::string& 原因) {
#ifdef _WIN32
  原因 = "cannot start a server here";
  return false;
#else
  const std::string 端口 = std::to_string(端口_);
  std::vector<std::string> 参 = {"redis-server", "--port", 端口,           "--bind",    "127.0.0.1",
                                 "--save",       "",       "--appendonly", "no",        "--daemonize",
                                 "no",           "--dir",  "/tmp",         "--logfile", ""};
  if (!密码_.empty()) {
    参.push_back("--requirepass");
    参.push_back(密码_);
  }
  // Resolved before fork: the child may only exec.
  std::string 程序;
  if (const char* 路径 = std::getenv("PATH")) {
    std::string_view 余 = 路径;
    while (程序.empty() && !余.empty()) {
      const size_t k = 余.find(':');
      const std::string 候 = std::string(余.substr(0, k)) + "/redis-server";
      if (::access(候.c_str(), X_OK) == 0) 程序 = 候;
      余 = k == std::string_view::npos ? std::string_view() : 余.substr(k + 1);
    }
  }
  if (程序.empty()) {
    原因 = "redis-server is not installed";
    return false;
  }
  std::vector<char*> argv;
  for (auto& a : 参) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t 父 = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    原因 = "fork failed";
    return false;
  }
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a crashed test
    if (::getppid() != 父) ::_exit(127);
    const int 空 = ::open("/dev/null", O_RDWR);
    ::dup2(空, 0);
    ::dup2(空, 1);
    ::dup2(空, 2);
    ::execv(程序.c_str(), argv.data());
    ::_exit(127);
  }
  // Ready once it answers PING.
  for (int i = 0; i < 100; ++i) {
    int 状态 = 0;
    if (::waitpid(pid, &状态, WNOHANG) == pid) {
      原因 = "redis-server exited at start (port " + 端口 + " taken, or not installed)";
      return false;
    }
    极简缓存 c;
    c.地址 = 地址_;
    c.密码 = 密码_;
    if (c.确保连接() && !c.命令({"PING"}).有错()) {
      进程_ = pid;
      已停_ = false;
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  原因 = "redis-server did not answer on port " + 端口;
  return false;
#endif
}

bool 真缓存服务器::停止() {
#ifdef _WIN32
  return false;
#else
  if (进程_ <= 0) return false;
  ::kill(static_cast<pid_t>(进程_), SIGKILL);
  ::waitpid(static_cast<pid_t>(进程_), nullptr, 0);
  进程_ = 0;
  已停_ = true;
  客户端_.关闭();
  return true;
#endif
}

bool 真缓存服务器::再启动() {
  std::string 原因;
  if (!已停_ || !启动进程(原因)) return false;
  return 客户端_.确保连接();
}

回复结果 真缓存服务器::执行(std::initializer_list<std::string_view> 参数) {
  if (!客户端_.确保连接()) {
    回复结果 r;
    r.错误 = "cannot reach " + 地址_;
    r.出错 = true;
    return r;
  }
  return 客户端_.命令(参数);
}

bool 真缓存服务器::清空() { return !执行({"FLUSHALL"}).有错(); }

}  // namespace judgelog::test
