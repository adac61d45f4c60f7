// Painting on the running viewer: the bands, the log rows, the toolbar's
// buttons after real clicks, the hints and the class icon, read back from the
// screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/icon_readback_win.h"
#include "support/pixel_checks_win.h"
#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

constexpr uint32_t 提示 = RGB字(0x8A8A8A);
constexpr uint32_t 暂停说明 = RGB字(0x24BFFB);

constexpr uint32_t 红 = 0xFF3030;  // "#FF3030" in a line message
constexpr uint32_t 绿 = 0x30FF30;  // "#30FF30"

// The rows band of log row k.
constexpr int 行顶(int k) { return 58 + 21 * k; }

std::string 行消息(const std::string& 文, const std::string& 色) {
  return R"({"类型":"行","任务id":"","片段":[{"文":")" + 文 + R"(","色":")" + 色 + R"("}]})";
}

// The viewer's class icon as the system renders it, 32 × 32 words 0x00RRGGBB
// from the top row down. On Windows the class icon is drawn with DrawIconEx.
// Wine keeps a class's icon out of other processes' reach, but its X11 driver
// renders the class icon into the X window's _NET_WM_ICON property, which a
// native xprop reads back.
bool 读类图标(HWND 窗口, std::vector<uint32_t>& 像素, std::string& 来源) {
  if (auto 图标 = reinterpret_cast<HICON>(GetClassLongPtrW(窗口, GCLP_HICON))) {
    来源 = "DrawIconEx of the class icon";
    EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(窗口, GCLP_HICONSM)), 图标);
    return test::画出图标(图标, 像素);
  }
  const auto X窗口 = reinterpret_cast<uintptr_t>(GetPropW(窗口, L"__wine_x11_whole_window"));
  if (X窗口 == 0 || GetFileAttributesW(L"Z:\\usr\\bin\\xprop") == INVALID_FILE_ATTRIBUTES) {
    来源 = "no way to read the class icon";
    return false;
  }
  来源 = "_NET_WM_ICON of the X window";
  const std::string 输出 = std::string(JUDGELOG_BINARY_DIR) + "/paint_e2e_icon.txt";
  std::wstring 输出W = L"Z:" + 宽(输出);
  for (auto& c : 输出W)
    if (c == L'/') c = L'\\';
  DeleteFileW(输出W.c_str());
  // A native program started from Wine gets no usable standard handles: the
  // shell writes the property to a file, renamed into place when complete.
  char 命令[512];
  std::snprintf(命令, sizeof 命令,
                "xprop -id 0x%llx -notype -f _NET_WM_ICON 32c ' = $0+' _NET_WM_ICON > %s.part && mv %s.part %s",
                static_cast<unsigned long long>(X窗口), 输出.c_str(), 输出.c_str(), 输出.c_str());
  std::wstring 命令行 = L"Z:\\bin\\sh -c \"" + 宽(命令) + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, 命令行.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  std::string 文;
  for (int i = 0; i < 100 && 文.empty(); ++i) {
    等待(50);
    if (FILE* f = _wfopen(输出W.c_str(), L"rb")) {
      char 缓[4096];
      size_t n;
      while ((n = fread(缓, 1, sizeof 缓, f)) > 0) 文.append(缓, n);
      fclose(f);
    }
  }
  DeleteFileW(输出W.c_str());
  // "_NET_WM_ICON = 32, 32, ARGB, ARGB, ..."
  const size_t 等号 = 文.find('=');
  if (等号 == std::string::npos) return false;
  std::vector<unsigned long long> 数;
  const char* p = 文.c_str() + 等号 + 1;
  char* 尾 = nullptr;
  for (unsigned long long v = std::strtoull(p, &尾, 0); 尾 != p; v = std::strtoull(p, &尾, 0)) {
    数.push_back(v);
    p = 尾;
    while (*p == ',' || *p == ' ') ++p;
  }
  if (数.size() < 2 + 32 * 32 || 数[0] != 32 || 数[1] != 32) return false;
  for (size_t i = 0; i < 32 * 32; ++i) 像素.push_back(static_cast<uint32_t>(数[2 + i] & 0xFFFFFF));
  return true;
}

