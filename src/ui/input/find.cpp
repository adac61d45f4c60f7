#include "ui/input/find.h"

#include <vector>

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
  std::vector<行指针> 行们;
  uint64_t 日志号;
  查找起点 从;
  {
    // Only the shown lines are taken under the lock; the search runs without it.
    auto 态 = 环境.日志.访问();
    行们 = 态->显示行快照();
    日志号 = 态->活.号;
    // After the selection's start, or from the top line when nothing of this
    // log is selected.
    从 = 区.激活 && 环境.选区.日志号 == 日志号 ? 查找起点{区.起, false} : 查找起点{{行序{态->顶端序()}, 0, 0}, true};
  }
  const 查找结果 果 = 查找(行们, 环境.查找.词, 从, 向);
  行们.clear();  // lines the ring let go meanwhile are freed here, outside the lock
  环境.查找.计数文 = 查找计数文(果);
  if (果.有) {
    {
      auto 态 = 环境.日志.访问();
      const 显示位 p = 态->活.号 == 日志号 ? 态->所在位(果.起.行) : 显示位{-1};
      if (p.值 >= 0) 态->滚到(露出(态->活.视.顶端行(), 可视, p.值), 可视);
      态->停止跟随();  // the match stays in view while lines arrive
    }
    环境.选区.日志号 = 日志号;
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
