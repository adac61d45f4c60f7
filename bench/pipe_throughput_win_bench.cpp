// Measured run under Wine: how fast a client can push JSON lines through the
// viewer's pipe, beside a bare reader that only reads and discards, in one run.
// Usage: pipe_throughput_win_bench <judgelog.exe> <line-file>... [--copies N] [--per-write N] [--repeat N] [--each]
// Each file holds one message (bench/ has the reference line, the same text as
// one segment and a status message). `copies` copies go to each reader in
// turn, `per-write` copies per WriteFile (default: as many as fit in 64 KiB;
// Wine costs ~0.2 ms per call, so one line per write measures Wine's call
// overhead, not the viewer).
// Every reader is measured as the engine meets the viewer: started, connected
// and then idle for 1.5 s before the burst, so no start-up (a window's takes
// 300-400 ms under Wine) falls inside it. The readers: the bare reader in a
// process of its own (the comparison point), the same reader in a process that
// also shows a window and runs its message loop, the same reader on a thread
// of the writing process, and the viewer. The bare reader's pipe is made as
// the viewer makes its own and read in blocks of the viewer's size; every
// figure runs from the first write until FlushFileBuffers returns, that is
// until the reader has read every byte. A status marker follows the viewer's
// burst: when the title shows it, every line before it has been handled
// (messages are handled in pipe order). The machine is shared and noisy: each
// file is measured in `repeat` rounds (default 5) whose reader order
// alternates, each round's ratios are taken against that round's bare reader,
// and the medians are reported; --each also prints every round.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/pipe_server_win.h"
#include "common/product_texts.h"
#include "sim/pipe_client_win.h"
#include "sim/viewer_process_win.h"
#include "viewer_profile_win.h"

