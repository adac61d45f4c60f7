// Measured run under Wine: how fast a client can push JSON lines through the
// viewer's pipe, beside a bare reader that only reads and discards, in one run.
// Usage: pipe_throughput_win_bench <judgelog.exe> <line-file>... [--copies N] [--per-write N] [--repeat N]
// Each file holds one message (bench/ has the reference line, the same text as
// one segment and a status message). For each, `copies` copies go to a bare
// reader and then to a freshly started viewer, `per-write` copies per
// WriteFile (default: as many as fit in 64 KiB; Wine costs ~0.2 ms per call,
// so one line per write measures Wine's call overhead, not the viewer). A
// status marker follows the burst: when the title shows it, every line before
// it has been handled (messages are handled in pipe order). The machine is
// shared and noisy: each file is measured `repeat` times (default 3), bare
// reader and viewer in turn, and the medians are reported.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/product_texts.h"
#include "sim/pipe_client_win.h"

namespace {

using 钟 = std::chrono::steady_clock;

const wchar_t* const 裸管道名 = L"\\\\.\\pipe\\judgelog-bench-bare-reader";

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

// Seconds from the first write until the reader has read the last byte.
double 测裸读(const std::string& 块, long 次) {
  HANDLE 服务 = CreateNamedPipeW(裸管道名, PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1,
                                 64 * 1024, 1024 * 1024, 0, nullptr);
  std::thread 读者([服务] {
    ConnectNamedPipe(服务, nullptr);
    static char 缓冲[64 * 1024];
    DWORD 数 = 0;
    while (ReadFile(服务, 缓冲, sizeof 缓冲, &数, nullptr)) {
    }
  });
  judgelog::sim::管道写端 客户;
  连接(客户, 裸管道名);
  const auto 始 = 钟::now();
  写入(客户, 块, 次);
  客户.关闭();
  读者.join();
  const double 秒 = 秒自(始);
  CloseHandle(服务);
  return 秒;
}

std::wstring 窗口标题(HWND w) {
  wchar_t 文[512]{};
  GetWindowTextW(w, 文, 512);
  return 文;
}

struct 观测 {
  double 写完秒 = -1;  // until the last write returned
  double 处理秒 = -1;  // until the title showed the marker; -1 if it never did
};

// Starts the viewer, writes the burst and the marker, waits for the title.
bool 测查看器(const char* 程序, const std::string& 块, long 次, 观测& 出) {
  std::wstring 命令行 = L"\"";
  for (const char* p = 程序; *p; ++p) 命令行 += static_cast<wchar_t>(*p);
  命令行 += L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, 命令行.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    std::fprintf(stderr, "cannot start the viewer\n");
    return false;
  }
  HWND 窗口 = nullptr;
  for (int i = 0; i < 300 && 窗口 == nullptr; ++i) {
    Sleep(50);
    窗口 = FindWindowW(judgelog::窗口类名, nullptr);
  }
  judgelog::sim::管道写端 客户;
  连接(客户, judgelog::管道名);
  bool 成 = 客户.已连接();
  if (成) {
    const auto 始 = 钟::now();
    写入(客户, 块, 次);
    出.写完秒 = 秒自(始);
    const std::string 标记 = "{\"类型\":\"状态\",\"已开\":424242,\"上限\":\"bench\"}\n";
    写入(客户, 标记, 1);
    for (int i = 0; i < 6000; ++i) {
      if (窗口标题(窗口).find(L"已开 424242") != std::wstring::npos) {
        出.处理秒 = 秒自(始);
        break;
      }
      Sleep(2);
    }
    客户.关闭();
  } else {
    std::fprintf(stderr, "cannot connect to the viewer's pipe\n");
  }
  TerminateProcess(pi.hProcess, 0);
  WaitForSingleObject(pi.hProcess, 5000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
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
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <judgelog.exe> <line-file>... [--copies N] [--per-write N]\n", argv[0]);
    return 2;
  }
  long 份 = 100000;
  long 指定每写 = 0;
  int 重复 = 3;
  std::vector<const char*> 文件;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--copies") == 0 && i + 1 < argc) {
      份 = std::atol(argv[++i]);
    } else if (std::strcmp(argv[i], "--per-write") == 0 && i + 1 < argc) {
      指定每写 = std::atol(argv[++i]);
    } else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
      重复 = std::max(1, std::atoi(argv[++i]));
    } else {
      文件.push_back(argv[i]);
    }
  }

  std::printf("%-24s %6s %9s %10s %10s %10s %7s %9s %9s\n", "line file", "bytes", "lines", "bare l/s", "viewer l/s",
              "us/line", "ratio", "title s", "after s");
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

    std::vector<double> 裸率, 看率, 比, 标题秒, 之后秒;
    bool 见标记 = true;
    for (int r = 0; r < 重复; ++r) {
      const double 裸秒 = 测裸读(块, 次);
      观测 观;
      if (!测查看器(argv[1], 块, 次, 观)) return 1;
      见标记 = 见标记 && 观.处理秒 > 0;
      // Without the marker, the write time is the best bound there is.
      const double 查看秒 = 观.处理秒 > 0 ? 观.处理秒 : 观.写完秒;
      裸率.push_back(行数 / 裸秒);
      看率.push_back(行数 / 查看秒);
      比.push_back(裸秒 / 查看秒);
      标题秒.push_back(观.处理秒);
      之后秒.push_back(观.处理秒 - 观.写完秒);
    }
    const double 看 = 中位(看率);
    std::printf("%-24s %6zu %9.0f %10.0f %10.0f %10.2f %7.2f %9.3f %9.3f%s\n", 文件名(路径), 行.size(), 行数,
                中位(裸率), 看, 1e6 / 看, 中位(比), 中位(标题秒), 中位(之后秒),
                见标记 ? "" : "  (marker not always shown: written rate)");
    std::fflush(stdout);
  }
  std::printf(
      "medians of %d runs; viewer l/s and ratio: until the marker after the burst showed in the title; "
      "after s: from the last write to the title\n",
      重复);
  return 结果;
}
