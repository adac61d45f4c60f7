// The quote bar says what is wrong with the quotes: a refused password, a
// cache that went away, a refresh the trader paused. The notes are found on
// screen by the shape of their glyphs, drawn here with the viewer's own font.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/pixel_checks_win.h"
#include "support/resp_script_server.h"
#include "support/top_down_dib_win.h"
#include "support/viewer_fixture_win.h"
#include "ui/paint/drawing_resources_win.h"

namespace judgelog::e2e {
namespace {

using test::假缓存;
using test::脚本服务器;

constexpr uint32_t 条底 = RGB字(0x1E1E1E);
constexpr uint32_t 买色 = RGB字(0x80DE4A), 卖色 = RGB字(0x7171F8);
constexpr int 条高 = 21;

std::string 环境(const char* 名) {
  const char* v = std::getenv(名);
  return v ? v : "";
}

int 差(uint32_t a, uint32_t b) {
  int m = 0;
  for (int s = 0; s < 24; s += 8) m = std::max(m, std::abs(int(a >> s & 0xFF) - int(b >> s & 0xFF)));
  return m;
}

// Ink: a pixel clearly off the bar's background.
bool 墨(uint32_t p) { return 差(p, 条底) > 48; }

// The text's ink drawn as the viewer draws it: the UI font at 96 DPI, on the
// bar's background.
struct 字样 {
  int 宽 = 0, 高 = 0;
  std::vector<uint8_t> 墨;
  int 墨数 = 0;
};

字样 画字样(const std::wstring& 文) {
  字样 样;
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT 字体 = 造界面字体(96);
  HGDIOBJ 旧字 = SelectObject(dc, 字体);
  SIZE 尺{};
  GetTextExtentPoint32W(dc, 文.c_str(), static_cast<int>(文.size()), &尺);
  BITMAPINFO 信息 = test::顶行在前DIB(尺.cx, 尺.cy);
  uint32_t* 位 = nullptr;
  HBITMAP 图 = CreateDIBSection(dc, &信息, DIB_RGB_COLORS, reinterpret_cast<void**>(&位), nullptr, 0);
  if (图 != nullptr && 位 != nullptr) {
    HGDIOBJ 旧图 = SelectObject(dc, 图);
    for (int i = 0; i < 尺.cx * 尺.cy; ++i) 位[i] = 条底;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0x8A8A8A);
    TextOutW(dc, 0, 0, 文.c_str(), static_cast<int>(文.size()));
    GdiFlush();
    样.宽 = 尺.cx;
    样.高 = 尺.cy;
    样.墨.resize(static_cast<size_t>(尺.cx) * 尺.cy);
    for (int i = 0; i < 尺.cx * 尺.cy; ++i) {
      样.墨[i] = 墨(位[i]);
      样.墨数 += 样.墨[i];
    }
    SelectObject(dc, 旧图);
    DeleteObject(图);
  }
  SelectObject(dc, 旧字);
  DeleteObject(字体);
  DeleteDC(dc);
  return 样;
}

// The text somewhere along the quote bar: its ink and the capture's agree but
// for a few anti-aliased pixels.
bool 条上有字(const 截图& 图, const 字样& 样) {
  if (样.墨数 == 0 || 图.宽 < 样.宽) return false;
  const int 容许 = 样.墨数 / 30;
  for (int 上 = 0; 上 + 样.高 <= 条高 + 1 && 上 + 样.高 <= 图.高; ++上) {
    for (int 左 = 0; 左 + 样.宽 <= 图.宽; ++左) {
      int 错 = 0;
      for (int y = 0; y < 样.高 && 错 <= 容许; ++y)
        for (int x = 0; x < 样.宽 && 错 <= 容许; ++x)
          错 += 样.墨[static_cast<size_t>(y) * 样.宽 + x] != 墨(图.at(左 + x, 上 + y));
      if (错 <= 容许) return true;
    }
  }
  return false;
}

int 条上色数(const 截图& 图, uint32_t 色) {
  int n = 0;
  for (int y = 0; y < 条高 && y < 图.高; ++y)
    for (int x = 0; x < 图.宽; ++x) n += 差(图.at(x, y), 色) <= 24;
  return n;
}

class 行情状态端到端 : public 查看器测试 {
 protected:
  void 指向缓存(const std::string& 地址, const std::string& 密码) {
    ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":"Q","标题":"Zelvane","品种":"BTCUSDT","缓存地址":")" + 地址 +
                           R"(","缓存密码":")" + 密码 + R"("})"));
  }
  // Captures until the bar shows the text (and the extra check holds), up to the limit.
  bool 等到条上(
      const std::wstring& 文, int 毫秒, const std::function<bool()>& 另 = [] { return true; }) {
    const 字样 样 = 画字样(文);
    EXPECT_GT(样.墨数, 50) << "the text drew no ink";
    return 等到(
        [&] {
          图 = 截取客户区(查看->窗口());
          return 图.宽 > 0 && 另() && 条上有字(图, 样);
        },
        毫秒);
  }
  bool 条上现有(const std::wstring& 文) { return 条上有字(图, 画字样(文)); }
  // A scripted cache with a quote on both legs, as the engine writes them.
  void 起假缓存() {
    缓存.放("Stravik:行情:币安:BTCUSDT", "string", R"({"品种":"BTCUSDT","买价":"65012.5","卖价":"65013.1"})");
    缓存.放("Stravik:行情:MT5:BTCUSDT", "string", R"({"品种":"BTCUSDT","买价":"65020.1","卖价":"65020.6"})");
    服务器 = std::make_unique<脚本服务器>([this](const std::vector<std::string>& c) { return 缓存.答(c); });
  }
  bool 等到有价(int 毫秒) {
    return 等到(
        [&] {
          图 = 截取客户区(查看->窗口());
          return 条上色数(图, 买色) > 20 && 条上色数(图, 卖色) > 20;
        },
        毫秒);
  }
  void 行情菜单选(int k) {
    右键单击(查看->窗口(), POINT{300, 10});
    ASSERT_TRUE(等到([] { return FindWindowW(L"#32768", nullptr) != nullptr; }, 2000)) << "no menu opened";
    for (int i = 0; i < k; ++i) 按键(VK_DOWN);
    按键(VK_RETURN);
    ASSERT_TRUE(等到([] { return FindWindowW(L"#32768", nullptr) == nullptr; }, 2000)) << "the menu stayed open";
  }

  截图 图;
  假缓存 缓存;
  std::unique_ptr<脚本服务器> 服务器;
};