namespace {

using 钟 = std::chrono::steady_clock;

const wchar_t* const 裸管道名 = L"\\\\.\\pipe\\judgelog-bench-bare-reader";

// How long each reader runs, connected, before its burst: the engine meets a
// viewer that has been running for a while, not one still starting.
constexpr DWORD 空闲毫秒 = 1500;

double 秒自(钟::time_point 始) { return std::chrono::duration<double>(钟::now() - 始).count(); }

std::string 读文件(const char* 路径) {
  std::ifstream f(路径, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The burst: the block 次 times.
bool 写入(judgelog::sim::管道写端& 管道, const std::string& 块, long 次) {
  for (long i = 0; i < 次; ++i)
    if (!管道.写(块)) return false;
  return true;
}

// Tries for up to 10 s; not connected when no instance accepted.
void 连接(judgelog::sim::管道写端& 管道, const wchar_t* 名) {
  for (int i = 0; i < 500 && 管道.试连接(名) != 0; ++i) Sleep(20);
}

// The bare reader: waits for the client, reads in the viewer's block size
// and discards, until the client leaves.
void 读到断开(HANDLE 服务) {
  if (!ConnectNamedPipe(服务, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) return;
  auto 缓冲 = std::make_unique<char[]>(judgelog::管道读块);
  DWORD 数 = 0;
  while (ReadFile(服务, 缓冲.get(), judgelog::管道读块, &数, nullptr)) {
  }
}

// Connects to the bare reader's pipe 名, leaves the reader idle, and writes
// the burst: seconds from the first write until the reader has read the last
// byte, -1 when no reader accepted.
double 计时写入(const wchar_t* 名, const std::string& 块, long 次) {
  judgelog::sim::管道写端 客户;
  连接(客户, 名);
  if (!客户.已连接()) return -1;
  Sleep(空闲毫秒);
  const auto 始 = 钟::now();
  写入(客户, 块, 次);
  客户.冲刷();
  const double 秒 = 秒自(始);
  客户.关闭();
  return 秒;
}

// The burst's seconds with the bare reader on a thread of this process.
double 测裸读(const std::string& 块, long 次) {
  HANDLE 服务 = judgelog::建管道(裸管道名);
  if (服务 == nullptr) return -1;
  std::thread 读者([服务] { 读到断开(服务); });
  const double 秒 = 计时写入(裸管道名, 块, 次);
  读者.join();
  CloseHandle(服务);
  return 秒;
}

const wchar_t* const 裸进程管道名 = L"\\\\.\\pipe\\judgelog-bench-bare-process";

// Body of the bench started again with --bare-reader: the bare reader in a
// process of its own, as the viewer is. With --window the process also shows
// a window and runs its message loop while another thread reads, as the
// viewer does.
int 当裸读者(bool 有窗) {
  HANDLE 服务 = judgelog::建管道(裸进程管道名);
  if (服务 == nullptr) return 1;
  if (!有窗) {
    读到断开(服务);
  } else {
    WNDCLASSW 类{};
    类.lpfnWndProc = DefWindowProcW;
    类.hInstance = GetModuleHandleW(nullptr);
    类.lpszClassName = L"judgelog-bench-bare-reader";
    RegisterClassW(&类);
    CreateWindowExW(0, 类.lpszClassName, L"bare reader", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 200, nullptr,
                    nullptr, 类.hInstance, nullptr);
    const DWORD 主线程 = GetCurrentThreadId();
    std::thread 读者([&] {
      读到断开(服务);
      PostThreadMessageW(主线程, WM_QUIT, 0, 0);
    });
    MSG 消息{};
    while (GetMessageW(&消息, nullptr, 0, 0) > 0) DispatchMessageW(&消息);
    读者.join();
  }
  CloseHandle(服务);
  return 0;
}

// The same with the bare reader in its own process (with a window or not):
// what the pipe carries from one process to another.
double 测裸读进程(const std::string& 块, long 次, bool 有窗) {
  wchar_t 自[MAX_PATH]{};
  GetModuleFileNameW(nullptr, 自, MAX_PATH);
  std::wstring 命令 = L"\"" + std::wstring(自) + L"\" --bare-reader" + (有窗 ? L" --window" : L"");
  STARTUPINFOW 启{};
  启.cb = sizeof 启;
  PROCESS_INFORMATION 进{};
  if (!CreateProcessW(nullptr, 命令.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &启, &进)) return -1;
  const double 秒 = 计时写入(裸进程管道名, 块, 次);
  if (WaitForSingleObject(进.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(进.hProcess, 1);
  CloseHandle(进.hThread);
  CloseHandle(进.hProcess);
  return 秒;
}

std::wstring 窗口标题(HWND w) {
  wchar_t 文[512]{};
  GetWindowTextW(w, 文, 512);
  return 文;
}

struct 观测 {
  double 读完秒 = -1;  // until the viewer had read every byte
  double 处理秒 = -1;  // until the title showed the marker; -1 if it never did
};

std::string 标记行(long 值) { return "{\"类型\":\"状态\",\"已开\":" + std::to_string(值) + ",\"上限\":\"bench\"}\n"; }

// Writes the marker and waits (up to 12 s) until the title shows it; seconds
// from 始, or -1.
double 等标记(judgelog::sim::管道写端& 客户, HWND 窗口, long 值, 钟::time_point 始) {
  if (!客户.写(标记行(值))) return -1;
  const std::wstring 见 = L"已开 " + std::to_wstring(值) + L" / bench";
  for (int i = 0; i < 6000; ++i) {
    if (窗口标题(窗口).find(见) != std::wstring::npos) return 秒自(始);
    Sleep(2);
  }
  return -1;
}

// Starts the viewer, writes the burst and the marker, waits for the title.
bool 测查看器(const char* 程序, const std::string& 块, long 次, 观测& 出) {
  judgelog::sim::查看器进程 查看器;  // ended on the way out
  if (!查看器.启动(std::wstring(程序, 程序 + std::strlen(程序)))) return false;
  const HWND 窗口 = 查看器.窗口();
  // Start-up (fonts, first paints) must not overlap the burst.
  WaitForInputIdle(查看器.进程(), 10000);
  judgelog::sim::管道写端 客户;
  连接(客户, judgelog::管道名);
  bool 成 = 客户.已连接() && 等标记(客户, 窗口, 1, 钟::now()) > 0;
  if (成) {
    Sleep(空闲毫秒);
    const auto 始 = 钟::now();
    写入(客户, 块, 次);
    客户.冲刷();
    出.读完秒 = 秒自(始);
    出.处理秒 = 等标记(客户, 窗口, 424242, 始);
    客户.关闭();
  } else {
    std::fprintf(stderr, "cannot connect to the viewer's pipe, or its title never showed the first marker\n");
  }
  return 成;
}

double 中位(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

const char* 文件名(const char* 路径) {
  const char* 名 = 路径;
  for (const char* p = 路径; *p; ++p)
    if (*p == '/' || *p == '\\') 名 = p + 1;
  return 名;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--bare-reader") == 0)
    return 当裸读者(argc == 3 && std::strcmp(argv[2], "--window") == 0);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <judgelog.exe> <line-file>... [--copies N] [--per-write N] [--repeat N] [--each]\n",
                 argv[0]);
    return 2;
  }
  const judgelog::bench::独立资料 资料;
  long 份 = 100000;
  long 指定每写 = 0;
  int 重复 = 5;
  bool 每次 = false;
  std::vector<const char*> 文件;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--copies") == 0 && i + 1 < argc) {
      份 = std::atol(argv[++i]);
    } else if (std::strcmp(argv[i], "--per-write") == 0 && i + 1 < argc) {
      指定每写 = std::atol(argv[++i]);
    } else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
      重复 = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--each") == 0) {
      每次 = true;
    } else {
      文件.push_back(argv[i]);
    }
  }

  std::printf("%-24s %6s %9s %10s %10s %7s %9s %9s %9s %11s %9s %9s\n", "line file", "bytes", "lines", "bare l/s",
              "viewer l/s", "ratio", "us/line", "title s", "after s", "ratio@title", "ratio win", "ratio ip");
  int 结果 = 0;
  for (const char* 路径 : 文件) {
    std::string 行 = 读文件(路径);
    while (!行.empty() && (行.back() == '\n' || 行.back() == '\r')) 行.pop_back();
    if (行.empty()) {
      std::fprintf(stderr, "%s: missing or empty\n", 路径);
      结果 = 2;
      continue;
    }
    行 += '\n';
    long 每写 = 指定每写 > 0 ? 指定每写 : static_cast<long>(64 * 1024 / 行.size());
    if (每写 < 1) 每写 = 1;
    std::string 块;
    for (long i = 0; i < 每写; ++i) 块 += 行;
    const long 次 = (份 + 每写 - 1) / 每写;
    const double 行数 = static_cast<double>(次 * 每写);

    std::vector<double> 裸率, 看率, 比, 标题秒, 之后秒, 标题比, 有窗比, 同进程比;
    bool 见标记 = true;
    for (int r = 0; r < 重复; ++r) {
      // Alternate the order, so that neither the bare reader nor the viewer
      // always runs first after the other's burst.
      double 裸秒 = -1, 有窗秒 = -1, 同进程秒 = -1;
      观测 观;
      bool 成 = true;
      const auto 测裸 = [&] {
        裸秒 = 测裸读进程(块, 次, false);
        有窗秒 = 测裸读进程(块, 次, true);
        同进程秒 = 测裸读(块, 次);
      };
      if (r % 2 == 0) {
        测裸();
        成 = 测查看器(argv[1], 块, 次, 观);
      } else {
        成 = 测查看器(argv[1], 块, 次, 观);
        测裸();
      }
      if (!成 || 裸秒 <= 0 || 有窗秒 <= 0 || 同进程秒 <= 0) return 1;
      见标记 = 见标记 && 观.处理秒 > 0;
      裸率.push_back(行数 / 裸秒);
      看率.push_back(行数 / 观.读完秒);
      比.push_back(裸秒 / 观.读完秒);
      标题秒.push_back(观.处理秒);
      之后秒.push_back(观.处理秒 - 观.读完秒);
      标题比.push_back(裸秒 / 观.处理秒);
      有窗比.push_back(裸秒 / 有窗秒);
      同进程比.push_back(裸秒 / 同进程秒);
      if (每次)
        std::printf(
            "  round %d: bare %.3f s, with a window %.3f s, in-process %.3f s, viewer read %.3f s, title %.3f s, "
            "ratio %.2f\n",
            r + 1, 裸秒, 有窗秒, 同进程秒, 观.读完秒, 观.处理秒, 裸秒 / 观.读完秒);
    }
    const double 看 = 中位(看率);
    std::printf("%-24s %6zu %9.0f %10.0f %10.0f %7.2f %9.2f %9.3f %9.3f %11.2f %9.2f %9.2f%s\n", 文件名(路径),
                行.size(), 行数, 中位(裸率), 看, 中位(比), 1e6 / 看, 中位(标题秒), 中位(之后秒), 中位(标题比),
                中位(有窗比), 中位(同进程比), 见标记 ? "" : "  (marker not always shown)");
    std::fflush(stdout);
  }
  std::printf(
      "medians of %d rounds; every reader started, connected and idle %.1f s before its burst. bare: a reader in a "
      "process of its own that only reads and discards, the comparison point of every ratio; ratio: the viewer's "
      "rate against the bare reader's of the same round, from the first write until the reader had read every byte; "
      "title s: until the marker after the burst showed in the viewer's title; after s: from the last byte read to "
      "the title; ratio@title: the bare reader's time against the viewer's until the title; ratio win: the bare "
      "reader in a process that also shows a window and runs its message loop, as the viewer does; ratio ip: the "
      "bare reader on a thread of the writing process\n",
      重复, 空闲毫秒 / 1000.0);
  return 结果;
}