class 绘制端到端 : public 查看器测试 {
 protected:
  // Captures until the check holds, up to the time limit; the last capture stays in 图.
  bool 等到(const std::function<bool(const 截图&)>& 条件, int 毫秒 = 3000) {
    return e2e::等到(查看->窗口(), 图, 条件, 毫秒);
  }
  void 写(const std::string& json) { ASSERT_TRUE(客户->写行(json)); }
  void 点(int x, int y) { 左键单击(查看->窗口(), POINT{x, y}); }

  截图 图;
};

TEST_F(绘制端到端, 空日志显示等待提示) {
  EXPECT_TRUE(等到([](const 截图& g) { return 有近色(g, 8, 行顶(0), 400, 行顶(1), 提示, 8); }));
}

TEST_F(绘制端到端, 各带按各自颜色铺满) {
  写(行消息("MMMMMMMM", "#FF3030"));
  ASSERT_TRUE(等到([](const 截图& g) { return 有近色(g, 8, 行顶(0), 300, 行顶(1), 红); }));
  const int 右 = 图.宽 - 1;
  EXPECT_TRUE(全是(图, 右 - 200, 0, 右, 21, 行情条)) << "quote bar";
  EXPECT_TRUE(全是(图, 0, 21, 图.宽, 22, 行情条底线)) << "quote bar bottom row";
  EXPECT_TRUE(全是(图, 0, 22, 8, 51, 工具栏)) << "toolbar left of the buttons";
  EXPECT_TRUE(全是(图, 700, 22, 图.宽, 51, 工具栏)) << "toolbar right of the pause button";
  EXPECT_TRUE(全是(图, 88, 26, 94, 48, 工具栏)) << "gap between buttons";
  EXPECT_EQ(图.at(10, 27), 强调) << "the active 全部 button";
  EXPECT_EQ(图.at(96, 27), 按钮) << "the 开仓 button";
  EXPECT_EQ(图.at(612, 27), 按钮) << "the pause button";
  EXPECT_TRUE(全是(图, 0, 51, 图.宽, 52, 强调)) << "accent line";
  EXPECT_TRUE(全是(图, 0, 52, 图.宽, 58, 背景)) << "gap under the toolbar";
  EXPECT_TRUE(全是(图, 0, 行顶(1), 图.宽, 图.高, 背景)) << "below the only row";
  EXPECT_TRUE(全是(图, 0, 行顶(0), 8, 行顶(1), 背景)) << "left margin of the row";
}

TEST_F(绘制端到端, 日志行按段色画在各自行上) {
  写(行消息("MMMMMMMM", "#FF3030"));
  写(行消息("WWWWWWWW", "#30FF30"));
  ASSERT_TRUE(等到([](const 截图& g) { return 有近色(g, 8, 行顶(1), 300, 行顶(2), 绿); }));
  EXPECT_TRUE(有近色(图, 8, 行顶(0), 300, 行顶(1), 红));
  EXPECT_FALSE(有近色(图, 0, 行顶(0), 图.宽, 行顶(1), 绿)) << "row 0 holds only the first line";
  EXPECT_FALSE(有近色(图, 0, 行顶(1), 图.宽, 行顶(2), 红)) << "row 1 holds only the second line";
  EXPECT_FALSE(有近色(图, 8, 行顶(0), 300, 行顶(1), 提示, 8)) << "no hint once lines arrived";
}

