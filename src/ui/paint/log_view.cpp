#include "ui/paint/log_view.h"

#include <algorithm>
#include <vector>

#include "log/log_model.h"
#include "ui/layout/hit_test.h"
#include "ui/layout/layout.h"
#include "ui/paint/quote_bar.h"
#include "ui/paint/toolbar.h"

namespace judgelog {
namespace {

void 画行(绘图面& 面, const 日志行& 行, int32_t x, int32_t y, int32_t w) {
  for (const 日志片段 段 : 行.片段()) {
    if (x >= w) return;
    if (段.单位数() > 0) 面.画字(x, y, 段.码(), 段.色());
    x += 段.宽();
  }
}

}  // namespace

void 画选区(绘图面& 面, const 布局& L, const 日志行& 行, int32_t y, int32_t w, const 选点& 起, const 选点& 止) {
  const 行内切片 片 = 选中切片(行, 起, 止);
  if (!片.有) return;
  const 片段表 片段 = 行.片段();
  int32_t x = L.文字左距;
  for (int64_t i = 0; i < static_cast<int64_t>(片段.size()); ++i) {
    const 日志片段 段 = 片段[static_cast<size_t>(i)];
    if (i >= 片.首段 && i <= 片.末段) {
      const int64_t n = 段.单位数();
      const int64_t s = std::max<int64_t>(i == 片.首段 ? 片.首单位 : 0, 0);
      const int64_t e = std::min(i == 片.末段 && 片.末单位 >= 0 ? 片.末单位 : n, n);
      if (e > s) {
        const int32_t 左 = x + 字宽值(段, s);
        const int32_t 右 = std::min(x + 字宽值(段, e), w);
        if (右 > 左) 面.填充({左, y, 右, y + L.行高}, 画刷::强调);
      }
    }
    x += 段.宽();
  }
}

void 画日志区(绘图面& 面, const 绘制源& 源, int32_t w, int32_t h) {
  std::vector<行指针> 行们;
  int64_t 环数 = 0;
  int64_t n = 0;
  uint64_t 日志号 = 0;
  {
    auto 态 = 源.日志.访问();
    n = 态->显示数();
    环数 = 态->活.环数;
    日志号 = 态->活.号;
    const int64_t R = 源.局.可视行数(h);
    const int64_t 起始 = std::min(态->活.视.顶端行(), n);
    const int64_t 终止 = std::min(起始 + R, n);
    if (终止 > 起始) 行们.reserve(static_cast<size_t>(终止 - 起始));
    for (int64_t p = 起始; p < 终止; ++p) 行们.push_back(态->取显示行(显示位{p}));
  }
  if (n == 0) {
    提示字(面, 源.局.文字左距, 源.局.首行顶, 环数 == 0 ? 等待日志提示 : 分类无日志提示, 提示色);
    return;
  }
  // The selection names its lines, so each row finds its own part of it.
  const 选区范围 范围 = 选区(源.选区);
  for (size_t k = 0; k < 行们.size(); ++k) {
    if (!行们[k]) continue;
    const int32_t y = 源.局.行顶(static_cast<int64_t>(k));
    if (范围.在(日志号)) 画选区(面, 源.局, *行们[k], y, w, 范围.起, 范围.止);
    画行(面, *行们[k], 源.局.文字左距, y, w);
  }
}

void 画客户区(绘图面& 面, const 绘制源& 源, int32_t w, int32_t h) {
  面.填充({0, 0, w, h}, 画刷::背景);
  画行情条(面, 源.行情, 源.局, w);
  画工具栏(面, 源, w);
  画日志区(面, 源, w, h);
}

}  // namespace judgelog
