// Writes JSON lines from a file (or standard input) into the viewer's pipe,
// as the engine would. Usage: pipe_writer [file] [--wait SECONDS]
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/product_texts.h"

namespace {

HANDLE 连接管道(int 等待秒) {
  const DWORD 止 = GetTickCount() + static_cast<DWORD>(等待秒) * 1000;
  for (;;) {
    HANDLE h = CreateFileW(judgelog::管道名, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) return h;
    if (static_cast<LONG>(GetTickCount() - 止) >= 0) return INVALID_HANDLE_VALUE;
    Sleep(50);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* 文件名 = nullptr;
  int 等待秒 = 10;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--wait") == 0 && i + 1 < argc) {
      等待秒 = std::atoi(argv[++i]);
    } else {
      文件名 = argv[i];
    }
  }
  FILE* 入 = 文件名 ? std::fopen(文件名, "rb") : stdin;
  if (入 == nullptr) {
    std::fprintf(stderr, "pipe_writer: cannot open %s\n", 文件名);
    return 2;
  }
  HANDLE 管道 = 连接管道(等待秒);
  if (管道 == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "pipe_writer: the viewer's pipe is not there (is judgelog.exe running?)\n");
    return 1;
  }
  char 块[64 * 1024];
  size_t 数;
  long long 总 = 0;
  while ((数 = std::fread(块, 1, sizeof 块, 入)) > 0) {
    DWORD 写了 = 0;
    if (!WriteFile(管道, 块, static_cast<DWORD>(数), &写了, nullptr) || 写了 != 数) {
      std::fprintf(stderr, "pipe_writer: write failed (%lu)\n", GetLastError());
      return 1;
    }
    总 += static_cast<long long>(数);
  }
  FlushFileBuffers(管道);
  CloseHandle(管道);
  std::fprintf(stderr, "pipe_writer: %lld bytes written\n", 总);
  return 0;
}