TEST_F(绘制端到端, 点暂停钮后显示继续与状态再点恢复) {
  写(行消息("MMMMMMMM", "#FF3030"));
  ASSERT_TRUE(等到([](const 截图& g) { return 有近色(g, 8, 行顶(0), 300, 行顶(1), 红); }));
  点(650, 37);
  EXPECT_TRUE(等到([](const 截图& g) { return g.at(612, 27) == 强调 && 有近色(g, 696, 29, 900, 48, 暂停说明); }))
      << "pause button in the accent colour and the paused status beside it";
  // Lines that arrive while paused are not shown.
  写(行消息("WWWWWWWW", "#30FF30"));
  等待(400);
  图 = 截取客户区(查看->窗口());
  EXPECT_FALSE(有近色(图, 0, 行顶(1), 图.宽, 行顶(2), 绿));
  点(650, 37);
  EXPECT_TRUE(等到([](const 截图& g) { return g.at(612, 27) == 按钮 && 全是(g, 700, 22, g.宽, 51, 工具栏); }))
      << "resumed: plain pause button, no status";
}

TEST_F(绘制端到端, 点筛选按钮只显示该类) {
  写(行消息("[开仓 BTCUSDT] 下单", "#FF3030"));
  写(行消息("[平仓 BTCUSDT] 对冲", "#30FF30"));
  ASSERT_TRUE(等到([](const 截图& g) { return 有近色(g, 8, 行顶(1), 300, 行顶(2), 绿); }));
  点(94 + 40, 37);  // 开仓
  EXPECT_TRUE(等到([](const 截图& g) {
    return g.at(96, 27) == 强调 && g.at(10, 27) == 按钮 && 有近色(g, 8, 行顶(0), 300, 行顶(1), 红) &&
           全是(g, 0, 行顶(1), g.宽, 行顶(2), 背景);
  })) << "the 开仓 button active, only the opening line shown";
  点(180 + 40, 37);  // 平仓
  EXPECT_TRUE(等到([](const 截图& g) {
    return g.at(182, 27) == 强调 && g.at(96, 27) == 按钮 && 有近色(g, 8, 行顶(0), 300, 行顶(1), 绿) &&
           !有近色(g, 0, 行顶(0), g.宽, 行顶(2), 红);
  })) << "only the closing line shown";
  点(266 + 40, 37);  // ERR: no line of that category
  EXPECT_TRUE(等到([](const 截图& g) {
    return g.at(268, 27) == 强调 && 有近色(g, 8, 行顶(0), 400, 行顶(1), 提示, 8) &&
           !有近色(g, 0, 行顶(0), g.宽, 行顶(2), 绿);
  })) << "the filter hint";
  点(8 + 40, 37);  // 全部
  EXPECT_TRUE(等到([](const 截图& g) {
    return g.at(10, 27) == 强调 && 有近色(g, 8, 行顶(0), 300, 行顶(1), 红) && 有近色(g, 8, 行顶(1), 300, 行顶(2), 绿);
  })) << "both lines again";
}

TEST_F(绘制端到端, 类图标画出来是正脸耳朵在上) {
  std::vector<uint32_t> 像素;
  std::string 来源;
  ASSERT_TRUE(读类图标(查看->窗口(), 像素, 来源));
  ASSERT_EQ(像素.size(), 32u * 32u) << 来源;
  auto 点 = [&](int x, int y) { return 像素[static_cast<size_t>(y * 32 + x)] & 0xFFFFFF; };
  EXPECT_EQ(点(8, 3), 0xEFF3F7u) << 来源 << ": left ear near the top";
  EXPECT_EQ(点(24, 3), 0xEFF3F7u) << 来源 << ": right ear near the top";
  EXPECT_EQ(点(0, 0), 0x8C4E2Fu) << 来源 << ": the lighter brown at the top";
  EXPECT_EQ(点(31, 31), 0x3F2316u) << 来源 << ": the darker brown at the bottom";
  EXPECT_EQ(点(16, 24), 0x4A3C7Au) << 来源 << ": the mouth below the eyes";
}

}  // namespace
}  // namespace judgelog::e2e
