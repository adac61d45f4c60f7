// The paint through GDI: the off-screen buffer copied onto a bitmap that
// stands in for the window, read back pixel by pixel.
#include "ui/paint/paint_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <vector>

#include "app/app_context.h"
#include "common/text.h"
#include "support/fakes.h"
#include "support/top_down_dib_win.h"
#include "ui/paint/drawing_resources_win.h"

namespace judgelog {
namespace {

constexpr int 宽 = 960;
constexpr int 高 = 300;

// COLORREF 0x00BBGGRR to the 0x00RRGGBB of a 32-bit DIB.
constexpr uint32_t RGB字(uint32_t 色) { return (色 & 0xFF) << 16 | (色 & 0xFF00) | (色 >> 16 & 0xFF); }

class GDI绘制 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(初始化绘图(资源, 96));
    BITMAPINFO 信息 = test::顶行在前DIB(宽, 高);
    dc_ = CreateCompatibleDC(资源.屏幕);
    位图_ = CreateDIBSection(dc_, &信息, DIB_RGB_COLORS, reinterpret_cast<void**>(&位_), nullptr, 0);
    ASSERT_NE(位_, nullptr);
    旧_ = SelectObject(dc_, 位图_);
    for (int i = 0; i < 宽 * 高; ++i) 位_[i] = 标记;
    应用.区.宽.store(宽);
    应用.区.高.store(高);
  }
  void TearDown() override {
    if (dc_ != nullptr) {
      SelectObject(dc_, 旧_);
      DeleteObject(位图_);
      DeleteDC(dc_);
    }
  }
  uint32_t 像素(int x, int y) {
    GdiFlush();
    return 位_[y * 宽 + x] & 0xFFFFFF;
  }
  // Some pixel in the rectangle is mostly of the colour (text is anti-aliased).
  bool 有近色(int 左, int 上, int 右, int 下, uint32_t rgb) {
    GdiFlush();
    const int r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
    for (int y = 上; y < 下; ++y)
      for (int x = 左; x < 右; ++x) {
        const uint32_t p = 位_[y * 宽 + x];
        if (std::abs(int(p >> 16 & 0xFF) - r) < 40 && std::abs(int(p >> 8 & 0xFF) - g) < 40 &&
            std::abs(int(p & 0xFF) - b) < 40)
          return true;
      }
    return false;
  }
  void 压行(const char* 文, uint32_t 色, int32_t 段宽) {
    行构建器 构;
    构.加片段(转宽(文), 色, 段宽, {});
    应用.日志.访问()->压入行(构.造行());
  }

  static constexpr uint32_t 标记 = 0x00123456;
  绘图资源 资源;
  test::计数信使 信使;
  应用上下文 应用{信使, nullptr};
  HDC dc_ = nullptr;
  HBITMAP 位图_ = nullptr;
  HGDIOBJ 旧_ = nullptr;
  uint32_t* 位_ = nullptr;
};

TEST_F(GDI绘制, 各带按色铺满) {
  绘制窗口(应用.绘制(), 应用.区, 应用.测量器, 资源, dc_);
  EXPECT_EQ(像素(900, 5), RGB字(0x1E1E1E));              // quote bar
  EXPECT_EQ(像素(900, 21), RGB字(0x252525));             // its bottom row
  EXPECT_EQ(像素(900, 30), RGB字(0x222222));             // toolbar
  EXPECT_EQ(像素(10, 27), RGB字(0x784F26));              // the active 全部 button
  EXPECT_EQ(像素(100, 27), RGB字(0x303030));             // another button
  EXPECT_EQ(像素(900, 51), RGB字(0x784F26));             // accent line
  EXPECT_EQ(像素(900, 55), RGB字(0x1B1B1B));             // gap
  EXPECT_EQ(像素(900, 250), RGB字(0x1B1B1B));            // log area
  EXPECT_TRUE(有近色(8, 58, 400, 79, RGB字(0x8A8A8A)));  // the waiting hint
}

TEST_F(GDI绘制, 日志行用段色画并且选区垫在下面) {
  压行("MMMMMMMM", 0x0000FF, 120);
  压行("WWWWWWWW", 0x00FF00, 120);
  应用.选区.锚 = {行序{1}, 0, 0};
  应用.选区.光标 = {行序{1}, 0, 8};
  应用.选区.激活 = true;
  绘制窗口(应用.绘制(), 应用.区, 应用.测量器, 资源, dc_);
  EXPECT_TRUE(有近色(8, 58, 128, 79, 0xFF0000));
  EXPECT_TRUE(有近色(8, 79, 128, 100, 0x00FF00));
  EXPECT_EQ(像素(10, 79 + 20), RGB字(0x784F26));  // highlight below the glyphs
  EXPECT_EQ(像素(130, 79 + 20), RGB字(0x1B1B1B));
}

TEST_F(GDI绘制, 客户区为空时不画) {
  应用.区.高.store(0);
  绘制窗口(应用.绘制(), 应用.区, 应用.测量器, 资源, dc_);
  EXPECT_EQ(像素(5, 5), 标记);
  应用.区.高.store(高);
  应用.区.宽.store(-1);
  绘制窗口(应用.绘制(), 应用.区, 应用.测量器, 资源, dc_);
  EXPECT_EQ(像素(5, 5), 标记);
}

TEST_F(GDI绘制, 每次绘制都释放离屏缓冲) {
  // More paints than a process may hold GDI objects (10,000 on Windows, 65,536
  // under Wine) if each left its context and bitmap behind: the last paint
  // could then make no buffer of its own.
  应用.区.宽.store(1);
  应用.区.高.store(1);
  for (int i = 0; i < 33000; ++i) 绘制窗口(应用.绘制(), 应用.区, 应用.测量器, 资源, dc_);
  应用.区.宽.store(宽);
  应用.区.高.store(高);
  绘制窗口(应用.绘制(), 应用.区, 应用.测量器, 资源, dc_);
  EXPECT_EQ(像素(900, 5), RGB字(0x1E1E1E));
}

}  // namespace
}  // namespace judgelog
