// Measured run under Wine: what polling two unchanged quote legs costs the
// running viewer. Usage:
//   quote_repaint_win_bench <judgelog.exe> [--seconds N] [--watch NAME=PID]...
// A scripted cache in this process holds two legs whose records never change
// (they carry no quote time, so they turn stale 10 s after the first read).
// Three phases of `seconds` each (default 10): nothing to poll (no symbol),
// the two legs while fresh, the two legs once stale. For each it prints the
// viewer's repaints per second (its repaint-tick counter) and the CPU share
// of the viewer and of every process named with --watch (read from
// /proc/PID/stat through Wine's Z: drive, so pass the Unix pids of the X
// server and the wineserver).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/pipe_server_win.h"
#include "sim/pipe_client_win.h"
#include "sim/viewer_process_win.h"
#include "support/resp_script_server.h"
#include "viewer_profile_win.h"

namespace {

// The viewer's repaint-tick counter, a window property.
uintptr_t 重绘次数(HWND 窗口) { return reinterpret_cast<uintptr_t>(GetPropW(窗口, L"judgelog.repaint-ticks")); }

double 秒数(const FILETIME& t) {
  return static_cast<double>((static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
}

double 进程CPU秒(HANDLE 进程) {
  FILETIME 建, 退, 核, 用;
  if (!GetProcessTimes(进程, &建, &退, &核, &用)) return -1;
  return 秒数(核) + 秒数(用);
}

// utime + stime of a Unix process, in seconds; -1 when unreadable.
double 宿主CPU秒(const std::string& pid) {
  const std::string 路径 = "Z:\\proc\\" + pid + "\\stat";
  HANDLE f = CreateFileA(路径.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return -1;
  char 文[2048]{};
  DWORD 数 = 0;
  ReadFile(f, 文, sizeof 文 - 1, &数, nullptr);
  CloseHandle(f);
  // Fields after the command name in parentheses: state is field 3, utime 14, stime 15.
  const char* p = std::strrchr(文, ')');
  if (p == nullptr) return -1;
  p += 2;
  std::vector<long long> 字段;
  while (*p && 字段.size() < 13) {
    字段.push_back(std::atoll(p));
    while (*p && *p != ' ') ++p;
    while (*p == ' ') ++p;
  }
  if (字段.size() < 13) return -1;
  return static_cast<double>(字段[11] + 字段[12]) / 100.0;  // USER_HZ is 100 on Linux
}

struct 观察 {
  std::string 名;
  std::string pid;
};

void 测一段(const char* 名, HWND 窗口, HANDLE 进程, const std::vector<观察>& 看, DWORD 毫秒) {
  const uintptr_t 次0 = 重绘次数(窗口);
  const double 查看器0 = 进程CPU秒(进程);
  std::vector<double> 宿主0;
  for (const auto& w : 看) 宿主0.push_back(宿主CPU秒(w.pid));
  const DWORD 始 = GetTickCount();
  Sleep(毫秒);
  const double 秒 = (GetTickCount() - 始) / 1000.0;
  const uintptr_t 次1 = 重绘次数(窗口);
  std::printf("%-28s repaints/s %6.2f  viewer CPU %5.2f %%", 名, (次1 - 次0) / 秒,
              100 * (进程CPU秒(进程) - 查看器0) / 秒);
  for (size_t i = 0; i < 看.size(); ++i) {
    const double 后 = 宿主CPU秒(看[i].pid);
    if (后 < 0 || 宿主0[i] < 0)
      std::printf("  %s unreadable", 看[i].名.c_str());
    else
      std::printf("  %s CPU %5.2f %%", 看[i].名.c_str(), 100 * (后 - 宿主0[i]) / 秒);
  }
  std::printf("\n");
  std::fflush(stdout);
}

std::string 上下文(const char* 品种, const std::string& 地址) {
  return std::string("{\"类型\":\"上下文\",\"任务id\":\"q\",\"标题\":\"quote repaint\",\"品种\":\"") + 品种 +
         "\",\"平台\":\"MT5\",\"账号\":\"1\",\"缓存地址\":\"" + 地址 + "\",\"缓存密码\":\"benchpw\"}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <judgelog.exe> [--seconds N] [--watch NAME=PID]...\n", argv[0]);
    return 2;
  }
  const judgelog::bench::独立资料 资料;
  DWORD 毫秒 = 10000;
  std::vector<观察> 看;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      毫秒 = static_cast<DWORD>(std::atoi(argv[++i])) * 1000;
    } else if (std::strcmp(argv[i], "--watch") == 0 && i + 1 < argc) {
      const std::string 项 = argv[++i];
      const size_t 等 = 项.find('=');
      if (等 != std::string::npos) 看.push_back({项.substr(0, 等), 项.substr(等 + 1)});
    }
  }
  judgelog::test::假缓存 缓存;
  缓存.放("Stravik:行情:币安:BTCUSDT", "string",
          R"({"品种":"BTCUSDT","买价":65012.5,"卖价":65012.6,"买量":1.5,"卖量":2})");
  缓存.放("Stravik:行情:MT5:BTCUSDT", "string", R"({"品种":"BTCUSDT","买价":65019.05,"卖价":65034.05})");
  judgelog::test::脚本服务器 服务器([&](const std::vector<std::string>& c) { return 缓存.答(c); });

  judgelog::sim::查看器进程 查看器;
  if (!查看器.启动(std::wstring(argv[1], argv[1] + std::strlen(argv[1])))) {
    std::fprintf(stderr, "the viewer did not start\n");
    return 1;
  }
  const HWND 窗口 = 查看器.窗口();
  WaitForInputIdle(查看器.进程(), 10000);
  judgelog::sim::管道写端 管道;
  for (int i = 0; i < 500 && 管道.试连接(judgelog::管道名) != 0; ++i) Sleep(20);
  if (!管道.已连接() || !管道.写(上下文("", 服务器.地址()))) {
    std::fprintf(stderr, "cannot write to the viewer's pipe\n");
    return 1;
  }
  Sleep(1000);
  测一段("nothing to poll", 窗口, 查看器.进程(), 看, 毫秒);
  管道.写(上下文("BTCUSDT", 服务器.地址()));
  Sleep(500);
  if (服务器.命令数("GET") == 0) {
    std::fprintf(stderr, "the viewer did not read the cache\n");
    return 1;
  }
  测一段("two unchanged legs, fresh", 窗口, 查看器.进程(), 看, std::min<DWORD>(毫秒, 9000));
  Sleep(1500);  // past the 10 s after the first read
  测一段("two unchanged legs, stale", 窗口, 查看器.进程(), 看, 毫秒);
  std::printf("poll interval 50 ms (the default); phases of %.0f s\n", 毫秒 / 1000.0);
  return 0;
}
