#include "common/text.h"

#include <gtest/gtest.h>

#include <string>

namespace judgelog {
namespace {

struct 转宽案例 {
  const char* 名称;
  std::string 入;
  std::u16string 出;
};

class 转宽表 : public ::testing::TestWithParam<转宽案例> {};

TEST_P(转宽表, 无效字节成为替换符) { EXPECT_EQ(转宽(GetParam().入), GetParam().出); }

INSTANTIATE_TEST_SUITE_P(案例, 转宽表,
                         ::testing::Values(转宽案例{"ascii", "abc", u"abc"}, 转宽案例{"cjk", "开仓", u"开仓"},
                                           转宽案例{"four_byte_becomes_pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
                                           转宽案例{"lone_continuation",
                                                    "a\x80"
                                                    "b",
                                                    u"a\uFFFDb"},
                                           转宽案例{"truncated_sequence_is_one_fffd",
                                                    "\xE5\xBC"
                                                    "x",
                                                    u"\uFFFDx"},
                                           转宽案例{"overlong_slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                                           转宽案例{"encoded_surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                                           转宽案例{"encoded_last_surrogate", "\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},
                                           转宽案例{"just_below_the_surrogates", "\xED\x9F\xBF", u"\uD7FF"},
                                           转宽案例{"just_above_the_surrogates", "\xEE\x80\x80", u"\uE000"},
                                           转宽案例{"first_past_ffff_becomes_lowest_pair", "\xF0\x90\x80\x80",
                                                    std::u16string{0xD800, 0xDC00}},
                                           转宽案例{"10ffff_becomes_highest_pair", "\xF4\x8F\xBF\xBF",
                                                    std::u16string{0xDBFF, 0xDFFF}},
                                           转宽案例{"past_10ffff", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                                           转宽案例{"cut_at_end", "ok\xF0\x9F", u"ok\uFFFD"}),
                         [](const auto& 例) { return std::string(例.param.名称); });

struct 转窄案例 {
  const char* 名称;
  std::u16string 入;
  std::string 出;
};

class 转窄表 : public ::testing::TestWithParam<转窄案例> {};

TEST_P(转窄表, 成对代理还原单个代理成替换符) { EXPECT_EQ(转窄(GetParam().入), GetParam().出); }

const std::string 替 = "\xEF\xBF\xBD";

// Both ends of both halves' ranges, alone and paired, and the units just
// outside them.
INSTANTIATE_TEST_SUITE_P(
    案例, 转窄表,
    ::testing::Values(转窄案例{"cjk_and_a_pair", u"开\U0001F600", "开\xF0\x9F\x98\x80"},
                      转窄案例{"lowest_pair", {0xD800, 0xDC00}, "\xF0\x90\x80\x80"},
                      转窄案例{"highest_pair", {0xDBFF, 0xDFFF}, "\xF4\x8F\xBF\xBF"},
                      转窄案例{"highest_high_lowest_low", {0xDBFF, 0xDC00}, "\xF4\x8F\xB0\x80"},
                      转窄案例{"lowest_high_highest_low", {0xD800, 0xDFFF}, "\xF0\x90\x8F\xBF"},
                      转窄案例{"lone_lowest_high", {0xD800, u'x'}, 替 + "x"},
                      转窄案例{"lone_highest_high_at_end", {u'x', 0xDBFF}, "x" + 替},
                      转窄案例{"lone_lowest_low", {0xDC00}, 替}, 转窄案例{"lone_highest_low", {0xDFFF}, 替},
                      转窄案例{"low_before_high_are_two", {0xDFFF, 0xD800}, 替 + 替},
                      转窄案例{"two_highs_then_a_low", {0xDBFF, 0xDBFF, 0xDFFF}, 替 + "\xF4\x8F\xBF\xBF"},
                      转窄案例{"high_then_a_unit_past_the_lows", {0xDBFF, 0xE000}, 替 + "\xEE\x80\x80"},
                      转窄案例{"just_outside_the_surrogates", {0xD7FF, 0xE000}, "\xED\x9F\xBF\xEE\x80\x80"}),
    [](const auto& 例) { return std::string(例.param.名称); });

TEST(修剪, 两端的ASCII与Unicode空白) {
  EXPECT_EQ(修剪(" \t\r\n x y \v\f"), "x y");
  EXPECT_EQ(修剪("\xE3\x80\x80"
                 "任务\xC2\xA0"),
            "任务");  // U+3000 and U+00A0
  EXPECT_EQ(修剪("\xE2\x80\x8B"
                 "x"),
            "\xE2\x80\x8B"
            "x")
      << "a zero-width space is not white space";
  EXPECT_EQ(修剪("   "), "");
  EXPECT_EQ(修剪("a\x80 "), "a\x80") << "an invalid byte stops the trim";
}

TEST(有效序列长, 各种序列) {
  EXPECT_EQ(有效序列长("a", 0), 1u);
  EXPECT_EQ(有效序列长("开", 0), 3u);
  EXPECT_EQ(有效序列长("\xF0\x9F\x98\x80", 0), 4u);
  EXPECT_EQ(有效序列长("\xE5\xBC", 0), 0u);
  EXPECT_EQ(有效序列长("\xED\xA0\x80", 0), 0u);
  EXPECT_EQ(有效序列长("\xED\xBF\xBF", 0), 0u);
  EXPECT_EQ(有效序列长("\xED\x9F\xBF", 0), 3u);
  EXPECT_EQ(有效序列长("\xEE\x80\x80", 0), 3u);
}

}  // namespace
}  // namespace judgelog
