#include "ui/input/find.h"

#include "app/app_context.h"
#include "common/ui_effects.h"
#include "ui/input/input_platform.h"
#include "ui/input/scrolling.h"
#include "ui/input/selection.h"

namespace judgelog {
namespace {

// After the selection's start, or from the top line when nothing is selected.
查找起点 起点(应用上下文& 应用) {
  const 选区范围 区 = 选区(应用.选区);
  if (区.激活) return {区.起, false};
  return {{当前顶(应用), 0, 0}, true};
}

// The top line that shows display position p, moving as little as possible.
int64_t 露出(int64_t 顶, int64_t 可视, int64_t p) {
  if (p < 顶) return p;
  if (p >= 顶 + 可视) return p - 可视 + 1;
  return 顶;
}

}  // namespace

void 打开查找(交互环境& 环境) {
  环境.应用.查找.打开 = true;
  环境.平台.显示查找框(true);
  环境.效果.请求重绘();
}

void 关闭查找(交互环境& 环境) {
  查找状态& 找 = 环境.应用.查找;
  找.打开 = false;
  找.计数文.clear();
  环境.平台.显示查找框(false);
  环境.效果.请求重绘();
}

void 查找文本(交互环境& 环境, std::u16string 词, 查找方向 向) {
  应用上下文& 应用 = 环境.应用;
  if (词.empty()) return;
  应用.查找.词 = std::move(词);
  const 查找起点 从 = 起点(应用);
  const 查找结果 果 = 查找(*应用.日志.访问(), 应用.查找.词, 从, 向);
  应用.查找.计数文 = 查找计数文(果);
  if (果.有) {
    选区状态& 选 = 应用.选区;
    选.锚 = 果.起;
    选.光标 = 果.止;
    选.激活 = true;
    滚动到(应用, 环境.效果, 露出(当前顶(应用), 可视行数(应用), 果.起.位置));
    应用.日志.访问()->活.贴底 = false;  // a match stays put while lines arrive
  }
  环境.效果.请求重绘();
}

void 再次查找(交互环境& 环境, 查找方向 向) {
  if (环境.应用.查找.词.empty()) {
    打开查找(环境);
    return;
  }
  查找文本(环境, 环境.应用.查找.词, 向);
}

}  // namespace judgelog
