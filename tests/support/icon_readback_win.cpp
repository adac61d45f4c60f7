#include "support/icon_readback_win.h"

#include "support/top_down_dib_win.h"

namespace judgelog::test {

bool 画出图标(HICON 图标, std::vector<uint32_t>& 像素, int 边长) {
  BITMAPINFO 信息 = 顶行在前DIB(边长, 边长);
  HDC dc = CreateCompatibleDC(nullptr);
  uint32_t* 位 = nullptr;
  HBITMAP 位图 = CreateDIBSection(dc, &信息, DIB_RGB_COLORS, reinterpret_cast<void**>(&位), nullptr, 0);
  bool 成 = false;
  if (位 != nullptr) {
    HGDIOBJ 旧 = SelectObject(dc, 位图);
    成 = DrawIconEx(dc, 0, 0, 图标, 边长, 边长, 0, nullptr, DI_NORMAL) != 0;
    GdiFlush();
    像素.assign(位, 位 + 边长 * 边长);
    for (auto& v : 像素) v &= 0xFFFFFF;
    SelectObject(dc, 旧);
    DeleteObject(位图);
  }
  DeleteDC(dc);
  return 成;
}

}  // namespace judgelog::test
