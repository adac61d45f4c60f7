#pragma once
// What the measured runs see of a window: a box of the screen read into
// memory as the user sees it, the box in which two reads differ, and waiting
// for a box to change. Included by the *_win_bench programs only.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace judgelog::bench {

using 钟 = std::chrono::steady_clock;

inline double 毫秒自(钟::time_point 始) { return std::chrono::duration<double, std::milli>(钟::now() - 始).count(); }

class 屏幕框 {
 public:
  explicit 屏幕框(RECT 框) : 框_(框) {
    宽_ = std::max<int>(1, 框.right - 框.left);
    高_ = std::max<int>(1, 框.bottom - 框.top);
    屏_ = GetDC(nullptr);
    存_ = CreateCompatibleDC(屏_);
    BITMAPINFO 信息{};
    信息.bmiHeader.biSize = sizeof(信息.bmiHeader);
    信息.bmiHeader.biWidth = 宽_;
    信息.bmiHeader.biHeight = -高_;
    信息.bmiHeader.biPlanes = 1;
    信息.bmiHeader.biBitCount = 32;
    信息.bmiHeader.biCompression = BI_RGB;
    图_ = CreateDIBSection(存_, &信息, DIB_RGB_COLORS, &位_, nullptr, 0);
    旧_ = SelectObject(存_, 图_);
  }
  ~屏幕框() {
    SelectObject(存_, 旧_);
    DeleteObject(图_);
    DeleteDC(存_);
    ReleaseDC(nullptr, 屏_);
  }
  屏幕框(const 屏幕框&) = delete;
  屏幕框& operator=(const 屏幕框&) = delete;

  std::vector<uint32_t> 读() {
    BitBlt(存_, 0, 0, 宽_, 高_, 屏_, 框_.left, 框_.top, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const uint32_t*>(位_);
    return {p, p + static_cast<size_t>(宽_) * 高_};
  }
  // Every pixel of the box has one colour (nothing drawn in it but a fill).
  bool 一色() {
    const std::vector<uint32_t> 像 = 读();
    return std::all_of(像.begin(), 像.end(), [&](uint32_t v) { return (v & 0xFFFFFF) == (像[0] & 0xFFFFFF); });
  }
  int 宽() const { return 宽_; }
  int 高() const { return 高_; }
  const RECT& 框() const { return 框_; }

 private:
  RECT 框_;
  int 宽_ = 0, 高_ = 0;
  HDC 屏_ = nullptr;
  HDC 存_ = nullptr;
  HBITMAP 图_ = nullptr;
  HGDIOBJ 旧_ = nullptr;
  void* 位_ = nullptr;
};

// A box of the window's client area (client coordinates) on the screen.
inline RECT 客户框(HWND 窗口, RECT 区) {
  POINT 左上{0, 0};
  ClientToScreen(窗口, &左上);
  return {左上.x + 区.left, 左上.y + 区.top, 左上.x + 区.right, 左上.y + 区.bottom};
}

inline RECT 客户区屏幕框(HWND 窗口) {
  RECT 区{};
  GetClientRect(窗口, &区);
  return 客户框(窗口, 区);
}

// The screen box in which two reads of 全 differ; empty when none.
inline RECT 变化框(const 屏幕框& 全, const std::vector<uint32_t>& 前, const std::vector<uint32_t>& 后) {
  int 左 = 全.宽(), 上 = 全.高(), 右 = -1, 下 = -1;
  for (int y = 0; y < 全.高(); ++y)
    for (int x = 0; x < 全.宽(); ++x) {
      const size_t i = static_cast<size_t>(y) * 全.宽() + x;
      if (前[i] == 后[i]) continue;
      左 = std::min(左, x);
      右 = std::max(右, x);
      上 = std::min(上, y);
      下 = std::max(下, y);
    }
  if (右 < 0) return {};
  return {全.框().left + 左, 全.框().top + 上, 全.框().left + 右 + 1, 全.框().top + 下 + 1};
}

// Milliseconds from 始 until the box differs from 前, or -1 after 时限毫秒.
inline double 等变化(屏幕框& 框, const std::vector<uint32_t>& 前, 钟::time_point 始, double 时限毫秒 = 3000) {
  while (毫秒自(始) < 时限毫秒)
    if (框.读() != 前) return 毫秒自(始);
  return -1;
}

// One poll of the box, in milliseconds: the resolution of figures timed on it.
inline double 一读毫秒(屏幕框& 框) {
  const auto 始 = 钟::now();
  for (int i = 0; i < 20; ++i) 框.读();
  return 毫秒自(始) / 20;
}

}  // namespace judgelog::bench
