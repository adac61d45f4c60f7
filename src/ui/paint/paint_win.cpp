#include "ui/paint/paint_win.h"

#include "ui/paint/drawing_resources_win.h"
#include "ui/paint/gdi_surface_win.h"
#include "ui/paint/log_view.h"
#include "ui/paint/paint_source.h"

namespace judgelog {
namespace {

// The buffer of one paint: a memory context with a bitmap selected into it,
// released however the paint ends. Null handles are skipped.
class 离屏缓冲 {
 public:
  离屏缓冲(HDC 参照, int 宽, int 高) : dc_(CreateCompatibleDC(参照)), 位图_(CreateCompatibleBitmap(参照, 宽, 高)) {
    if (dc_ != nullptr && 位图_ != nullptr) 旧_ = SelectObject(dc_, 位图_);
  }
  ~离屏缓冲() {
    if (旧_ != nullptr) SelectObject(dc_, 旧_);
    if (位图_ != nullptr) DeleteObject(位图_);
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  离屏缓冲(const 离屏缓冲&) = delete;
  离屏缓冲& operator=(const 离屏缓冲&) = delete;

  // False when the context or the bitmap could not be made: nothing is drawn.
  bool 可用() const { return dc_ != nullptr && 旧_ != nullptr; }
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HBITMAP 位图_;
  HGDIOBJ 旧_ = nullptr;
};

}  // namespace

void 绘制窗口(const 绘制源& 源, const 客户区尺寸& 区, 文本测量器* 测量器, const 绘图资源& 资源, HDC 绘制DC) {
  const int32_t w = 区.宽.load();
  const int32_t h = 区.高.load();
  if (w <= 0 || h <= 0) return;
  离屏缓冲 缓冲(绘制DC, w, h);
  if (!缓冲.可用()) return;
  HDC dc = 缓冲.dc();
  SetBkMode(dc, TRANSPARENT);
  if (资源.字体 != nullptr) SelectObject(dc, 资源.字体);
  GDI绘图面 面(dc, 资源, 测量器);
  画客户区(面, 源, w, h);
  BitBlt(绘制DC, 0, 0, w, h, dc, 0, 0, SRCCOPY);
}

}  // namespace judgelog
