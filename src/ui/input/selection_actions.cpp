#include "ui/input/selection_actions.h"

#include <algorithm>
#include <vector>

#include "common/ui_effects.h"
#include "ui/input/input_platform.h"
#include "ui/input/scrolling.h"
#include "ui/input/selection.h"
#include "ui/layout/hit_test.h"
#include "ui/layout/layout.h"

namespace judgelog {
namespace {

// One line of a copy with its slice limits.
struct 待切行 {
  行指针 行;
  int64_t s0, u0, s1, u1;
};

复制稿 切成稿(const std::vector<待切行>& 行们) {
  复制稿 稿;
  稿.行.reserve(行们.size());
  for (const 待切行& 一 : 行们) {
    稿.行.push_back(一.行 ? 切行片段(*一.行, 一.s0, 一.u0, 一.s1, 一.u1) : std::vector<色段>{});
  }
  return 稿;
}

int64_t 末段(const 行指针& 行) { return 行 ? static_cast<int64_t>(行->片段().size()) - 1 : -1; }

// Whatever ends a drag: lines may move the view again, and a click that
// selected nothing returns to the newest rows.
void 结束拖动(交互环境& 环境) {
  环境.选区.选择中.exchange(0);
  if (!环境.选区.激活) 恢复贴底(环境.滚动());
}

}  // namespace

命中结果 命中(日志模型& 日志, const 布局& L, int64_t 可视, int32_t x, int32_t y) {
  auto 态 = 日志.访问();
  const int64_t n = 态->显示数();
  if (n <= 0) return {};
  int64_t p = 态->活.视.顶端行() + L.行下标(y, 可视);
  if (p >= n) p = n - 1;
  if (p < 0) p = 0;
  const 显示位 位置{p};
  const 行指针& 行 = 态->取显示行(位置);
  const 行内位置 位 = 行 ? 定位(*行, L, x) : 行内位置{};
  return {{态->位之序(位置), 位.片段, 位.单位}, 态->活.号, true};
}

复制稿 取选中稿(日志模型& 日志, const 选区状态& 选) {
  const 选区范围 区 = 选区(选);
  if (!区.激活) return {};
  std::vector<待切行> 行们;
  {
    // Lines never change once made: keep them and cut them after the lock.
    auto 态 = 日志.访问();
    if (!区.在(态->活.号)) return {};
    // The shown lines from the start's line (or the next one still shown)
    // to the end's line (or the last one before it).
    const int64_t r0 = 态->序之位(区.起.行).值;
    const int64_t r1 = 态->序之位(行序{区.止.行.值 + 1}).值 - 1;
    for (int64_t p = r0; p <= r1; ++p) 行们.push_back({态->取显示行(p), 0, 0, 0, -1});
  }
  for (待切行& 一 : 行们) {
    if (!一.行) continue;
    const 行内切片 片 = 选中切片(*一.行, 区.起, 区.止);
    一.s0 = 片.首段, 一.u0 = 片.首单位, 一.s1 = 片.末段, 一.u1 = 片.末单位;
  }
  return 切成稿(行们);
}

复制稿 取全部稿(日志模型& 日志) {
  std::vector<待切行> 行们;
  {
    auto 态 = 日志.访问();
    const int64_t n = 态->显示数();
    行们.reserve(static_cast<size_t>(n));
    for (int64_t p = 0; p < n; ++p) {
      const 行指针& 行 = 态->取显示行(p);
      行们.push_back({行, 0, 0, 末段(行), -1});
    }
  }
  return 切成稿(行们);
}

void 全选日志(交互环境& 环境) {
  选区状态& 选 = 环境.选区;
  行指针 最新;
  bool 有行 = false;
  {
    auto 态 = 环境.日志.访问();
    const int64_t n = 态->显示数();
    if (n > 0) {
      有行 = true;
      最新 = 态->取显示行(显示位{n - 1});
      选.日志号 = 态->活.号;
      选.锚 = {态->位之序(显示位{0}), 0, 0};
      选.光标 = {态->位之序(显示位{n - 1}), 0, 0};
      态->滚到(态->活.视.顶端行(), 环境.滚动().可视());
    }
  }
  if (!有行) {
    清除选中(环境);
    return;
  }
  if (最新 && !最新->片段().empty()) {
    选.光标.片段 = static_cast<int64_t>(最新->片段().size()) - 1;
    选.光标.单位 = 最新->片段().back().单位数();
  }
  选.激活 = !(选.锚 == 选.光标);
  环境.效果.请求重绘();
}

void 清除选中(交互环境& 环境) {
  环境.选区.激活 = false;
  恢复贴底(环境.滚动());
}

void 拖动按下(交互环境& 环境, int32_t x, int32_t y) {
  选区状态& 选 = 环境.选区;
  环境.平台.取焦点并捕获();
  选.捕获 = true;
  环境.日志.访问()->停止跟随();
  选.选择中.exchange(1);
  if (const 命中结果 中 = 命中(环境.日志, 当前布局(环境.区), 环境.滚动().可视(), x, y); 中.成) {
    选.锚 = 选.光标 = 中.点;
    选.日志号 = 中.日志号;
  }
  选.激活 = false;
  环境.效果.请求重绘();
}

void 拖动移动(交互环境& 环境, int32_t x, int32_t y) {
  选区状态& 选 = 环境.选区;
  if (!选.捕获) return;
  const 命中结果 中 = 命中(环境.日志, 当前布局(环境.区), 环境.滚动().可视(), x, y);
  if (!中.成) return;
  // Another log came in mid-drag: the drag starts again on it.
  if (中.日志号 != 选.日志号) 选.锚 = 中.点, 选.日志号 = 中.日志号;
  选.光标 = 中.点;
  选.激活 = !(选.光标 == 选.锚);
  环境.效果.请求重绘();
}

void 拖动松开(交互环境& 环境) {
  选区状态& 选 = 环境.选区;
  if (选.捕获) {
    选.捕获 = false;
    环境.平台.释放捕获();
  }
  结束拖动(环境);
}

void 失去捕获(交互环境& 环境) {
  // The capture is already gone: releasing it again would only echo back here.
  if (!环境.选区.捕获) return;
  环境.选区.捕获 = false;
  结束拖动(环境);
}

}  // namespace judgelog
