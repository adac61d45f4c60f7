#pragma once
// The drawing surface the painting logic draws on: GDI into the off-screen
// buffer on Windows, a recorder in tests. It fills rectangles with one of the
// window's brushes, draws UTF-16 text in a colour and lends its measurer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/text_measurer.h"
#include "ui/layout/rect.h"

namespace judgelog {

// The solid brushes made once at start-up.
enum class 画刷 : uint8_t { 背景, 强调, 工具栏, 按钮, 行情条, 行情条底线 };

// Brush colours, COLORREF 0x00BBGGRR.
inline constexpr uint32_t 背景色 = 0x1B1B1B;
inline constexpr uint32_t 强调色 = 0x784F26;
inline constexpr uint32_t 工具栏色 = 0x222222;
inline constexpr uint32_t 按钮色 = 0x303030;
inline constexpr uint32_t 行情条色 = 0x1E1E1E;
inline constexpr uint32_t 行情条底线色 = 0x252525;

inline constexpr uint32_t 画刷色(画刷 刷) {
  switch (刷) {
    case 画刷::背景:
      return 背景色;
    case 画刷::强调:
      return 强调色;
    case 画刷::工具栏:
      return 工具栏色;
    case 画刷::按钮:
      return 按钮色;
    case 画刷::行情条:
      return 行情条色;
    case 画刷::行情条底线:
      return 行情条底线色;
  }
  return 0;
}

class 绘图面 {
 public:
  virtual ~绘图面() = default;
  // Skipped when the brush could not be made.
  virtual void 填充(const 矩形& 区, 画刷 刷) = 0;
  // Draws the units at (x, y) in a COLORREF, background left as it is.
  virtual void 画字(int32_t x, int32_t y, std::u16string_view 文, uint32_t 色) = 0;
  // The shared measurer; null when there is no measuring context.
  virtual 文本测量器* 测量器() = 0;
};

}  // namespace judgelog
