// The GDI measurer's one-call prefix widths against one
// GetTextExtentPoint32W per prefix, on mixed Chinese and ASCII text in the UI
// font, and its lock under measuring from two threads at once.
#include "ui/paint/gdi_text_measurer_win.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "common/text.h"
#include "ui/layout/layout.h"

namespace judgelog {
namespace {

class 测量上下文 : public ::testing::Test {
 protected:
  void SetUp() override {
    dc_ = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc_, nullptr);
    字体_ = CreateFontW(-14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Microsoft YaHei UI");
    ASSERT_NE(字体_, nullptr);
    旧_ = SelectObject(dc_, 字体_);
  }
  void TearDown() override {
    if (dc_ != nullptr) {
      SelectObject(dc_, 旧_);
      DeleteDC(dc_);
    }
    if (字体_ != nullptr) DeleteObject(字体_);
  }

  // One GetTextExtentPoint32W per prefix, each with a fresh size record.
  std::vector<int32_t> 逐前缀(const std::u16string& s) {
    std::vector<int32_t> w(s.size() + 1, 0);
    for (size_t i = 1; i <= s.size(); ++i) {
      SIZE sz{};
      GetTextExtentPoint32W(dc_, reinterpret_cast<LPCWSTR>(s.data()), static_cast<int>(i), &sz);
      w[i] = sz.cx;
    }
    return w;
  }

  HDC dc_ = nullptr;
  HFONT 字体_ = nullptr;
  HGDIOBJ 旧_ = nullptr;
};

const char* const 样本[] = {
    "[开仓 BTCUSDT] 币安 买一 65012.50 MT5 卖一 65020.10",
    " 价差 +7.60 ≥ 阈值 6.50，样本 48/50 满足开仓条件，下单成功 order=88127341 account=hedge-01 latency=3.2ms",
    "iiiWWW 开仓 mmm,.;:'\"llll 平仓已成交 AVAWAV",
    "x",
    "全角：（）【】「」——……",
};

TEST_F(测量上下文, 一次调用的前缀宽等于逐前缀测量) {
  GDI文本测量器 m(dc_);
  ASSERT_TRUE(m.可用());
  for (const char* t : 样本) {
    const std::u16string s = 转宽(t);
    std::vector<int32_t> 一次(s.size() + 1, -1);
    m.测前缀宽(s.data(), s.size(), 一次.data());
    const std::vector<int32_t> 逐个 = 逐前缀(s);
    EXPECT_EQ(一次, 逐个) << t;
    EXPECT_EQ(m.测宽(s.data(), s.size()), 逐个.back()) << t;
    EXPECT_GT(逐个.back(), 0) << t;
  }
}

TEST_F(测量上下文, 中文字比拉丁字宽) {
  GDI文本测量器 m(dc_);
  const std::u16string s = 转宽("i开");
  int32_t w[3];
  m.测前缀宽(s.data(), s.size(), w);
  EXPECT_GT(w[2] - w[1], w[1] - w[0]);
}

TEST_F(测量上下文, 最宽的时间文字在时间列里且留有间隔) {
  // Each digit place holds the UI font's widest digit.
  std::u16string 最宽位 = u"0";
  for (char16_t d = u'1'; d <= u'9'; ++d)
    if (逐前缀(std::u16string(1, d)).back() > 逐前缀(最宽位).back()) 最宽位 = std::u16string(1, d);
  std::u16string 文;
  for (const char c : std::string("dd:dd:dd.ddd"))
    文 += c == 'd' ? 最宽位 : std::u16string(1, static_cast<char16_t>(c));
  const int32_t 宽 = 逐前缀(文).back();
  EXPECT_GT(宽, 0);
  EXPECT_LE(宽 + 4, 布局{}.时间列宽) << "the time column is too narrow for the font";
}

TEST_F(测量上下文, 两个线程同时测量结果不变) {
  GDI文本测量器 m(dc_);
  const std::u16string s = 转宽(样本[1]);
  const std::vector<int32_t> 期望 = 逐前缀(s);
  auto 测 = [&](int 次, bool* 全对) {
    std::vector<int32_t> w(s.size() + 1);
    for (int i = 0; i < 次; ++i) {
      m.测前缀宽(s.data(), s.size(), w.data());
      if (w != 期望 || m.测宽(s.data(), 5) != 期望[5]) *全对 = false;
    }
  };
  bool a = true, b = true;
  std::thread t1(测, 300, &a), t2(测, 300, &b);
  t1.join();
  t2.join();
  EXPECT_TRUE(a);
  EXPECT_TRUE(b);
}

TEST(GDI测量器, 没有上下文时宽为零) {
  GDI文本测量器 m(nullptr);
  EXPECT_FALSE(m.可用());
  const std::u16string s = u"ab";
  int32_t w[3] = {9, 9, 9};
  m.测前缀宽(s.data(), 2, w);
  EXPECT_EQ(w[0], 0);
  EXPECT_EQ(w[1], 0);
  EXPECT_EQ(w[2], 0);
  EXPECT_EQ(m.测宽(s.data(), 2), 0);
}

}  // namespace
}  // namespace judgelog
