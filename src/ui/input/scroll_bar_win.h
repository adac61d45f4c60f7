#pragma once
// A window's vertical scroll bar, set only when what it shows changed. Under
// Wine every set redraws the bar through over a hundred calls into the
// server, the same server that carries the pipe's data, and a window that
// repaints often mostly shows the bar unchanged.
#include <windows.h>

#include <optional>

namespace judgelog {

class 竖滚动条 {
 public:
  // Range 0 .. 最大, 页 rows a page; the bar stays visible, greyed, when
  // everything fits.
  void 设(HWND 窗口, int 最大, UINT 页, int 位置);

 private:
  struct 值 {
    HWND 窗口;
    int 最大;
    UINT 页;
    int 位置;
    bool operator==(const 值&) const = default;
  };
  std::optional<值> 已设_;
};

}  // namespace judgelog
