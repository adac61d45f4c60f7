// The quote feed against a real redis-server that this program starts on a
// free loopback port: one GET beside the same GET through hiredis, a refresh
// cycle with 8 candidate keys beside 16 PINGs, the poller's CPU use at the
// default interval, and heap and resident memory over 100,000 cycles.
#include <benchmark/benchmark.h>
#include <hiredis/hiredis.h>
#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "quote/cache_client.h"
#include "quote/quote_poller.h"
#include "quote/quote_shared.h"

namespace {

using namespace judgelog;
using 钟 = std::chrono::steady_clock;

constexpr const char* 品种 = "BTCUSDT";
constexpr const char* 密码 = "benchpw";
int g端口 = 0;
pid_t g进程 = 0;

std::string 地址() { return "127.0.0.1:" + std::to_string(g端口); }

class 空信使 : public 窗口信使 {
 public:
  bool 有窗口() const override { return true; }
  bool 投递重绘() override { return true; }
  void 投递关闭() override {}
};

bool 启动服务器() {
  for (int 试 = 0; 试 < 5; ++试) {
    g端口 = 20000 + static_cast<int>((::getpid() * 7 + 试 * 131) % 30000);
    const std::string 端口 = std::to_string(g端口);
    std::vector<std::string> 参 = {
        "/usr/bin/redis-server", "--port", 端口,        "--bind", "127.0.0.1", "--save", "", "--appendonly", "no",
        "--requirepass",         密码,     "--logfile", "",       "--dir",     "/tmp"};
    std::vector<char*> argv;
    for (auto& a : 参) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      std::freopen("/dev/null", "w", stdout);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    for (int i = 0; i < 100; ++i) {
      极简缓存 c;
      c.地址 = 地址();
      c.密码 = 密码;
      if (c.确保连接() && !c.命令({"PING"}).有错()) {
        g进程 = pid;
        return true;
      }
      if (::waitpid(pid, nullptr, WNOHANG) == pid) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  return false;
}

std::string 记录(double 买) {
  return "{\"品种\":\"BTCUSDT\",\"买价\":" + std::to_string(买) + ",\"卖价\":" + std::to_string(买 + 1) +
         ",\"买量\":1.25,\"卖量\":\"3\",\"更新时间\":\"2024-03-05 06:07:08.123\"}";
}

// Eight candidate keys, four per leg, and a few that do not match.
void 装数据() {
  极简缓存 c;
  c.地址 = 地址();
  c.密码 = 密码;
  c.确保连接();
  c.命令({"FLUSHALL"});
  for (int i = 0; i < 4; ++i) {
    c.命令({"SET", "Stravik:行情:币安:" + std::to_string(i) + ":BTCUSDT", 记录(100 + i)});
    c.命令({"SET", "Stravik:acct:行情:MT5:" + std::to_string(i) + ":BTCUSDT", 记录(200 + i)});
    c.命令({"SET", "Stravik:行情:MT5:" + std::to_string(i) + ":ETHUSDT", 记录(300 + i)});
  }
}

void BM_GET_本客户端与hiredis(benchmark::State& state) {
  极简缓存 c;
  c.地址 = 地址();
  c.密码 = 密码;
  if (!c.确保连接()) return state.SkipWithError("no connection");
  timeval tv{1, 0};
  redisContext* h = redisConnectWithTimeout("127.0.0.1", g端口, tv);
  if (h == nullptr || h->err) return state.SkipWithError("hiredis: no connection");
  freeReplyObject(redisCommand(h, "AUTH %s", 密码));
  const std::string 键 = "Stravik:行情:币安:0:BTCUSDT";
  const char* argv[] = {"GET", 键.c_str()};
  const size_t lens[] = {3, 键.size()};
  double 本 = 0, 对 = 0;
  int64_t n = 0;
  bool 先本 = true;
  for (auto _ : state) {
    for (int k = 0; k < 2; ++k) {
      const auto t0 = 钟::now();
      if (先本 == (k == 0)) {
        回复结果 r = c.命令({"GET", 键});
        benchmark::DoNotOptimize(r);
        本 += std::chrono::duration<double, std::micro>(钟::now() - t0).count();
      } else {
        auto* r = static_cast<redisReply*>(redisCommandArgv(h, 2, argv, lens));
        benchmark::DoNotOptimize(r);
        freeReplyObject(r);
        对 += std::chrono::duration<double, std::micro>(钟::now() - t0).count();
      }
    }
    先本 = !先本;  // alternate who goes first
    ++n;
  }
  redisFree(h);
  state.counters["本客户端us"] = 本 / static_cast<double>(n);
  state.counters["hiredis_us"] = 对 / static_cast<double>(n);
  state.counters["比值"] = 本 / 对;
}
BENCHMARK(BM_GET_本客户端与hiredis)->MinTime(3.0)->UseRealTime();

void BM_刷新一轮_8个候选键(benchmark::State& state) {
  空信使 信使;
  重绘请求器 重绘(信使);
  行情共享 共享(重绘);
  共享.设行情目标(品种, "", "", 地址(), 密码);
  极简缓存 c;
  键缓存 键;
  刷新一次行情(共享, c, 键);  // connects and scans once
  if (!共享.取快照().有价 || 选候选键(键.键, 品种).size() != 8) return state.SkipWithError("no quotes");
  for (auto _ : state) {
    刷新一次行情(共享, c, 键);
    重绘.清待绘();
  }
}
BENCHMARK(BM_刷新一轮_8个候选键)->MinTime(2.0)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_16次PING(benchmark::State& state) {
  极简缓存 c;
  c.地址 = 地址();
  c.密码 = 密码;
  if (!c.确保连接()) return state.SkipWithError("no connection");
  for (auto _ : state) {
    for (int i = 0; i < 16; ++i) benchmark::DoNotOptimize(c.命令({"PING"}));
  }
}
BENCHMARK(BM_16次PING)->MinTime(2.0)->UseRealTime()->Unit(benchmark::kMicrosecond);

int64_t 驻留字节() {
  std::ifstream f("/proc/self/statm");
  int64_t 总, 驻;
  f >> 总 >> 驻;
  return 驻 * ::sysconf(_SC_PAGESIZE);
}

// A measured run: heap in use and resident size after a warm-up and after
// 100,000 cycles with quotes present.
void BM_十万轮内存(benchmark::State& state) {
  空信使 信使;
  重绘请求器 重绘(信使);
  行情共享 共享(重绘);
  共享.设行情目标(品种, "", "", 地址(), 密码);
  极简缓存 c;
  键缓存 键;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) 刷新一次行情(共享, c, 键);
    const auto 堆前 = static_cast<int64_t>(mallinfo2().uordblks);
    const int64_t 驻前 = 驻留字节();
    for (int i = 0; i < 100000; ++i) {
      if (i % 20000 == 0) 键.扫描时刻 -= std::chrono::seconds(6);  // rescans too, as the poller does every 5 s
      刷新一次行情(共享, c, 键);
      重绘.清待绘();
    }
    state.counters["堆增长B"] = static_cast<double>(static_cast<int64_t>(mallinfo2().uordblks) - 堆前);
    state.counters["驻留增长KiB"] = static_cast<double>(驻留字节() - 驻前) / 1024.0;
    state.counters["有价"] = 共享.取快照().有价 ? 1 : 0;
  }
}
BENCHMARK(BM_十万轮内存)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The real poller thread at the default 50 ms interval for 10 s, with
// quotes under 2 candidate keys (one per leg, the usual case) or 8 (the most
// that match): the CPU time of that thread alone, as a share of one core.
// Each run starts a poller of its own and pauses it afterwards; a paused
// poller only asks for a repaint once per interval. Arg 0 is a poller paused
// from the start: the floor of waking 20 times a second on this machine.
void BM_轮询线程CPU_50ms(benchmark::State& state) {
  const int 键数 = static_cast<int>(state.range(0));
  const std::string 目标品种 = "CPU" + std::to_string(键数) + "USDT";
  {
    极简缓存 c;
    c.地址 = 地址();
    c.密码 = 密码;
    c.确保连接();
    for (int i = 0; i < 键数 / 2; ++i) {
      const std::string 值 = "{\"品种\":\"" + 目标品种 +
                             "\",\"买价\":100,\"卖价\":101,\"买量\":1,\"卖量\":2,"
                             "\"更新时间\":\"2024-03-05 06:07:08.123\"}";
      c.命令({"SET", "Stravik:行情:币安:" + std::to_string(i) + ":" + 目标品种, 值});
      c.命令({"SET", "Stravik:acct:行情:MT5:" + std::to_string(i) + ":" + 目标品种, 值});
    }
  }
  // Leaked on purpose: the thread outlives this function.
  auto* 信使 = new 空信使;
  auto* 重绘 = new 重绘请求器(*信使);
  auto* 共享 = new 行情共享(*重绘);
  auto* 控制 = new 轮询控制;
  if (键数 == 0) 控制->暂停.store(1);
  共享->设行情目标(目标品种, "", "", 地址(), 密码);
  std::thread t([=] { 起行情轮询(*共享, *控制, *重绘); });
  clockid_t 钟号;
  pthread_getcpuclockid(t.native_handle(), &钟号);
  t.detach();
  std::this_thread::sleep_for(std::chrono::seconds(1));  // first connect and scan
  for (auto _ : state) {
    timespec a{}, b{};
    clock_gettime(钟号, &a);
    const auto w0 = 钟::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    clock_gettime(钟号, &b);
    const double cpu = static_cast<double>(b.tv_sec - a.tv_sec) + static_cast<double>(b.tv_nsec - a.tv_nsec) / 1e9;
    const double 墙 = std::chrono::duration<double>(钟::now() - w0).count();
    state.counters["CPU占一核百分比"] = 100.0 * cpu / 墙;
    const 行情快照 快 = 共享->取快照();
    state.counters["有价差"] = 快.有价差 ? 1 : 0;
  }
  控制->暂停.store(1);
}
BENCHMARK(BM_轮询线程CPU_50ms)->Arg(0)->Arg(2)->Arg(8)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!启动服务器()) {
    std::fprintf(stderr, "redis-server could not be started\n");
    return 1;
  }
  装数据();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::fflush(stdout);
  ::kill(g进程, SIGKILL);
  ::waitpid(g进程, nullptr, 0);
  std::_Exit(0);  // the poller thread is still running
}
