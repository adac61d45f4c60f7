#pragma once
// The window handle shared with the worker threads, and the messenger that
// posts to it. Worker threads reach the window only through PostMessageW.
#include <windows.h>

#include <atomic>

#include "common/repaint.h"

namespace judgelog {

inline constexpr UINT 重绘消息 = WM_APP + 1;

class Win32信使 : public 窗口信使 {
 public:
  bool 有窗口() const override { return 窗口_.load() != nullptr; }
  bool 投递重绘() override {
    HWND w = 窗口_.load();
    return w != nullptr && PostMessageW(w, 重绘消息, 0, 0) != 0;
  }
  void 投递关闭() override {
    if (HWND w = 窗口_.load()) PostMessageW(w, WM_CLOSE, 0, 0);
  }
  HWND 窗口() const { return 窗口_.load(); }
  void 设窗口(HWND w) { 窗口_.store(w); }

 private:
  std::atomic<HWND> 窗口_{nullptr};
};

}  // namespace judgelog
