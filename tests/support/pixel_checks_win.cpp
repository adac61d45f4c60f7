#include "support/pixel_checks_win.h"

#include <algorithm>
#include <cstdlib>

namespace judgelog::e2e {

bool 有近色(const 截图& 图, int 左, int 上, int 右, int 下, uint32_t rgb, int 容差) {
  if (图.像素.empty()) return false;
  右 = std::min(右, 图.宽);
  下 = std::min(下, 图.高);
  for (int y = 上; y < 下; ++y)
    for (int x = 左; x < 右; ++x) {
      const uint32_t p = 图.at(x, y);
      if (std::abs(int(p >> 16 & 0xFF) - int(rgb >> 16 & 0xFF)) <= 容差 &&
          std::abs(int(p >> 8 & 0xFF) - int(rgb >> 8 & 0xFF)) <= 容差 &&
          std::abs(int(p & 0xFF) - int(rgb & 0xFF)) <= 容差)
        return true;
    }
  return false;
}

bool 全是(const 截图& 图, int 左, int 上, int 右, int 下, uint32_t rgb) {
  if (图.像素.empty()) return false;
  for (int y = 上; y < std::min(下, 图.高); ++y)
    for (int x = 左; x < std::min(右, 图.宽); ++x)
      if (图.at(x, y) != rgb) return false;
  return true;
}

bool 等到(HWND 窗口, 截图& 图, const std::function<bool(const 截图&)>& 条件, int 毫秒) {
  for (int t = 0;; t += 100) {
    图 = 截取客户区(窗口);
    if (条件(图)) return true;
    if (t >= 毫秒) return false;
    等待(100);
  }
}

}  // namespace judgelog::e2e
