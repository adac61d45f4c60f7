#include "ui/input/find.h"

#include "common/ui_effects.h"
#include "ui/input/input_platform.h"
#include "ui/input/scrolling.h"
#include "ui/layout/hit_test.h"

namespace judgelog {
namespace {

// The top line that shows display position p, moving as little as possible.
int64_t 露出(int64_t 顶, int64_t 可视, int64_t p) {
  if (p < 顶) return p;
  if (p >= 顶 + 可视) return p - 可视 + 1;
  return 顶;
}

}  // namespace

void 打开查找(交互环境& 环境) {
  环境.查找.打开 = true;
  环境.平台.显示查找框(true);
  环境.效果.请求重绘();
}

void 关闭查找(交互环境& 环境) {
  环境.查找.打开 = false;
  环境.查找.计数文.clear();
  环境.平台.显示查找框(false);
  环境.效果.请求重绘();
}

void 查找文本(交互环境& 环境, std::u16string 词, 查找方向 向) {
  if (词.empty()) return;
  环境.查找.词 = std::move(词);
  const 选区范围 区 = 选区(环境.选区);
  const int64_t 可视 = 环境.滚动().可视();
  查找结果 果;
  {
    auto 态 = 环境.日志.访问();
    // After the selection's start, or from the top line when nothing is selected.
    const 查找起点 从 = 区.激活 ? 查找起点{区.起, false} : 查找起点{{态->活.视.顶端行(), 0, 0}, true};
    果 = 查找(*态, 环境.查找.词, 从, 向);
    if (果.有) {
      态->滚到(露出(态->活.视.顶端行(), 可视, 果.起.位置), 可视);
      态->停止跟随();  // the match stays in view while lines arrive
    }
  }
  环境.查找.计数文 = 查找计数文(果);
  if (果.有) {
    环境.选区.锚 = 果.起;
    环境.选区.光标 = 果.止;
    环境.选区.激活 = true;
    环境.效果.刷新滚动条();
  }
  环境.效果.请求重绘();
}

void 再次查找(交互环境& 环境, 查找方向 向) {
  if (环境.查找.词.empty()) {
    打开查找(环境);
    return;
  }
  查找文本(环境, 环境.查找.词, 向);
}

}  // namespace judgelog
