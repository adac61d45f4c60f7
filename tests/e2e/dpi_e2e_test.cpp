// The real viewer on a 144-DPI display: the Wine prefix's display DPI is set
// while the viewer starts (and put back at once), and everything it draws is
// where the layout scaled by 1.5 puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/display_dpi_win.h"
#include "support/pixel_checks_win.h"
#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

constexpr uint32_t 红 = 0xFF3030;  // "#FF3030" in a line message
constexpr uint32_t 绿 = 0x30FF30;  // "#30FF30"

// Log row k at 144 DPI: 32 pixels high from y = 87.
constexpr int 行顶(int k) { return 87 + 32 * k; }

std::string 行消息(const std::string& 文, const std::string& 色) {
  return R"({"类型":"行","任务id":"","片段":[{"文":")" + 文 + R"(","色":")" + 色 + R"("}]})";
}

class 高DPI端到端 : public 查看器测试 {
 protected:
  void SetUp() override {
    临时显示DPI 显示(144);
    ASSERT_TRUE(显示.已设());
    查看器测试::SetUp();
  }
  bool 等到(const std::function<bool(const 截图&)>& 条件) { return e2e::等到(查看->窗口(), 图, 条件); }
  void 写(const std::string& json) { ASSERT_TRUE(客户->写行(json)); }

  截图 图;
};

// 960 × 720 scaled to 1440 × 1080 does not fit under a top margin of 90 on a
// 1080-pixel screen: the window keeps its width and right margin and stays
// wholly inside the work area, so the newest rows at its bottom are seen.
TEST_F(高DPI端到端, 窗口按144DPI放大并整个在工作区内) {
  RECT 工作区{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &工作区, 0));
  RECT 框{};
  ASSERT_TRUE(GetWindowRect(查看->窗口(), &框));
  EXPECT_EQ(框.right - 框.left, 1440);
  EXPECT_EQ(框.right, 工作区.right - 36);
  EXPECT_EQ(框.bottom - 框.top, std::min(1080L, 工作区.bottom - 工作区.top));
  EXPECT_GE(框.top, 工作区.top);
  EXPECT_LE(框.bottom, 工作区.bottom) << "the bottom rows are off the screen";
}

TEST_F(高DPI端到端, 各带与日志行在放大后的位置) {
  写(行消息("MMMMMMMM", "#FF3030"));
  写(行消息("WWWWWWWW", "#30FF30"));
  ASSERT_TRUE(等到([](const 截图& g) { return 有近色(g, 12, 行顶(1), 400, 行顶(2), 绿); }));
  const int 右 = 图.宽 - 1;
  EXPECT_TRUE(全是(图, 右 - 200, 0, 右, 31, 行情条)) << "quote bar";
  EXPECT_TRUE(全是(图, 0, 31, 图.宽, 33, 行情条底线)) << "quote bar bottom line, 2 pixels";
  EXPECT_TRUE(全是(图, 0, 33, 12, 76, 工具栏)) << "toolbar left of the buttons";
  EXPECT_TRUE(全是(图, 1050, 33, 图.宽, 76, 工具栏)) << "toolbar right of the pause button";
  EXPECT_TRUE(全是(图, 132, 39, 141, 72, 工具栏)) << "gap between the first two buttons";
  EXPECT_EQ(图.at(14, 40), 强调) << "the active 全部 button";
  EXPECT_EQ(图.at(14, 71), 强调) << "its last row";
  EXPECT_EQ(图.at(14, 72), 工具栏) << "below it";
  EXPECT_EQ(图.at(143, 40), 按钮) << "the 开仓 button";
  EXPECT_EQ(图.at(917, 40), 按钮) << "the pause button";
  EXPECT_TRUE(全是(图, 0, 76, 图.宽, 78, 强调)) << "accent line, 2 pixels";
  EXPECT_TRUE(全是(图, 0, 78, 图.宽, 行顶(0), 背景)) << "gap under the toolbar";
  EXPECT_TRUE(全是(图, 0, 行顶(0), 12, 行顶(2), 背景)) << "left margin of the rows";
  EXPECT_TRUE(有近色(图, 12, 行顶(0), 400, 行顶(1), 红));
  EXPECT_FALSE(有近色(图, 0, 行顶(0), 图.宽, 行顶(1), 绿)) << "row 0 holds only the first line";
  EXPECT_FALSE(有近色(图, 0, 行顶(1), 图.宽, 行顶(2), 红)) << "row 1 holds only the second line";
  EXPECT_TRUE(全是(图, 0, 行顶(2), 图.宽, 图.高, 背景)) << "below the two rows";
}

// The ink of "MMMMMMMM" is as wide as that text in the UI font at character
// height 21 (the 14 of the design scaled), measured here with the same font.
TEST_F(高DPI端到端, 文字按放大的字号画出) {
  写(行消息("MMMMMMMM", "#FF3030"));
  ASSERT_TRUE(等到([](const 截图& g) { return 有近色(g, 12, 行顶(0), 400, 行顶(1), 红); }));
  int 左 = 图.宽, 右 = -1, 上 = 图.高, 下 = -1;
  for (int y = 行顶(0); y < 行顶(1); ++y)
    for (int x = 0; x < 图.宽; ++x)
      if (有近色(图, x, y, x + 1, y + 1, 红, 60)) {
        左 = std::min(左, x), 右 = std::max(右, x);
        上 = std::min(上, y), 下 = std::max(下, y);
      }
  ASSERT_GE(右, 左);
  auto 文宽 = [](int 字高) {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT 字体 = CreateFontW(字高, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, 0, L"Microsoft YaHei UI");
    HGDIOBJ 旧 = SelectObject(dc, 字体);
    SIZE sz{};
    GetTextExtentPoint32W(dc, L"MMMMMMMM", 8, &sz);
    SelectObject(dc, 旧);
    DeleteObject(字体);
    DeleteDC(dc);
    return static_cast<int>(sz.cx);
  };
  const int 墨宽 = 右 - 左 + 1;
  const int 期望 = 文宽(-21);
  EXPECT_LE(std::abs(墨宽 - 期望), 4) << "ink " << 墨宽 << " px, text at -21: " << 期望 << ", at -14: " << 文宽(-14);
  EXPECT_GE(左, 12) << "text starts at the scaled margin";
  EXPECT_LE(左, 12 + 3);
  EXPECT_GE(下 - 上 + 1, 13) << "capital height at character height 21 (about 10 at 14)";
}

}  // namespace
}  // namespace judgelog::e2e
