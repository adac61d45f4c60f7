#include "ui/paint/window_icon_win.h"

#include <array>

#include "ui/paint/window_icon.h"

namespace judgelog {

HICON 造窗口图标() {
  const auto 像素 = 图标像素();
  // All zero: every pixel opaque.
  const std::array<BYTE, 图标边长 * 图标边长 / 8> 与掩码{};
  return CreateIcon(nullptr, 图标边长, 图标边长, 1, 32, 与掩码.data(), reinterpret_cast<const BYTE*>(像素.data()));
}

}  // namespace judgelog
