#include "ui/input/find.h"

#include <vector>

#include "common/ui_effects.h"
#include "log/error_search.h"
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

// The shown lines and where a search among them starts: after the
// selection's start, or from the top line when nothing of this log is selected.
struct 搜索面 {
  std::vector<行指针> 行们;
  uint64_t 日志号 = 0;
  查找起点 从;
  int64_t 筛选 = 0;
};

搜索面 取搜索面(交互环境& 环境) {
  const 选区范围 区 = 选区(环境.选区);
  搜索面 面;
  // Only the shown lines are taken under the lock; the search runs without it.
  auto 态 = 环境.日志.访问();
  面.行们 = 态->显示行快照();
  面.日志号 = 态->活.号;
  面.筛选 = 态->类别筛选;
  面.从 =
      区.激活 && 环境.选区.日志号 == 面.日志号 ? 查找起点{区.起, false} : 查找起点{{行序{态->顶端序()}, 0, 0}, true};
  return 面;
}

// Selects 起 .. 止 of log 日志号 and brings its line into view; the view then
// stops following, so it stays there while lines arrive.
void 选中并露出(交互环境& 环境, uint64_t 日志号, const 选点& 起, const 选点& 止) {
  const int64_t 可视 = 环境.滚动().可视();
  {
    auto 态 = 环境.日志.访问();
    const 显示位 p = 态->活.号 == 日志号 ? 态->所在位(起.行) : 显示位{-1};
    if (p.值 >= 0) 态->滚到(露出(态->活.视.顶端行(), 可视, p.值), 可视);
    态->停止跟随();
  }
  环境.选区.日志号 = 日志号;
  环境.选区.锚 = 起;
  环境.选区.光标 = 止;
  环境.选区.激活 = true;
  环境.效果.刷新滚动条();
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
  搜索面 面 = 取搜索面(环境);
  const 查找结果 果 = 查找(面.行们, 环境.查找.词, 面.从, 向);
  面.行们.clear();  // lines the ring let go meanwhile are freed here, outside the lock
  环境.查找.计数文 = 查找计数文(果);
  if (果.有) 选中并露出(环境, 面.日志号, 果.起, 果.止);
  环境.效果.请求重绘();
}

void 跳到错误(交互环境& 环境, 查找方向 向) {
  搜索面 面 = 取搜索面(环境);
  int64_t i = 找错误行(面.行们, 面.从, 向);
  if (i < 0 && 面.筛选 != 0 && 面.筛选 != 类_ERR) {
    // The filter hides every ERR line: show all lines, and the error among
    // its neighbours, when the task has any.
    bool 有错 = false;
    {
      auto 态 = 环境.日志.访问();
      for (int64_t k = 0; k < 态->活.环数 && !有错; ++k) 有错 = 态->取行(k) && (态->取行(k)->类型 & 类_ERR) != 0;
      if (有错) 态->设筛选(0, 环境.滚动().可视());
    }
    if (有错) {
      // From where the trader was looking, now among all lines.
      const 查找起点 从 = 面.从;
      面 = 取搜索面(环境);
      i = 找错误行(面.行们, 从, 向);
    }
  }
  if (i < 0) {
    环境.查找.计数文 = std::string(无更多错误);
  } else {
    const 行指针 行 = 面.行们[static_cast<size_t>(i)];
    const 行序 序{行->序};
    const 片段表 片段 = 行->片段();
    const 选点 末 =
        片段.empty() ? 选点{序, 0, 0} : 选点{序, static_cast<int64_t>(片段.size()) - 1, 片段.back().单位数()};
    环境.查找.计数文.clear();
    选中并露出(环境, 面.日志号, {序, 0, 0}, 末);
    // The trader is now looking at the errors: the ERR count stops being red.
    环境.日志.访问()->错误已阅();
  }
  面.行们.clear();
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
