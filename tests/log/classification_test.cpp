#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "log/log_line.h"
#include "support/intake_fixture.h"

namespace judgelog {
namespace {

using test::测试应用;
using test::行消息;

struct 色案例 {
  const char* 名称;
  const char* 文;
  uint32_t 色;
};

class 解析色表 : public ::testing::TestWithParam<色案例> {};
TEST_P(解析色表, 得色) { EXPECT_EQ(解析色(GetParam().文), GetParam().色); }
INSTANTIATE_TEST_SUITE_P(
    案例, 解析色表,
    ::testing::Values(色案例{"hash_lower", "#0000ff", 0xFF0000}, 色案例{"bare_upper", "0000FF", 0xFF0000},
                      色案例{"spaces_around", "  #0000ff \t", 0xFF0000},
                      色案例{"bare_with_spaces", " 0000FF ", 0xFF0000}, 色案例{"red_in_low_byte", "#FF0000", 0x0000FF},
                      色案例{"mixed", "#80DE4A", 0x4ADE80}, 色案例{"three_digits", "#00F", 默认色},
                      色案例{"empty", "", 默认色}, 色案例{"colour_name", "blue", 默认色},
                      色案例{"two_hashes", "##0000ff", 默认色}, 色案例{"seven_digits", "#0000ff0", 默认色},
                      色案例{"sign", "+00000F", 默认色}, 色案例{"prefix_0x", "0x00ff", 默认色},
                      色案例{"inner_space", "00 0FF", 默认色}),
    [](const auto& 例) { return std::string(例.param.名称); });

// One line of one segment, made as the line path makes it.
日志行 一段行(std::string_view 文, std::string_view 色文, 文本测量器* 测) {
  行构建器 构;
  构.加片段(文, 色文);
  构.量(测);
  return 构.造行();
}

std::vector<int32_t> 前缀宽们(const 日志片段& p) {
  std::vector<int32_t> w{0};
  if (p.已量())
    for (int64_t i = 1; i <= p.单位数(); ++i) w.push_back(p.前缀宽(i));
  return w;
}

TEST(行构建器, 文本转成UTF16并量出前缀宽) {
  test::定宽测量器 m(7);
  const 日志行 l = 一段行("a开仓", "#0000ff", &m);
  const 日志片段 p = l.片段()[0];
  EXPECT_EQ(p.码(), u"a开仓");
  EXPECT_EQ(p.单位数(), 3);
  EXPECT_EQ(p.宽(), 21);
  EXPECT_EQ(前缀宽们(p), (std::vector<int32_t>{0, 7, 14, 21}));
  EXPECT_EQ(p.色(), 0xFF0000u);
}

TEST(行构建器, 空文本没有单位且不量) {
  test::定宽测量器 m;
  const 日志行 l = 一段行("", "", &m);
  const 日志片段 p = l.片段()[0];
  EXPECT_TRUE(p.码().empty());
  EXPECT_EQ(p.宽(), 0);
  EXPECT_FALSE(p.已量());
  EXPECT_EQ(p.色(), 默认色);
}

TEST(行构建器, 含零字节的文本是空片段) {
  test::定宽测量器 m;
  const 日志行 l = 一段行(std::string("a\0b", 3), "#010203", &m);
  const 日志片段 p = l.片段()[0];
  EXPECT_TRUE(p.码().empty());
  EXPECT_EQ(p.单位数(), 0);
  EXPECT_EQ(p.宽(), 0);
  EXPECT_FALSE(p.已量());
  EXPECT_EQ(p.色(), 0x030201u);
}

class 不可用测量器 : public test::定宽测量器 {
 public:
  bool 可用() const override { return false; }
};

TEST(行构建器, 没有测量上下文时宽为零) {
  不可用测量器 m;
  for (文本测量器* 测 : {static_cast<文本测量器*>(nullptr), static_cast<文本测量器*>(&m)}) {
    const 日志行 l = 一段行("abc", "#000000", 测);
    const 日志片段 p = l.片段()[0];
    EXPECT_EQ(p.单位数(), 3);
    EXPECT_EQ(p.宽(), 0);
    EXPECT_FALSE(p.已量());
  }
}

TEST(行构建器, 增补平面字符占两个单位) {
  test::定宽测量器 m(5);
  const 日志行 l = 一段行("\xF0\x9F\x98\x80", "", &m);
  EXPECT_EQ(l.片段()[0].单位数(), 2);
  EXPECT_EQ(前缀宽们(l.片段()[0]), (std::vector<int32_t>{0, 5, 10}));
}

// A line holds one block of exactly its heads, units and widths; widths take
// two bytes while they fit and four, unchanged, once one does not.
TEST(行构建器, 一行一块且宽按能容下的最窄存) {
  struct 例 {
    const char* 名;
    int32_t 每单位;
    size_t 单位数;
    size_t 每宽字节;
  } 例们[] = {
      {"narrow", 7, 300, 2},
      {"last_width_65535", 13107, 7, 2},
      {"last_width_65536", 16384, 6, 4},
      {"long_wide", 40, 2000, 4},
  };
  for (const auto& e : 例们) {
    test::定宽测量器 m(e.每单位);
    行构建器 构;
    构.加片段("ab", "#000000");
    构.加片段(std::string(e.单位数 - 2, 'x'), "#000000");
    构.量(&m);
    const 日志行 l = 构.造行();
    const size_t 头 = 2 * 16;
    const size_t 码 = (e.单位数 * 2 + 3) / 4 * 4;
    EXPECT_EQ(l.块字节(), 头 + 码 + e.单位数 * e.每宽字节) << e.名;
    const 日志片段 尾 = l.片段()[1];
    EXPECT_EQ(尾.宽(), static_cast<int32_t>(e.单位数 - 2) * e.每单位) << e.名;
    EXPECT_EQ(尾.前缀宽(尾.单位数()), 尾.宽()) << e.名;
    EXPECT_EQ(尾.前缀宽(1), e.每单位) << e.名;
  }
}

// A line made again in place of another equals a fresh one, its own block
// kept only when the new one fits with at most a quarter to spare.
TEST(行构建器, 就地重造的行与新造的相同) {
  struct 例 {
    const char* 名;
    std::vector<std::string> 原, 新;
    bool 留块;
  } 例们[] = {
      {"same_size", {"abc", "defgh"}, {"uvw", "xyzab"}, true},
      {"a_little_shorter", {"abcdefgh", "ijklmnopqrst"}, {"abcdefgh", "ijklmnop"}, true},
      {"much_shorter", {"abcdefghijklmnopqrstuvwxyz"}, {"ab"}, false},
      {"longer", {"ab"}, {"abc", "defg"}, false},
      {"empty_pieces_between", {"abc", "", "de"}, {"", "abc", "", "de", ""}, false},
      {"to_no_pieces", {"abc"}, {}, false},
  };
  for (const auto& e : 例们) {
    test::定宽测量器 m(9);
    行构建器 构;
    for (const auto& t : e.原) 构.加片段(t, "#102030");
    日志行 行 = 构.造量好的行(&m);
    行.类型 = 5;
    行.序 = 77;
    const char16_t* 旧码 = 行.片段().empty() ? nullptr : 行.片段()[0].码().data();
    构.清空();
    for (const auto& t : e.新) 构.加片段(t, "#405060");
    构.造量好的行到(行, &m);
    const 日志行 新 = 构.造量好的行(&m);
    EXPECT_EQ(行.类型, 0) << e.名;
    EXPECT_EQ(行.序, 0) << e.名;
    EXPECT_EQ(行.块字节(), 新.块字节()) << e.名;
    ASSERT_EQ(行.片段().size(), e.新.size()) << e.名;
    for (size_t i = 0; i < e.新.size(); ++i) {
      const 日志片段 p = 行.片段()[i];
      EXPECT_EQ(转窄(p.码()), e.新[i]) << e.名 << i;
      EXPECT_EQ(p.色(), 新.片段()[i].色()) << e.名 << i;
      EXPECT_EQ(p.宽(), 9 * static_cast<int32_t>(e.新[i].size())) << e.名 << i;
      std::vector<int32_t> 应{0};
      if (!e.新[i].empty())
        for (size_t k = 1; k <= e.新[i].size(); ++k) 应.push_back(9 * static_cast<int32_t>(k));
      EXPECT_EQ(前缀宽们(p), 应) << e.名 << i;
    }
    if (e.留块) {
      EXPECT_EQ(行.片段()[0].码().data(), 旧码) << e.名;
    }
  }
}

struct 类型案例 {
  const char* 名称;
  const char* 文;
  int64_t 基;
};
class 判类型表 : public ::testing::TestWithParam<类型案例> {};
TEST_P(判类型表, 看第一个方括号) { EXPECT_EQ(判类型(GetParam().文), GetParam().基); }
INSTANTIATE_TEST_SUITE_P(案例, 判类型表,
                         ::testing::Values(类型案例{"no_bracket", "开仓 下单成功", 0},
                                           类型案例{"opening", "[开仓 BTC] x", 1}, 类型案例{"closing", "x [平仓] y", 2},
                                           类型案例{"other_word", "[信息] 开仓", 0},
                                           类型案例{"only_first_bracket_counts", "[信息] [开仓]", 0},
                                           类型案例{"bracket_at_end", "abc[", 0}, 类型案例{"half_word", "[开", 0},
                                           类型案例{"space_after_bracket", "[ 开仓]", 0}),
                         [](const auto& 例) { return std::string(例.param.名称); });

// The rule whole: a line's type from its text and the previous base type,
// and the base type the next line inherits.
struct 行类型案例 {
  const char* 名称;
  const char* 文;
  int64_t 上次;
  int64_t 类型;
  int64_t 之后上次;
};
class 判行类型表 : public ::testing::TestWithParam<行类型案例> {};
TEST_P(判行类型表, 文与上次类型) {
  int64_t 上次 = GetParam().上次;
  EXPECT_EQ(判行类型(GetParam().文, 上次), GetParam().类型);
  EXPECT_EQ(上次, GetParam().之后上次);
}
INSTANTIATE_TEST_SUITE_P(
    案例, 判行类型表,
    ::testing::Values(
        行类型案例{"own_base_replaces_previous", "[平仓] x", 类_开仓, 类_平仓, 类_平仓},
        行类型案例{"inherits_previous", "普通一行", 类_开仓, 类_开仓, 类_开仓},
        行类型案例{"nothing_before_nothing_inherited", "普通一行", 0, 0, 0},
        行类型案例{"inherited_opening_keeps_opening_success", "下单成功", 类_开仓, 类_开仓 | 类_开仓成功, 类_开仓},
        行类型案例{"inherited_closing_drops_opening_success", "已开仓", 类_平仓, 类_平仓, 类_平仓},
        行类型案例{"inherited_closing_keeps_closing_success", "对冲完成", 类_平仓, 类_平仓 | 类_平仓成功, 类_平仓},
        行类型案例{"error_and_filter_whatever_the_base", "失败 过滤", 0, 类_ERR | 类_过滤, 0},
        行类型案例{"own_closing_success_on_opening_history", "[平仓] 成功", 类_开仓, 类_平仓 | 类_平仓成功, 类_平仓}),
    [](const auto& 例) { return std::string(例.param.名称); });

struct 附加案例 {
  const char* 名称;
  const char* 文;
  int64_t 基;
  int64_t 位;
};
class 判附加类型表 : public ::testing::TestWithParam<附加案例> {};
TEST_P(判附加类型表, 按关键词) { EXPECT_EQ(判附加类型(GetParam().文, GetParam().基), GetParam().位); }
INSTANTIATE_TEST_SUITE_P(
    案例, 判附加类型表,
    ::testing::Values(
        附加案例{"nothing", "普通一行", 1, 0}, 附加案例{"error_keyword", "下单失败", 0, 4},
        附加案例{"each_error_keyword", "异常终止", 0, 4}, 附加案例{"panic_lower_case", "runtime panic: x", 0, 4},
        附加案例{"panic_upper_case_is_no_error", "PANIC Panic", 0, 0}, 附加案例{"no_response", "交易所无响应", 0, 4},
        附加案例{"lost_contact", "与缓存失联", 0, 4}, 附加案例{"disconnected", "连接断开", 0, 4},
        附加案例{"opening_success_needs_opening", "下单成功", 1, 8},
        附加案例{"opening_success_not_on_closing", "开仓成功", 2, 16},  // 成功 is a closing keyword too
        附加案例{"closing_success_needs_closing", "对冲完成", 2, 16},
        附加案例{"closing_keyword_on_opening_line", "对冲完成", 1, 0},
        附加案例{"success_without_base_type", "成功", 0, 0}, 附加案例{"success_with_both_bases", "成功", 3, 24},
        附加案例{"filter_keyword", "价差不符合要求", 0, 32},
        附加案例{"two_filter_keywords_once", "过滤 样本不足", 0, 32}, 附加案例{"decoupled", "行情脱钩", 1, 32},
        附加案例{"error_and_filter", "失败 不达标", 0, 36}, 附加案例{"closing_failure", "[平仓] 下单失败", 2, 4}),
    [](const auto& 例) { return std::string(例.param.名称); });

// The keyword lists, written out once more: every keyword alone, and random
// texts against a search per keyword.
struct 词列 {
  int64_t 位;
  int64_t 需基;
  std::vector<std::string> 词;
};
const std::vector<词列>& 词列表() {
  static const std::vector<词列> v = {
      {4, 0, {"错误", "失败", "异常终止", "panic", "无响应", "断开", "失联"}},
      {8, 1, {"开仓成功", "已开仓", "开仓完成", "下单成功", "已成交", "开仓已成交", "成功"}},
      {16, 2, {"平仓成功", "已平仓", "平仓完成", "对冲完成", "已平", "平仓已成交", "成功"}},
      {32,
       0,
       {"过滤", "价差已不符合", "价差不符合", "不符合要求", "样本率", "样本数不足", "样本不足", "样本不达标", "不达标",
        "所需样本", "脱钩"}},
  };
  return v;
}

int64_t 逐词判附加类型(const std::string& 文, int64_t 基) {
  int64_t r = 0;
  for (const auto& 列 : 词列表()) {
    if (列.需基 != 0 && (基 & 列.需基) == 0) continue;
    for (const auto& w : 列.词)
      if (文.find(w) != std::string::npos) r |= 列.位;
  }
  return r;
}

TEST(判附加类型, 每个关键词单独都命中) {
  for (const auto& 列 : 词列表())
    for (const auto& w : 列.词) {
      EXPECT_EQ(判附加类型("前" + w + "后", 3) & 列.位, 列.位) << w;
      EXPECT_EQ(判附加类型(w, 3) & 列.位, 列.位) << w;
      const std::string 截 = w.substr(0, w.size() - 1);  // a cut keyword matches only through another one
      EXPECT_EQ(判附加类型(截, 3), 逐词判附加类型(截, 3)) << w;
    }
}

// The scan takes the text in blocks: a keyword is found at every offset,
// across a block's end and at the text's very end.
TEST(判附加类型, 关键词在任何位置都命中) {
  for (const auto& 列 : 词列表())
    for (const auto& w : 列.词)
      for (size_t 前 = 0; 前 < 40; ++前) {
        const std::string 文 = std::string(前, 'x') + w;
        EXPECT_EQ(判附加类型(文, 3) & 列.位, 列.位) << w << " at " << 前;
        EXPECT_EQ(判附加类型(文 + std::string(前 % 7, 'y'), 3) & 列.位, 列.位) << w << " at " << 前;
      }
}

TEST(判附加类型, 随机文本与逐词查找一致) {
  std::mt19937 rng(7);
  std::vector<std::string> 料 = {"a",  " ",    "[",    "]",    "开",   "仓",   "平",   "成", "功",
                                 "已", "样本", "不",   "达标", "\xE6", "p",    "anic", "失", "联",
                                 "过", "滤",   "价差", "符合", "要求", "对冲", "完成", "脱", "钩"};
  for (const auto& 列 : 词列表())
    for (const auto& w : 列.词) 料.push_back(w);
  for (int t = 0; t < 20000; ++t) {
    std::string 文;
    const int k = static_cast<int>(rng() % 12);
    for (int i = 0; i < k; ++i) 文 += 料[rng() % 料.size()];
    const int64_t 基 = static_cast<int64_t>(rng() % 4);
    ASSERT_EQ(判附加类型(文, 基), 逐词判附加类型(文, 基)) << 文 << " base " << 基;
  }
}

// Through the line path: own base type, inheritance and the bits together.
int64_t 末行类型(测试应用& a) {
  auto 态 = a.日志();
  return 态->取行(态->活.环数 - 1)->类型;
}

TEST(行分类, 开仓加下单成功得九并由下一行继承) {
  测试应用 a;
  a.送(行消息("[开仓 BTCUSDT] 下单成功"));
  EXPECT_EQ(末行类型(a), 9);
  a.送(行消息("订单已成交"));
  EXPECT_EQ(末行类型(a), 9);
  EXPECT_EQ(a.日志()->活.上次类型, 1);
}

TEST(行分类, 平仓加失败无成功词得六) {
  测试应用 a;
  a.送(行消息("[平仓 ETH] 下单失败"));
  EXPECT_EQ(末行类型(a), 6);
}

TEST(行分类, 无基类型时成功词不算) {
  测试应用 a;
  a.送(行消息("一切成功"));
  EXPECT_EQ(末行类型(a), 0);
}

TEST(行分类, 只看第一个方括号否则继承) {
  测试应用 a;
  a.送(行消息("[平仓] 开始"));
  a.送(行消息("[信息] 然后 [开仓] 已开仓"));
  EXPECT_EQ(末行类型(a), 2);
  EXPECT_EQ(a.日志()->活.上次类型, 2);
}

TEST(行分类, 分类看拼接后的全文) {
  测试应用 a;
  a.送(行消息(std::vector<std::string>{"[开", "仓] 下单", "成功"}));
  EXPECT_EQ(末行类型(a), 9);
}

TEST(行分类, 没有片段的行是空行且继承基类型) {
  测试应用 a;
  a.送(行消息("[开仓] x"));
  a.送(R"({"类型":"行"})");
  auto 态 = a.日志();
  ASSERT_EQ(态->活.环数, 2);
  EXPECT_TRUE(态->取行(1)->片段().empty());
  EXPECT_EQ(态->取行(1)->类型, 1);
}

TEST(行分类, 颜色不合法仍压入为浅灰) {
  测试应用 a;
  a.送(R"({"类型":"行","片段":[{"文":"x","色":"red"}]})");
  auto 态 = a.日志();
  ASSERT_EQ(态->活.环数, 1);
  EXPECT_EQ(态->取行(0)->片段()[0].色(), 默认色);
}

}  // namespace
}  // namespace judgelog
