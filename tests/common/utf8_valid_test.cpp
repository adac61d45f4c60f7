// The sixteen-bytes-at-a-time UTF-8 check must stop exactly where the
// byte-by-byte rule stops, wherever a sequence falls against a block edge.
#include "common/utf8_valid.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/text.h"

namespace judgelog {
namespace {

// The rule itself, one sequence at a time.
size_t 逐个有效长(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const size_t len = 有效序列长(s, i);
    if (len == 0) break;
    i += len;
  }
  return i;
}

std::string 字母(size_t n) { return std::string(n, 'a'); }

struct 有效长案例 {
  const char* 名称;
  std::string 入;
  size_t 长;
};

class 有效长表 : public ::testing::TestWithParam<有效长案例> {};

TEST_P(有效长表, 停在第一个无效序列) { EXPECT_EQ(有效UTF8长(GetParam().入), GetParam().长); }

const std::string 汉20 = "开仓平仓价差已开上限品种平台账号缓存地址";  // 20 characters, 60 bytes

INSTANTIATE_TEST_SUITE_P(
    案例, 有效长表,
    ::testing::Values(有效长案例{"empty", "", 0}, 有效长案例{"ascii_over_two_blocks", 字母(40), 40},
                      有效长案例{"cjk_over_four_blocks", 汉20, 60},
                      有效长案例{"two_and_four_bytes", 字母(15) + "\xC3\xA9\xF0\x9F\x98\x80" + 字母(20), 41},
                      有效长案例{"lone_continuation_in_second_block", 字母(20) + "\x80" + 字母(20), 20},
                      有效长案例{"overlong_lead_c0", 字母(17) + "\xC0\xAF" + 字母(20), 17},
                      有效长案例{"byte_past_f4", 汉20 + "\xF5\x80\x80\x80", 60},
                      有效长案例{"lead_where_a_continuation_is_owed", 字母(14) + "\xE5\xBC\xE5\xBC\x80" + 字母(20), 14},
                      有效长案例{"sequence_cut_at_a_block_edge_by_ascii", 字母(15) + "\xE5" + 字母(20), 15},
                      有效长案例{"unfinished_at_the_end", 汉20 + "\xE5\xBC", 60},
                      有效长案例{"narrow_leads_at_their_limits",
                                 汉20 + "\xE0\xA0\x80\xED\x9F\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF" + 汉20, 134},
                      有效长案例{"overlong_three_bytes", 汉20 + "\xE0\x9F\xBF" + 汉20, 60},
                      有效长案例{"encoded_surrogate", 字母(3) + 汉20 + "\xED\xA0\x80", 63},
                      有效长案例{"overlong_four_bytes", "\xF0\x8F\xBF\xBF" + 汉20, 0},
                      有效长案例{"past_10ffff", 字母(16) + "\xF4\x90\x80\x80", 16}),
    [](const auto& 例) { return std::string(例.param.名称); });

TEST(有效UTF8长, 序列落在块边上的每个位置都一样) {
  for (size_t 垫 = 0; 垫 < 20; ++垫) {
    for (const std::string 序 : {"\xC3\xA9", "\xE5\xBC\x80", "\xF0\x9F\x98\x80", "\xE0\xA0\x80"}) {
      const std::string 好 = 字母(垫) + 序 + 序 + 字母(20);
      EXPECT_EQ(有效UTF8长(好), 好.size()) << 垫;
      // The same with the last byte of the first sequence missing.
      const std::string 缺 = 字母(垫) + 序.substr(0, 序.size() - 1) + 序 + 字母(20);
      EXPECT_EQ(有效UTF8长(缺), 垫) << 垫;
    }
  }
}

// A sequence that a narrow second-byte range refuses (encoded surrogates
// first), or just admits, at every offset of a block, after a whole block of
// text: the fast check must refuse or admit it exactly where the rule does.
TEST(有效UTF8长, 窄首字节的边界在块内每个位置) {
  struct 例 {
    const char* 名;
    std::string 序;
    bool 有效;
  };
  const std::vector<例> 例表 = {
      {"first encoded surrogate", "\xED\xA0\x80", false},
      {"last encoded surrogate", "\xED\xBF\xBF", false},
      {"just below the surrogates", "\xED\x9F\xBF", true},
      {"overlong three bytes", "\xE0\x9F\xBF", false},
      {"lowest three-byte value", "\xE0\xA0\x80", true},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
      {"lowest four-byte value", "\xF0\x90\x80\x80", true},
      {"past 10FFFF", "\xF4\x90\x80\x80", false},
      {"10FFFF", "\xF4\x8F\xBF\xBF", true},
  };
  for (const 例& e : 例表) {
    for (const bool 汉前 : {false, true}) {
      const std::string 前 = 汉前 ? std::string("\xE5\xBC\x80") : "a";  // ASCII or CJK before the sequence
      for (size_t 位 = 0; 位 < 16; ++位) {
        std::string 块前;
        while (块前.size() + 前.size() <= 16 + 位) 块前 += 前;
        块前 += 字母(16 + 位 - 块前.size());
        const std::string s = 块前 + e.序 + 字母(40);
        SCOPED_TRACE(std::string(e.名) + (汉前 ? " after CJK" : " after ASCII") + " at offset " + std::to_string(位));
        EXPECT_EQ(有效UTF8长(s), e.有效 ? s.size() : 块前.size());
      }
    }
  }
}

TEST(有效UTF8长, 随机文本与逐个检查一致) {
  const std::string 片[] = {"a",
                            "~",
                            "\xC2\x80",
                            "\xDF\xBF",
                            "\xE5\xBC\x80",
                            "\xE0\xA0\x80",
                            "\xED\x9F\xBF",
                            "\xEF\xBF\xBD",
                            "\xF0\x90\x80\x80",
                            "\xF4\x8F\xBF\xBF",
                            "\xF0\x9F\x98\x80"};
  std::mt19937 随机(20261217);
  for (int 次 = 0; 次 < 100000; ++次) {
    std::string s;
    const int 段 = static_cast<int>(随机() % 40);
    for (int k = 0; k < 段; ++k) {
      // Mostly valid pieces, now and then one raw byte of any value.
      if (随机() % 50 == 0) {
        s.push_back(static_cast<char>(随机() % 256));
      } else {
        s += 片[随机() % std::size(片)];
      }
    }
    ASSERT_EQ(有效UTF8长(s), 逐个有效长(s)) << testing::PrintToString(s);
  }
}

}  // namespace
}  // namespace judgelog
