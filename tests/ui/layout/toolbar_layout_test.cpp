// The toolbar's boxes as the layout gives them, checked against what painting
// actually drew: a point reacts exactly when it lies on a drawn button, at
// widths around every button's edges and at more than one DPI.
#include "ui/layout/toolbar_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/text.h"
#include "support/paint_fixture.h"
#include "ui/paint/toolbar.h"

namespace judgelog::test::绘测 {
namespace {

// A button as painting drew it: its fill and the label drawn inside it.
struct 画出的钮 {
  矩形 框;
  std::string 文;
};

std::vector<画出的钮> 读按钮(const 记录面& 面, const 布局& L) {
  std::vector<画出的钮> 钮们;
  for (const 记录& r : 面.记录们) {
    if (r.种 == 记录::种类::填充 && r.区.上 == L.按钮顶 && (r.刷 == 画刷::按钮 || r.刷 == 画刷::强调))
      钮们.push_back({r.区, {}});
  }
  for (const 记录& r : 面.记录们) {
    if (r.种 != 记录::种类::文字 || r.y != L.按钮字顶) continue;
    for (画出的钮& 钮 : 钮们)
      if (钮.文.empty() && r.x >= 钮.框.左 - 1 && r.x < 钮.框.右) 钮.文 = 转窄(r.文);
  }
  return 钮们;
}

// What a press on a drawn button must do, from its label.
工具栏目标 应有目标(const std::string& 文) {
  if (文 == "暂停" || 文 == "继续") return {工具栏目标类::暂停, 0};
  for (const auto& 项 : 类别筛选表)
    if (项.文 == 文) return {工具栏目标类::筛选, 项.值};
  ADD_FAILURE() << "a drawn button with label '" << 文 << "'";
  return {};
}

class 工具栏布局测 : public 绘制夹具, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(工具栏布局测, 命中的恰是画出的按钮) {
  const uint32_t dpi = GetParam();
  应用.区.dpi.store(dpi);
  const 布局 L = 当前布局(应用.区);
  // Every edge of every button, one pixel either side, and the width the
  // hidden-pause fault was seen at.
  std::set<int32_t> 宽们{643};
  auto 加边 = [&](int32_t 边) {
    for (int32_t d = -1; d <= 1; ++d) 宽们.insert(边 + d);
  };
  for (size_t i = 0; i < 类别筛选表.size(); ++i) {
    const int32_t 左 = L.按钮首左 + L.按钮步距 * static_cast<int32_t>(i);
    加边(左);
    加边(左 + L.按钮宽);
  }
  加边(L.暂停钮左);
  加边(L.暂停钮右);

  for (const int32_t w : 宽们) {
    SCOPED_TRACE("width " + std::to_string(w) + " at " + std::to_string(dpi) + " DPI");
    面.记录们.clear();
    画工具栏(面, 应用.绘制(), w);
    const auto 钮们 = 读按钮(面, L);
    const 工具栏布局 排 = 排工具栏(L, w, 0);
    ASSERT_EQ(钮们.size(), 排.筛选钮数 + (排.有暂停钮 ? 1u : 0u));
    EXPECT_EQ(排.有暂停钮, w >= L.暂停钮右) << "drawn only when the width holds all of it";
    // A drawn button answers in its columns over the whole toolbar band.
    for (int32_t y : {L.工具栏顶 - 1, L.工具栏顶, L.按钮顶, L.按钮底 - 1, L.工具栏底 - 1, L.工具栏底}) {
      // Presses reach the window only inside its client area.
      for (int32_t x = -1; x < w; ++x) {
        工具栏目标 应有;
        for (const auto& 钮 : 钮们)
          if (x >= 钮.框.左 && x < 钮.框.右 && L.在工具栏(y)) 应有 = 应有目标(钮.文);
        ASSERT_EQ(工具栏命中(排, x, y), 应有) << "x " << x << " y " << y;
      }
    }
  }
}

// The input path answers the same: a press where the pause button is drawn
// pauses, a press where it is not drawn pauses nothing.
TEST_P(工具栏布局测, 点击只在画出的暂停钮上暂停) {
  const uint32_t dpi = GetParam();
  应用.区.dpi.store(dpi);
  const 布局 L = 当前布局(应用.区);
  const int32_t x = (L.暂停钮左 + L.暂停钮右) / 2;
  const int32_t y = (L.按钮顶 + L.按钮底) / 2;
  for (const int32_t w : {x + 1, L.暂停钮右 - 1, 643, L.暂停钮右, L.暂停钮右 + 1}) {
    应用.区.宽.store(w);
    面.记录们.clear();
    画工具栏(面, 应用.绘制(), w);
    bool 画了 = false;
    for (const auto& 钮 : 读按钮(面, L)) 画了 = 画了 || (钮.框.含(x, y) && 钮.文 == "暂停");
    工具栏点击(环境, x, y);
    EXPECT_EQ(应用.暂停.暂停.exchange(0), 画了 ? 1 : 0) << "width " << w;
  }
}

INSTANTIATE_TEST_SUITE_P(DPI, 工具栏布局测, ::testing::Values(96u, 120u, 144u, 192u),
                         [](const auto& 例) { return std::to_string(例.param); });

// The widest count beside the open find field lies wholly left of the field
// (as the field window is placed from the same layout) and right of the pause
// button, at every DPI; from the default window width up it is always shown. A measurer whose
// units grow with the DPI stands for the UI font.
TEST(查找计数, 最宽的计数不在框下也不在暂停钮上) {
  for (const uint32_t dpi : {96u, 120u, 144u, 168u, 192u, 288u, 480u}) {
    const 布局 L = 按DPI布局(dpi);
    定宽测量器 量(按DPI缩放(10, dpi));
    for (const int32_t 设计宽 : {700, 800, 900, 927, 960, 1400, 2000}) {
      const int32_t w = 按DPI缩放(设计宽, dpi);
      SCOPED_TRACE("width " + std::to_string(w) + " at " + std::to_string(dpi) + " DPI");
      计数信使 信使;
      应用上下文 应用{信使, &量};
      应用.区.dpi.store(dpi);
      应用.查找.打开 = true;
      应用.暂停.暂停.store(1);
      记录面 面(&量);
      const std::u16string 最宽 = 最宽计数文();
      const 工具栏布局 排 = 排工具栏(L, w, 量.测宽(最宽.data(), 最宽.size()));
      for (const std::string 计数 : {"第 1 / 1 处", "第 999 / 999 处", "第 1000 / 1000 处", "无匹配"}) {
        应用.查找.计数文 = 计数;
        面.记录们.clear();
        画工具栏(面, 应用.绘制(), w);
        std::optional<文块> 画的;
        for (const 文块& 块 : 读文块(面, L.按钮字顶))
          if (块.文 == 计数) 画的 = 块;
        const std::u16string 码 = 转宽(计数);
        const int32_t 宽 = 量.测宽(码.data(), 码.size());
        if (设计宽 >= 960) {
          ASSERT_TRUE(画的.has_value()) << 计数 << " is shown";
        }
        if (!画的) continue;
        EXPECT_LE(画的->x + 宽, 排.查找框.左) << 计数 << " ends before the field";
        EXPECT_GE(画的->x, L.暂停钮右) << 计数 << " starts right of the pause button";
      }
      EXPECT_EQ(排.查找框.右, w - L.查找框右距);
      EXPECT_GE(排.查找框.右 - 排.查找框.左, std::min(L.查找框最小宽, 排.查找框.右));
      EXPECT_LE(排.查找框.右 - 排.查找框.左, L.查找框宽);
    }
  }
}

}  // namespace
}  // namespace judgelog::test::绘测