TEST_F(行情状态端到端, 密码错时显示缓存拒绝密码) {
  const std::string 地址 = 环境("JUDGELOG_TEST_REDIS_AUTH");
  if (地址.empty()) GTEST_SKIP() << "JUDGELOG_TEST_REDIS_AUTH names the test cache with a password";
  指向缓存(地址, "wrongpw");
  EXPECT_TRUE(等到条上(L"行情：缓存拒绝密码", 5000)) << "the refused password is named";
  EXPECT_FALSE(条上现有(L"行情：缓存未连接")) << "a refused password is not an unreachable cache";
}

TEST_F(行情状态端到端, 缓存停了显示缓存未连接) {
  起假缓存();
  const std::string 地址 = 服务器->地址();
  指向缓存(地址, "x");
  ASSERT_TRUE(等到有价(5000)) << "the quotes never showed";
  服务器.reset();  // the cache stops: its port refuses connections
  EXPECT_TRUE(等到条上(L"行情：缓存未连接 " + 宽(地址), 5000)) << "the stopped cache is named with its address";
  EXPECT_EQ(条上色数(图, 买色), 0) << "no prices are shown from a stopped cache";
}

TEST_F(行情状态端到端, 从行情菜单暂停刷新时报价即刻变灰并显示已暂停) {
  起假缓存();
  指向缓存(服务器->地址(), "x");
  ASSERT_TRUE(等到有价(5000)) << "the quotes never showed";
  ASSERT_FALSE(条上现有(L"行情：已暂停刷新"));

  行情菜单选(6);  // 暂停刷新
  const auto 起 = std::chrono::steady_clock::now();
  EXPECT_TRUE(等到条上(L"行情：已暂停刷新", 1000, [&] { return 条上色数(图, 买色) == 0 && 条上色数(图, 卖色) == 0; }))
      << "paused: the prices turn grey at once and the note says why";
  std::printf(
      "grey with the pause note after %lld ms\n",
      static_cast<long long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - 起).count()));
  EXPECT_TRUE(条上现有(L"65012.50")) << "the prices are kept";
  EXPECT_TRUE(条上现有(L"秒前")) << "with their age";
  服务器->清记录();
  等待(300);
  EXPECT_EQ(服务器->命令记录().size(), 0u) << "paused, the cache sees nothing";

  行情菜单选(6);  // picked again: refreshing runs
  EXPECT_TRUE(等到有价(2000)) << "the colours come back";
  EXPECT_FALSE(条上现有(L"行情：已暂停刷新"));
}

}  // namespace
}  // namespace judgelog::e2e
