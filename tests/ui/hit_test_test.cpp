// Hit testing read against what painting drew: a press anywhere inside the
// band that painting filled for a row hits that row, so painting and hit
// testing cannot drift apart by a pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "paint_fixture.h"
#include "ui/input/selection_actions.h"
#include "ui/paint/log_view.h"

namespace judgelog {
namespace {

using test::记录;
using test::绘测::绘制夹具;
using test::绘测::造段;

class 命中与绘制 : public 绘制夹具 {};

TEST_F(命中与绘制, 行带边界上的命中落在画出该行的带内) {
  constexpr int64_t 行数 = 5, 顶 = 3;
  应用.区.高.store(64 + 21 * 行数);
  for (int i = 0; i < 10; ++i) 压({造段("L" + std::to_string(i), 0xC8C8C8)});
  设顶(顶);
  // Everything selected: painting fills each visible row's band.
  应用.选区.锚 = {行序{0}, 0, 0};
  应用.选区.光标 = {行序{9}, 0, 2};
  应用.选区.激活 = true;
  画日志区(面, 应用.绘制(), 960, 应用.区.高.load());

  std::vector<矩形> 带;
  std::vector<int32_t> 字顶;
  for (const 记录& r : 面.记录们) {
    if (r.种 == 记录::种类::填充 && r.刷 == 画刷::强调) 带.push_back(r.区);
    if (r.种 == 记录::种类::文字) 字顶.push_back(r.y);
  }
  ASSERT_EQ(带.size(), static_cast<size_t>(行数));
  ASSERT_EQ(字顶.size(), static_cast<size_t>(行数));
  const int64_t 可视 = 行数;
  for (size_t k = 0; k < 带.size(); ++k) {
    const int64_t 位置 = 顶 + static_cast<int64_t>(k);
    SCOPED_TRACE("row " + std::to_string(k));
    EXPECT_TRUE(字顶[k] >= 带[k].上 && 字顶[k] < 带[k].下) << "text drawn inside its band";
    EXPECT_EQ(命中(应用.日志, 布局{}, 可视, 20, 带[k].上).点.行, 行序{位置});
    EXPECT_EQ(命中(应用.日志, 布局{}, 可视, 20, 带[k].下 - 1).点.行, 行序{位置});
    if (k + 1 < 带.size()) {
      EXPECT_EQ(带[k].下, 带[k + 1].上) << "bands touch";
      EXPECT_EQ(命中(应用.日志, 布局{}, 可视, 20, 带[k].下).点.行, 行序{位置 + 1});
    }
  }
}

}  // namespace
}  // namespace judgelog
