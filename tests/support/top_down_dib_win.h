#pragma once
// The bitmap the tests read pixels from: 32 bits a pixel, 0x00RRGGBB, rows
// from the top, so pixel (x, y) is at y * 宽 + x.
#include <windows.h>

namespace judgelog::test {

inline BITMAPINFO 顶行在前DIB(int 宽, int 高) {
  BITMAPINFO 信息{};
  信息.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  信息.bmiHeader.biWidth = 宽;
  信息.bmiHeader.biHeight = -高;  // negative: top-down rows
  信息.bmiHeader.biPlanes = 1;
  信息.bmiHeader.biBitCount = 32;
  信息.bmiHeader.biCompression = BI_RGB;
  return 信息;
}

}  // namespace judgelog::test
