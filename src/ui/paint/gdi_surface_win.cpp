#include "ui/paint/gdi_surface_win.h"

namespace judgelog {

HBRUSH 取画刷(const 绘图资源& 资源, 画刷 刷) {
  switch (刷) {
    case 画刷::背景:
      return 资源.背景刷;
    case 画刷::强调:
      return 资源.强调刷;
    case 画刷::工具栏:
      return 资源.工具栏刷;
    case 画刷::按钮:
      return 资源.按钮刷;
    case 画刷::行情条:
      return 资源.行情条刷;
    case 画刷::行情条底线:
      return 资源.行情条底线刷;
  }
  return nullptr;
}

void GDI绘图面::填充(const 矩形& 区, 画刷 刷) {
  const RECT r{区.左, 区.上, 区.右, 区.下};
  judgelog::填充(dc_, r, 取画刷(资源_, 刷));
}

void GDI绘图面::画字(int32_t x, int32_t y, std::u16string_view 文, uint32_t 色) {
  if (文.empty()) return;
  SetTextColor(dc_, 色);
  TextOutW(dc_, x, y, reinterpret_cast<const wchar_t*>(文.data()), static_cast<int>(文.size()));
}

}  // namespace judgelog
