#pragma once
// The client end of the viewer's pipe, as the engine holds it: the engine
// simulator, the pipe writer and the end-to-end harness all write through it.
#include <windows.h>

#include <string_view>

#include "common/product_texts.h"

namespace judgelog::sim {

class 管道写端 {
 public:
  管道写端() = default;
  ~管道写端() { 关闭(); }
  管道写端(const 管道写端&) = delete;
  管道写端& operator=(const 管道写端&) = delete;

  // One attempt; 0 on success, else the system's error code. Another name
  // serves the benchmarks' bare reader.
  DWORD 试连接(const wchar_t* 名 = 管道名);
  bool 已连接() const { return h_ != INVALID_HANDLE_VALUE; }
  // Writes every byte, however the pipe splits the writes.
  bool 写(std::string_view 数据);
  // Waits until the viewer has read everything written.
  bool 冲刷() { return FlushFileBuffers(h_) != 0; }
  void 关闭();

 private:
  HANDLE h_ = INVALID_HANDLE_VALUE;
};

}  // namespace judgelog::sim
