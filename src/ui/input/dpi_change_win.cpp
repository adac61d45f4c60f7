#include "ui/input/dpi_change_win.h"

#include <utility>

#include "log/remeasure.h"
#include "ui/input/work_area_win.h"
#include "ui/layout/dpi_scaling.h"
#include "ui/paint/drawing_resources_win.h"
#include "ui/paint/gdi_text_measurer_win.h"
#include "ui/paint/window_icon_win.h"

namespace judgelog {

void 换DPI(HWND 窗口, UINT 系统dpi, const RECT* 建议框, 窗口状态& 态, 绘图资源& 资源, GDI文本测量器& 测量器) {
  if (系统dpi == 0) return;
  const UINT dpi = 限定DPI(系统dpi);
  if (态.区.dpi.exchange(dpi) != dpi) {
    if (HFONT 新字体 = 造界面字体(dpi)) {
      HFONT 旧字体 = std::exchange(资源.字体, 新字体);
      测量器.换字体(新字体);
      // Selected nowhere now: painting selects 资源.字体 afresh each time.
      if (旧字体 != nullptr) DeleteObject(旧字体);
      // Measuring again, not scaling the old widths: glyph advances do not
      // grow in proportion to the font height, and selection must stay exact.
      重测全部行(态.日志, 态.测量器);
    }
    换窗口图标(窗口, dpi);
  }
  // The suggested frame can hang off the new monitor (a larger scale on a
  // smaller screen): the window stays inside that monitor's work area.
  if (建议框 != nullptr) 摆窗口(窗口, 适入工作区(转窗口框(*建议框), 框的工作区(*建议框)));
  InvalidateRect(窗口, nullptr, FALSE);
}

}  // namespace judgelog
