// The measurer's cached widths against GetTextExtentExPointW in the viewer's
// own font: random mixed lines (CJK, ASCII, full-width punctuation, symbols,
// emoji and text the cache must refuse) and every piece of the sample
// sessions and benchmark inputs. Not one width may differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/text.h"
#include "log/inbound_message.h"
#include "ui/paint/advance_width_cache.h"
#include "ui/paint/drawing_resources_win.h"
#include "ui/paint/gdi_text_measurer_win.h"

namespace judgelog {
namespace {

class 缓存对照 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static 绘图资源 资源;
    static const bool 成 = 初始化绘图(资源, 96);  // the font at 100 % scaling
    dc_ = 成 ? 资源.测量 : nullptr;
  }
  void SetUp() override { ASSERT_NE(dc_, nullptr) << "no measuring context in the viewer's font"; }

  // What GDI itself says, on a context of its own: prefix widths and the whole.
  static std::vector<int32_t> GDI前缀(const std::u16string& s) {
    std::vector<int32_t> w(s.size() + 1, 0);
    if (s.empty()) return w;
    SIZE sz{};
    GetTextExtentExPointW(dc_, reinterpret_cast<LPCWSTR>(s.data()), static_cast<int>(s.size()), 0, nullptr,
                          reinterpret_cast<INT*>(w.data() + 1), &sz);
    return w;
  }
  static int32_t GDI宽(const std::u16string& s) {
    SIZE sz{};
    GetTextExtentPoint32W(dc_, reinterpret_cast<LPCWSTR>(s.data()), static_cast<int>(s.size()), &sz);
    return sz.cx;
  }

  struct 计 {
    int 串 = 0, 经缓存 = 0, 不同 = 0;
  };
  // Measures twice (filling the cache, then from it) and compares both.
  static void 对照(GDI文本测量器& m, const std::u16string& s, 计& c) {
    const std::vector<int32_t> 期望 = GDI前缀(s);
    const int32_t 期望宽 = GDI宽(s);
    bool 全可叠加 = true;
    for (char16_t u : s) 全可叠加 = 全可叠加 && 字宽缓存::可叠加(u);
    ++c.串;
    if (全可叠加) ++c.经缓存;
    for (int 次 = 0; 次 < 2; ++次) {
      std::vector<int32_t> 得(s.size() + 1, -1);
      m.测前缀宽(s.data(), s.size(), 得.data());
      const int32_t 得宽 = m.测宽(s.data(), s.size());
      if (得 == 期望 && 得宽 == 期望宽) continue;
      if (++c.不同 <= 5) {
        std::string 位;
        for (size_t i = 0; i < 得.size(); ++i)
          if (得[i] != 期望[i]) {
            位 = "first at " + std::to_string(i) + ": " + std::to_string(得[i]) + " vs " + std::to_string(期望[i]);
            break;
          }
        ADD_FAILURE() << 转窄(s) << " — " << 位 << "; width " << 得宽 << " vs " << 期望宽;
      }
    }
  }

  static HDC dc_;
};
HDC 缓存对照::dc_ = nullptr;

// Mixed lines as a log has them; about one in three may also hold emoji and
// text the cache refuses.
std::u16string 随机行(std::mt19937& g) {
  static const std::u16string 全角 = u"，。：；！？（）【】「」『』、《》“”‘’——……～＃％＆＊＋－／＝＠";
  static const std::u16string 符号 = u"≥≤±×÷→←↑↓★☆●○■□◆◇✓✔✗☀☂♠♣♥♦€£¥°‰§¶†‡•√∞≈≠";
  static const char32_t 表情[] = {0x1F600, 0x1F680, 0x1F4C8, 0x1F525, 0x1F44D, 0x1F4B0, 0x1F6A8, 0x1F7E2};
  static const std::u16string 拒绝 = u"\u0301\u0627\u05D0\u0E01\t\u200D\uFE0F\u0915\u093F";
  auto 取 = [&g](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(g); };
  const size_t 长 = 1 + 取(80);
  const size_t 类数 = 取(3) == 0 ? 100 : 90;
  std::u16string s;
  while (s.size() < 长) {
    const size_t 类 = 取(类数);
    if (类 < 35) {
      s += static_cast<char16_t>(0x20 + 取(95));
    } else if (类 < 65) {
      s += static_cast<char16_t>(0x4E00 + 取(0x9FA5 - 0x4E00 + 1));
    } else if (类 < 78) {
      s += 全角[取(全角.size())];
    } else if (类 < 90) {
      s += 符号[取(符号.size())];
    } else if (类 < 96) {
      const char32_t c = 表情[取(std::size(表情))];
      s += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      s += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      s += 拒绝[取(拒绝.size())];
    }
  }
  return s;
}

