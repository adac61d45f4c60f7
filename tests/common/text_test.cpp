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
                                           转宽案例{"past_10ffff", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                                           转宽案例{"cut_at_end", "ok\xF0\x9F", u"ok\uFFFD"}),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST(转窄, 成对代理还原单个代理成替换符) {
  EXPECT_EQ(转窄(u"开\U0001F600"), "开\xF0\x9F\x98\x80");
  EXPECT_EQ(转窄(std::u16string(1, char16_t(0xD83D)) + u"x"), "\xEF\xBF\xBDx");
  EXPECT_EQ(转窄(std::u16string(1, char16_t(0xDE00))), "\xEF\xBF\xBD");
}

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
}

}  // namespace
}  // namespace judgelog
