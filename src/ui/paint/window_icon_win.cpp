#include "ui/paint/window_icon_win.h"

#include <vector>

#include "ui/paint/window_icon.h"

namespace judgelog {

HICON 造窗口图标(int 边长) {
  if (边长 < 图标边长) 边长 = 图标边长;
  const auto 像素 = 图标像素(边长);
  // All zero: every pixel opaque. Mask rows are padded to whole 16-bit words.
  const size_t 行字节 = static_cast<size_t>((边长 + 15) / 16 * 2);
  const std::vector<BYTE> 与掩码(行字节 * static_cast<size_t>(边长), 0);
  return CreateIcon(nullptr, 边长, 边长, 1, 32, 与掩码.data(), reinterpret_cast<const BYTE*>(像素.data()));
}

HICON 按DPI造窗口图标(UINT dpi) { return 造窗口图标(GetSystemMetricsForDpi(SM_CXICON, dpi)); }

void 换窗口图标(HWND 窗口, UINT dpi) {
  HICON 新 = 按DPI造窗口图标(dpi);
  if (新 == nullptr) return;
  const auto 类图标 = reinterpret_cast<HICON>(GetClassLongPtrW(窗口, GCLP_HICON));
  const auto 换 = [&](WPARAM 种类) {
    return reinterpret_cast<HICON>(SendMessageW(窗口, WM_SETICON, 种类, reinterpret_cast<LPARAM>(新)));
  };
  const HICON 旧大 = 换(ICON_BIG);
  const HICON 旧小 = 换(ICON_SMALL);
  if (旧大 != nullptr && 旧大 != 类图标) DestroyIcon(旧大);
  if (旧小 != nullptr && 旧小 != 类图标 && 旧小 != 旧大) DestroyIcon(旧小);
}

}  // namespace judgelog