TEST_F(缓存对照, 一万条随机混合行与GDI逐宽相同) {
  GDI文本测量器 m(dc_);
  std::mt19937 g(20261217);
  计 c;
  for (int i = 0; i < 10000; ++i) 对照(m, 随机行(g), c);
  EXPECT_EQ(c.不同, 0) << "of " << c.串 << " lines";
  // The comparison must have exercised the cache, not only the fallback.
  EXPECT_GT(c.经缓存, 5000) << "of " << c.串;
  EXPECT_LT(c.经缓存, c.串);
}

TEST_F(缓存对照, 样本会话和基准输入的每个片段与GDI逐宽相同) {
  GDI文本测量器 m(dc_);
  计 c;
  const std::filesystem::path 根 = JUDGELOG_SOURCE_DIR;
  for (const auto& 文件 : {根 / "tools/samples/session.jsonl", 根 / "tools/samples/hello.jsonl",
                           根 / "bench/reference-line.json", 根 / "bench/one-segment-line.json"}) {
    std::ifstream f(文件, std::ios::binary);
    ASSERT_TRUE(f) << 文件.string();
    std::string 行;
    while (std::getline(f, 行)) {
      入站消息 消息;
      if (!解码消息(行, 消息)) continue;
      for (const 入站片段& p : 消息.PianDuan) 对照(m, 转宽(p.Wen), c);
    }
  }
  EXPECT_EQ(c.不同, 0) << "of " << c.串 << " pieces";
  EXPECT_GT(c.经缓存, 50);
}

// Widths learnt under one font are never summed for another: after a font
// change the measurer agrees with GDI in the new font (the DC is not asked
// which font it holds on every call).
TEST(缓存换字体, 换字体后与新字体下的GDI逐宽相同) {
  绘图资源 资源;
  ASSERT_TRUE(初始化绘图(资源, 96));
  ASSERT_NE(资源.测量, nullptr);
  GDI文本测量器 m(资源.测量);
  const std::u16string s = u"[开仓 BTCUSDT] 价差 +7.60 样本 48/50";
  std::vector<int32_t> 前(s.size() + 1, -1);
  m.测前缀宽(s.data(), s.size(), 前.data());  // fills the cache in the 96-DPI font
  HFONT 大 = 造界面字体(192);
  ASSERT_NE(大, nullptr);
  m.换字体(大);
  std::vector<int32_t> 后(s.size() + 1, -1);
  m.测前缀宽(s.data(), s.size(), 后.data());
  std::vector<int32_t> 期望(s.size() + 1, 0);
  SIZE sz{};
  GetTextExtentExPointW(资源.测量, reinterpret_cast<LPCWSTR>(s.data()), static_cast<int>(s.size()), 0, nullptr,
                        reinterpret_cast<INT*>(期望.data() + 1), &sz);
  EXPECT_EQ(后, 期望);
  EXPECT_EQ(m.测宽(s.data(), s.size()), sz.cx);
  EXPECT_GT(后.back(), 前.back() * 3 / 2) << "measured in the larger font";
  SelectObject(资源.测量, 资源.字体);
  DeleteObject(大);
}

}  // namespace
}  // namespace judgelog
