// Measured run under Wine: how fast a client can push JSON lines through the
// viewer's pipe, beside a bare reader that only reads and discards, in one run.
// Usage: pipe_throughput_win_bench <judgelog.exe> <line-file> [copies] [lines-per-write]
// The file's content is sent `copies` times, `lines-per-write` copies per
// WriteFile (default: as many as fit in 64 KiB; Wine costs ~0.2 ms per call,
// so one line per write measures Wine's call overhead, not the viewer).
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "common/product_texts.h"

namespace {

using 钟 = std::chrono::steady_clock;

const wchar_t* const 裸管道名 = L"\\\\.\\pipe\\judgelog-bench-bare-reader";

std::string 读文件(const char* 路径) {
  std::ifstream f(路径, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Writes `次` copies of the block; returns seconds from the first write to the last.
double 写入(HANDLE 管道, const std::string& 块, long 次) {
  const auto 始 = 钟::now();
  for (long i = 0; i < 次; ++i) {
    const char* p = 块.data();
    size_t 余 = 块.size();
    while (余 > 0) {
      DWORD 写了 = 0;
      if (!WriteFile(管道, p, static_cast<DWORD>(余), &写了, nullptr)) return -1;
      p += 写了;
      余 -= 写了;
    }
  }
  return std::chrono::duration<double>(钟::now() - 始).count();
}

HANDLE 连接(const wchar_t* 名) {
  for (int i = 0; i < 500; ++i) {
    HANDLE h = CreateFileW(名, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) return h;
    Sleep(20);
  }
  return INVALID_HANDLE_VALUE;
}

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
  HANDLE 客户 = 连接(裸管道名);
  const auto 始 = 钟::now();
  写入(客户, 块, 次);
  CloseHandle(客户);
  读者.join();
  CloseHandle(服务);
  return std::chrono::duration<double>(钟::now() - 始).count();
}

std::wstring 窗口标题(HWND w) {
  wchar_t 文[512]{};
  GetWindowTextW(w, 文, 512);
  return 文;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <judgelog.exe> [line-file] [copies]\n", argv[0]);
    return 2;
  }
  std::string 行 = argc > 2 ? 读文件(argv[2]) : std::string();
  if (行.empty()) {
    std::fprintf(stderr, "no line file given or it is empty\n");
    return 2;
  }
  while (!行.empty() && (行.back() == '\n' || 行.back() == '\r')) 行.pop_back();
  行 += '\n';
  const long 份 = argc > 3 ? std::atol(argv[3]) : 100000;
  long 每写 = argc > 4 ? std::atol(argv[4]) : static_cast<long>(64 * 1024 / 行.size());
  if (每写 < 1) 每写 = 1;
  std::string 块;
  for (long i = 0; i < 每写; ++i) 块 += 行;
  const long 次 = (份 + 每写 - 1) / 每写;
  const double 字节 = static_cast<double>(块.size()) * 次;
  const long 行数 = 次 * 每写;

  const double 裸秒 = 测裸读(块, 次);

  std::wstring 命令行 = L"\"";
  for (const char* p = argv[1]; *p; ++p) 命令行 += static_cast<wchar_t>(*p);
  命令行 += L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, 命令行.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    std::fprintf(stderr, "cannot start the viewer\n");
    return 1;
  }
  HWND 窗口 = nullptr;
  for (int i = 0; i < 300 && 窗口 == nullptr; ++i) {
    Sleep(50);
    窗口 = FindWindowW(judgelog::窗口类名, nullptr);
  }
  HANDLE 客户 = 连接(judgelog::管道名);
  if (客户 == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "cannot connect to the viewer's pipe\n");
    TerminateProcess(pi.hProcess, 1);
    return 1;
  }
  const auto 始 = 钟::now();
  写入(客户, 块, 次);
  // A status message after the lines: when its title shows, every line before
  // it has been handled (messages are handled in pipe order).
  const std::string 标记 = "{\"类型\":\"状态\",\"已开\":424242,\"上限\":\"bench\"}\n";
  写入(客户, 标记, 1);
  const double 写完秒 = std::chrono::duration<double>(钟::now() - 始).count();
  double 处理秒 = -1;
  for (int i = 0; i < 3000; ++i) {
    if (窗口标题(窗口).find(L"已开 424242") != std::wstring::npos) {
      处理秒 = std::chrono::duration<double>(钟::now() - 始).count();
      break;
    }
    Sleep(5);
  }
  CloseHandle(客户);
  TerminateProcess(pi.hProcess, 0);
  WaitForSingleObject(pi.hProcess, 5000);

  std::printf("bytes per run      : %.0f (%ld lines of %zu bytes, %ld per write)\n", 字节, 行数, 行.size(), 每写);
  std::printf("bare reader        : %.1f MB/s, %.0f lines/s\n", 字节 / 裸秒 / 1e6, 行数 / 裸秒);
  std::printf("viewer (written)   : %.1f MB/s, %.0f lines/s\n", 字节 / 写完秒 / 1e6, 行数 / 写完秒);
  if (处理秒 > 0) {
    std::printf("viewer (handled)   : %.1f MB/s, %.0f lines/s (until the title showed the marker)\n",
                字节 / 处理秒 / 1e6, 行数 / 处理秒);
    std::printf("ratio viewer/bare  : %.2f\n", 裸秒 / 处理秒);
  } else {
    std::printf("ratio viewer/bare  : %.2f (written; the title never showed the marker)\n", 裸秒 / 写完秒);
  }
  return 0;
}
