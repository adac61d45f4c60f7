#include "ui/input/input_commands.h"

#include "ui/input/find.h"
#include "ui/input/input_platform.h"
#include "ui/input/menus.h"
#include "ui/input/scrolling.h"
#include "ui/input/selection_actions.h"
#include "ui/input/toolbar_clicks.h"
#include "ui/layout/layout.h"
#include "ui/paint/follow_badge_view.h"

namespace judgelog {

void 处理按键(交互环境& 环境, uint32_t 虚键, bool 按下Ctrl, bool 按下Shift) {
  if (按键滚动(环境.滚动(), 虚键)) return;
  switch (虚键) {
    case 键_Esc:
      清除选中(环境);
      break;
    case 键_A:
      if (按下Ctrl) 全选日志(环境);
      break;
    case 键_C:
      if (按下Ctrl) 环境.平台.复制到剪贴板(取选中稿(环境.日志, 环境.选区, 环境.选项.显示时间));
      break;
    case 键_L:
      if (按下Ctrl) 清空并重绘(环境);
      break;
    case 键_F:
      if (按下Ctrl) 打开查找(环境);
      break;
    case 键_O:
      if (按下Ctrl) 环境.平台.打开记录();
      break;
    case 键_F3:
      再次查找(环境, 按下Shift ? 查找方向::上一个 : 查找方向::下一个);
      break;
    case 键_T:
      if (按下Ctrl) 切显示时间(环境);
      break;
    case 键_F8:
      跳到错误(环境, 按下Shift ? 查找方向::上一个 : 查找方向::下一个);
      break;
    default:
      break;
  }
}

bool 处理查找框按键(交互环境& 环境, uint32_t 虚键, bool 按下Shift, std::u16string 框内文字) {
  if (!是查找键(虚键)) return false;
  if (虚键 == 键_Esc) {
    关闭查找(环境);
  } else if (虚键 == 键_F8) {
    跳到错误(环境, 按下Shift ? 查找方向::上一个 : 查找方向::下一个);
  } else {
    查找文本(环境, std::move(框内文字), 按下Shift ? 查找方向::上一个 : 查找方向::下一个);
  }
  return true;
}

void 处理左键按下(交互环境& 环境, int32_t x, int32_t y) {
  const 布局 L = 当前布局(环境.区);
  if (L.在行情条(y)) return;
  // A press in the toolbar beside its shown buttons starts a drag, as in the log.
  if (L.在工具栏(y) && 工具栏点击(环境, x, y)) return;
  const 未跟随标记稿 标记 = 取未跟随标记(环境.日志, L, 环境.区.宽.load(), 环境.区.高.load(), 环境.测量器);
  if (标记.位.显示 && 标记.位.框.含(x, y)) {
    恢复贴底(环境.滚动());
    return;
  }
  拖动按下(环境, x, y);
}

void 处理右键松开(交互环境& 环境, int32_t y) {
  if (当前布局(环境.区).在行情条(y)) {
    弹行情菜单(环境);
  } else {
    弹右键菜单(环境);
  }
}

}  // namespace judgelog
