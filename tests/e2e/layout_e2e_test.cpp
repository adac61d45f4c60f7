// What the trader sees of the toolbar and the find field on the running
// viewer, with real input: a button that is not drawn does not react, the
// find count is never under the field, the field is dark and says what it is
// for; and odd DPIs from the system do not sink the viewer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "support/pixel_checks_win.h"
#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

constexpr uint32_t 红 = 0xFF3030;      // "#FF3030" in a line message
constexpr uint32_t 计数色 = 0xC8C8C8;  // the find count's grey
constexpr int 按钮顶 = 26, 按钮底 = 48;

std::string 行消息(const std::string& 文, const std::string& 色 = "#C8C8C8") {
  return R"({"类型":"行","任务id":"","片段":[{"文":")" + 文 + R"(","色":")" + 色 + R"("}]})";
}

HWND 查找框(HWND 窗口) { return FindWindowExW(窗口, nullptr, L"Edit", nullptr); }

// The child's box in the parent's client coordinates.
RECT 客户区中的框(HWND 父, HWND 子) {
  RECT 框{};
  GetWindowRect(子, &框);
  MapWindowPoints(HWND_DESKTOP, 父, reinterpret_cast<POINT*>(&框), 2);
  return 框;
}

class 布局端到端 : public 查看器测试 {
 protected:
  void SetUp() override {
    查看器测试::SetUp();
    窗口 = 查看->窗口();
  }
  void 写(const std::string& json) { ASSERT_TRUE(客户->写行(json)); }
  // Sizes the window so that its client area is this wide.
  void 设客户宽(int 宽) {
    RECT 框{}, 区{};
    ASSERT_TRUE(GetWindowRect(窗口, &框));
    ASSERT_TRUE(GetClientRect(窗口, &区));
    const int 框宽 = 框.right - 框.left - 区.right + 宽;
    ASSERT_TRUE(SetWindowPos(窗口, nullptr, 0, 0, 框宽, 框.bottom - 框.top, SWP_NOMOVE | SWP_NOZORDER));
    ASSERT_TRUE(等到([&] {
      RECT r{};
      GetClientRect(窗口, &r);
      return r.right == 宽;
    }));
  }
  bool 图等到(const std::function<bool(const 截图&)>& 条件) { return e2e::等到(窗口, 图, 条件); }

  HWND 窗口 = nullptr;
  截图 图;
};

// At client width 643 the pause button (610 .. 690) is not drawn; a click on
// its empty band must not pause the log and throw the next lines away.
TEST_F(布局端到端, 不画的暂停钮被点也不暂停) {
  设客户宽(643);
  ASSERT_TRUE(图等到([](const 截图& g) { return 全是(g, 605, 按钮顶, 643, 按钮底, 工具栏); }))
      << "nothing is drawn where the pause button would be";
  左键单击(窗口, {640, 37});
  等待(200);
  写(行消息("AFTER-THE-CLICK", "#FF3030"));
  EXPECT_TRUE(图等到([](const 截图& g) { return 有近色(g, 8, 58, 400, 79, 红); }))
      << "the line after the click was thrown away";
}

// At 96 DPI a count of three digits and more stands whole left of the field.
TEST_F(布局端到端, 三位数的计数不在查找框下) {
  std::string 批;
  for (int i = 0; i < 150; ++i) 批 += 行消息("N" + std::to_string(1000 + i)) + "\n";
  ASSERT_TRUE(客户->写(批));
  等待(300);
  按键('F', true);
  ASSERT_TRUE(等到([&] { return 查找框(窗口) != nullptr && IsWindowVisible(查找框(窗口)); }));
  打字(L"N1");
  按键(VK_RETURN);
  const RECT 框 = 客户区中的框(窗口, 查找框(窗口));
  // The count's ink: grey pixels on the toolbar row right of the pause button
  // (696 on) and left of the field.
  int 左 = -1, 右 = -1;
  ASSERT_TRUE(图等到([&](const 截图& g) {
    左 = 右 = -1;
    for (int x = 696; x < 框.left && x < g.宽; ++x)
      if (有近色(g, x, 按钮顶, x + 1, 按钮底, 计数色, 60)) {
        if (左 < 0) 左 = x;
        右 = x;
      }
    return 左 >= 0;
  })) << "a count is shown";
  // The same text in the same font, measured here.
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT 字体 = CreateFontW(-14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, 0, L"Microsoft YaHei UI");
  HGDIOBJ 旧 = SelectObject(dc, 字体);
  SIZE 尺{};
  const std::wstring 计数 = L"第 150 / 150 处";
  GetTextExtentPoint32W(dc, 计数.c_str(), static_cast<int>(计数.size()), &尺);
  SelectObject(dc, 旧);
  DeleteObject(字体);
  DeleteDC(dc);
  EXPECT_GE(右 - 左 + 1, 尺.cx - 6) << "ink " << 左 << ".." << 右 << " of a " << 尺.cx
                                    << "-pixel count; the field starts at " << 框.left;
  EXPECT_LT(右, 框.left);
}

// The field is dark like the toolbar's buttons and, while empty, shows "查找"
// in its box.
TEST_F(布局端到端, 查找框是深色并有提示字) {
  按键('F', true);
  ASSERT_TRUE(等到([&] { return 查找框(窗口) != nullptr && IsWindowVisible(查找框(窗口)); }));
  const RECT 框 = 客户区中的框(窗口, 查找框(窗口));
  ASSERT_TRUE(图等到([&](const 截图& g) {
    // Inside the border: the button colour, and the grey ink of the cue.
    return g.at(框.right - 4, (框.top + 框.bottom) / 2) == 按钮 &&
           有近色(g, 框.left + 2, 框.top + 2, 框.right - 2, 框.bottom - 2, 0x808080, 72);
  })) << "field at "
      << 框.left << "," << 框.top << " .. " << 框.right << "," << 框.bottom;
}

// WM_DPICHANGED with DPIs no display has: the viewer keeps taking lines,
// keeps its memory and keeps answering.
TEST_F(布局端到端, 离奇的DPI不伤查看器) {
  const size_t 起始 = 查看->内存().私有;
  for (const UINT dpi : {1u, 2u, 65535u}) {
    SCOPED_TRACE("DPI " + std::to_string(dpi));
    DWORD_PTR 结果 = 0;
    ASSERT_TRUE(SendMessageTimeoutW(窗口, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0, SMTO_ABORTIFHUNG, 2000, &结果));
    for (int i = 0; i < 30; ++i) 写(行消息("line " + std::to_string(i), "#FF3030"));
    等待(200);
    ASSERT_EQ(查看->等待退出(0), -1) << "the viewer ended";
    const auto 始 = std::chrono::steady_clock::now();
    ASSERT_TRUE(SendMessageTimeoutW(窗口, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 500, &结果)) << "not answering";
    EXPECT_LT(std::chrono::steady_clock::now() - 始, std::chrono::milliseconds(500));
    EXPECT_LT(查看->内存().私有, 起始 + 64u * 1024 * 1024) << "private bytes grew past 64 MiB";
  }
  写(行消息("LAST", "#FF3030"));
  EXPECT_TRUE(图等到([](const 截图& g) { return 有近色(g, 0, 0, g.宽, g.高, 红); })) << "lines still shown";
}

}  // namespace
}  // namespace judgelog::e2e
