// Lines keep widths of the current measuring font across a font change (a
// DPI change): stored lines are measured again, and a line measured while
// the font changed is measured again before it is stored.
#include "log/remeasure.h"

#include <gtest/gtest.h>

#include "support/intake_fixture.h"

namespace judgelog::test {
namespace {

struct 换字体应用 {
  计数信使 信使;
  可换字体测量器 测量{7};
  应用上下文 应用{信使, &测量};
  换字体应用() { 应用.区.高.store(720); }
  void 送(const std::string& 行) {
    批.处理(应用, 行);
    批.提交(应用);
  }
  消息批 批;
};

// Every piece measured at 每单位 per unit: whole and prefix widths.
void 期望宽度(const 日志行& 行, int32_t 每单位, const char* 哪行) {
  for (const 日志片段 段 : 行.片段()) {
    const auto n = 段.单位数();
    EXPECT_EQ(段.宽(), n * 每单位) << 哪行;
    ASSERT_TRUE(段.已量()) << 哪行;
    for (int64_t i = 1; i <= n; ++i) EXPECT_EQ(段.前缀宽(i), i * 每单位) << 哪行 << " unit " << i;
  }
}

TEST(字体变更, 环和存档里的行都重测且其余不变) {
  换字体应用 t;
  t.送(上下文消息("A"));
  t.送(行消息(std::vector<std::string>{"[开仓 A] 一", "ab"}, "A"));
  t.送(上下文消息("B"));  // A's lines go to its archive
  t.送(行消息("[平仓 B] 二", "B"));
  t.送(行消息("ERR 三", "B"));
  int64_t 原序 = 0, 原类型 = 0;
  uint32_t 原色 = 0;
  {
    auto 态 = t.应用.日志.访问();
    原序 = 态->取行(1)->序;
    原类型 = 态->取行(1)->类型;
    原色 = 态->取行(1)->片段()[0].色();
  }

  t.测量.换字体(11);
  EXPECT_EQ(重测全部行(t.应用.日志, &t.测量), 3u);
  {
    auto 态 = t.应用.日志.访问();
    ASSERT_EQ(态->活.环数, 2);
    for (int64_t k = 0; k < 态->活.环数; ++k) {
      EXPECT_TRUE(量度有效(*态->取行(k), &t.测量));
      期望宽度(*态->取行(k), 11, "live");
    }
    EXPECT_EQ(态->取行(1)->序, 原序);
    EXPECT_EQ(态->取行(1)->类型, 原类型);
    EXPECT_EQ(态->取行(1)->片段()[0].色(), 原色);
    EXPECT_EQ(行文(*态->取行(1)), "ERR 三");
    const auto& 档 = 态->存档.at("A");
    ASSERT_EQ(档.环数, 1);
    期望宽度(*档.环形[static_cast<size_t>(档.环头)], 11, "archive");
  }
  EXPECT_EQ(重测全部行(t.应用.日志, &t.测量), 0u) << "nothing left out of date";

  // Back to A: its restored lines are at the new font too.
  t.送(上下文消息("A"));
  auto 态 = t.应用.日志.访问();
  期望宽度(*态->取行(0), 11, "restored");
}

TEST(字体变更, 量度中换字体的行入环前重测) {
  换字体应用 t;
  t.测量.测量中换字体(2, 13);  // between the first and the second of three pieces
  t.送(行消息(std::vector<std::string>{"一二", "abc", "[开仓] 四"}));
  auto 态 = t.应用.日志.访问();
  ASSERT_EQ(态->活.环数, 1);
  EXPECT_TRUE(量度有效(*态->取行(0), &t.测量));
  期望宽度(*态->取行(0), 13, "line measured across the change");
}

TEST(字体变更, 没有测量器时行的字体代为零也不重测) {
  计数信使 信使;
  应用上下文 应用{信使, nullptr};
  应用.区.高.store(720);
  消息批 批;
  批.处理(应用, 行消息("abc"));
  批.提交(应用);
  EXPECT_EQ(重测全部行(应用.日志, nullptr), 0u);
  auto 态 = 应用.日志.访问();
  EXPECT_EQ(态->取行(0)->片段()[0].宽(), 0);
}

}  // namespace
}  // namespace judgelog::test
