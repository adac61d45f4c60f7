// Measured run under Wine: the viewer's memory with the whole log model at
// its worst case (9 tasks of 1,000 lines, each line at both of its limits:
// 32 segments and 8 KiB of one-byte characters), beside the README's bound.
// Usage: log_memory_win_bench <judgelog.exe>
#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/product_texts.h"
#include "log/inbound_message.h"
#include "sim/pipe_client_win.h"
#include "sim/viewer_process_win.h"
#include "viewer_profile_win.h"

namespace {

size_t 私有内存(HANDLE 进程) {
  PROCESS_MEMORY_COUNTERS 计{};
  计.cb = sizeof 计;
  if (!GetProcessMemoryInfo(进程, &计, sizeof 计)) return 0;
  return 计.PagefileUsage;  // the commit charge; Wine leaves PrivateUsage at 0
}

// Waits until the window title holds the text; false after about 5 minutes.
bool 等标题含(HWND 窗口, const wchar_t* 文) {
  for (int i = 0; i < 30000; ++i) {
    wchar_t t[512]{};
    GetWindowTextW(窗口, t, 512);
    if (std::wstring(t).find(文) != std::wstring::npos) return true;
    Sleep(10);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <judgelog.exe>\n", argv[0]);
    return 2;
  }
  const judgelog::bench::独立资料 资料;
  judgelog::sim::查看器进程 查看器;  // ended on every way out
  if (!查看器.启动(std::wstring(argv[1], argv[1] + std::strlen(argv[1])))) return 1;
  const HWND 窗口 = 查看器.窗口();
  judgelog::sim::管道写端 管道;
  for (int i = 0; i < 500 && 管道.试连接() != 0; ++i) Sleep(20);
  if (!管道.已连接()) {
    std::fprintf(stderr, "cannot reach the viewer\n");
    return 1;
  }
  Sleep(500);
  const size_t 前 = 私有内存(查看器.进程());

  // 32 segments of 256 one-byte characters: 8,192 bytes, all kept.
  std::string 行 = R"({"类型":"行","片段":[)";
  for (size_t k = 0; k < judgelog::每行片段上限; ++k) {
    行 += k ? "," : "";
    行 += R"({"文":")" + std::string(256, static_cast<char>('a' + k % 26)) + R"(","色":"#80DE4A"})";
  }
  行 += "]}\n";
  std::string 块;
  for (int i = 0; i < 50; ++i) 块 += 行;
  for (int 任务 = 1; 任务 <= 9; ++任务) {
    const std::string 号 = std::to_string(任务);
    管道.写(R"({"类型":"上下文","任务id":"T)" + 号 +
            R"(","标题":"Zelvane"})"
            "\n");
    for (int i = 0; i < 1000 / 50; ++i) 管道.写(块);
    管道.写(R"({"类型":"状态","已开":)" + 号 +
            R"(,"上限":"满"})"
            "\n");
    const std::wstring 标记 = L"已开 " + std::to_wstring(任务) + L" / 满";
    if (!等标题含(窗口, 标记.c_str())) {
      std::fprintf(stderr, "the viewer did not finish task %d\n", 任务);
      return 1;
    }
    std::printf("after task %d: private memory %.1f MiB (+%.1f MiB)\n", 任务, 私有内存(查看器.进程()) / 1048576.0,
                (私有内存(查看器.进程()) - 前) / 1048576.0);
  }
  const size_t 后 = 私有内存(查看器.进程());
  std::printf(
      "9 logs x 1,000 worst-case lines: %.1f MiB before, %.1f MiB after, %.1f MiB for the lines "
      "(README bound for the whole log model: under 469 MiB)\n",
      前 / 1048576.0, 后 / 1048576.0, (后 - 前) / 1048576.0);
  管道.关闭();
  return 0;
}
