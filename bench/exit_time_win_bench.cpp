// Measured run under Wine: how long the viewer takes to go after WM_CLOSE,
// how long until its one-instance lock is free again, and how long a second
// start takes to bring the running window to the front and leave.
// Usage: exit_time_win_bench <judgelog.exe> [runs]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/product_texts.h"
#include "sim/pipe_client_win.h"
#include "sim/viewer_process_win.h"
#include "viewer_profile_win.h"

namespace {

using 钟 = std::chrono::steady_clock;

double 毫秒自(钟::time_point 起) { return std::chrono::duration<double, std::milli>(钟::now() - 起).count(); }

// True once nothing holds the viewer's one-instance lock.
bool 锁已放() {
  HANDLE h = OpenMutexW(SYNCHRONIZE, FALSE, judgelog::单实例互斥名);
  if (h == nullptr) return true;
  CloseHandle(h);
  return false;
}

void 报(const char* 名, std::vector<double> 值) {
  if (值.empty()) return;
  std::sort(值.begin(), 值.end());
  std::printf("%-34s min %7.1f  median %7.1f  max %7.1f ms  (%zu runs)\n", 名, 值.front(), 值[值.size() / 2], 值.back(),
              值.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <judgelog.exe> [runs]\n", argv[0]);
    return 2;
  }
  const judgelog::bench::独立资料 资料;
  const std::wstring 程序(argv[1], argv[1] + std::strlen(argv[1]));
  const int 次数 = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;
  std::vector<double> 窗口没了, 进程退出, 锁释放, 二次启动;
  for (int i = 0; i < 次数; ++i) {
    judgelog::sim::查看器进程 查看器;
    if (!查看器.启动(程序)) {
      std::fprintf(stderr, "the viewer did not start\n");
      return 1;
    }
    // A connected engine keeps the pipe thread inside a read, as in real use.
    judgelog::sim::管道写端 管道;
    for (int k = 0; k < 250 && 管道.试连接() != 0; ++k) Sleep(20);
    Sleep(300);

    // A second start while the first runs: it raises the first and leaves.
    {
      STARTUPINFOW si{};
      si.cb = sizeof si;
      PROCESS_INFORMATION pi{};
      std::wstring 命令行 = L"\"" + 程序 + L"\"";
      const auto 起 = 钟::now();
      if (CreateProcessW(nullptr, 命令行.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        if (WaitForSingleObject(pi.hProcess, 10000) == WAIT_OBJECT_0) 二次启动.push_back(毫秒自(起));
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
      }
    }

    const auto 起 = 钟::now();
    PostMessageW(查看器.窗口(), WM_CLOSE, 0, 0);
    bool 窗口在 = true, 进程在 = true, 锁在 = true;
    while ((窗口在 || 进程在 || 锁在) && 毫秒自(起) < 10000) {
      if (窗口在 && !IsWindow(查看器.窗口())) {
        窗口在 = false;
        窗口没了.push_back(毫秒自(起));
      }
      if (进程在 && WaitForSingleObject(查看器.进程(), 0) == WAIT_OBJECT_0) {
        进程在 = false;
        进程退出.push_back(毫秒自(起));
      }
      if (锁在 && 锁已放()) {
        锁在 = false;
        锁释放.push_back(毫秒自(起));
      }
      Sleep(1);
    }
  }
  报("WM_CLOSE -> window gone", 窗口没了);
  报("WM_CLOSE -> process ended", 进程退出);
  报("WM_CLOSE -> lock free", 锁释放);
  报("second start -> exit", 二次启动);
  return 0;
}
