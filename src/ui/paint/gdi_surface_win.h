#pragma once
// The drawing surface over a GDI device context (the paint's off-screen buffer).
#include <windows.h>

#include "ui/paint/drawing_resources_win.h"
#include "ui/paint/surface.h"

namespace judgelog {

class GDI绘图面 : public 绘图面 {
 public:
  GDI绘图面(HDC dc, const 绘图资源& 资源, 文本测量器* 测量器) : dc_(dc), 资源_(资源), 测量器_(测量器) {}
  void 填充(const 矩形& 区, 画刷 刷) override;
  void 画字(int32_t x, int32_t y, std::u16string_view 文, uint32_t 色) override;
  文本测量器* 测量器() override { return 测量器_; }

 private:
  HDC dc_;
  const 绘图资源& 资源_;
  文本测量器* 测量器_;
};

HBRUSH 取画刷(const 绘图资源& 资源, 画刷 刷);

}  // namespace judgelog
