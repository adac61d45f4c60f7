// Writes JSON lines from a file (or standard input) into the viewer's pipe,
// as the engine would. Usage: pipe_writer [file] [--wait SECONDS]
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "sim/pipe_client_win.h"

namespace {

using judgelog::sim::管道写端;

bool 连接管道(管道写端& 管道, int 等待秒) {
  const DWORD 止 = GetTickCount() + static_cast<DWORD>(等待秒) * 1000;
  for (;;) {
    if (管道.试连接() == 0) return true;
    if (static_cast<LONG>(GetTickCount() - 止) >= 0) return false;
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
  管道写端 管道;
  if (!连接管道(管道, 等待秒)) {
    std::fprintf(stderr, "pipe_writer: the viewer's pipe is not there (is judgelog.exe running?)\n");
    return 1;
  }
  char 块[64 * 1024];
  size_t 数;
  long long 总 = 0;
  while ((数 = std::fread(块, 1, sizeof 块, 入)) > 0) {
    if (!管道.写(std::string_view(块, 数))) {
      std::fprintf(stderr, "pipe_writer: write failed (%lu)\n", GetLastError());
      return 1;
    }
    总 += static_cast<long long>(数);
  }
  管道.冲刷();
  管道.关闭();
  std::fprintf(stderr, "pipe_writer: %lld bytes written\n", 总);
  return 0;
}
