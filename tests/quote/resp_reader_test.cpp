#include "quote/resp_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quote_test_util.h"

namespace judgelog {
namespace {

using test::分块源;
using test::描述;

struct 回复案例 {
  const char* 名称;
  std::string 字节;
  std::string 期望;  // 描述 of the value, or the error text
  bool 出错 = false;
  bool 须断开 = false;
};

std::string 超限(std::string_view what) { return std::string(回复超限前缀) + std::string(what); }
std::string 长度无效(std::string_view what) { return std::string(回复长度无效前缀) + std::string(what); }

const std::string 下一个 = "+NEXT\r\n";

// A case whose bytes end the stream cannot be followed by anything.
bool 流在例中结束(const 回复案例& 例) { return 例.期望 == 分块源::读完文本; }

// Reads one reply from pieces. The sentinel reply follows the case's bytes:
// a reader that stays in step must read it next; one that lost its place
// must say so, and the caller then drops the connection.
void 核对(const 回复案例& 例, std::vector<std::string> 块, const std::string& 情形) {
  SCOPED_TRACE(情形);
  分块源 源(std::move(块));
  缓冲读取器 r(源, 16);  // a small buffer so that lines and bulks span refills
  bool 断 = false;
  const 回复结果 got = 读一个回复(r, 断);
  EXPECT_EQ(got.有错(), 例.出错);
  EXPECT_EQ(got.有错() ? got.错误 : 描述(got.值), 例.期望);
  EXPECT_EQ(断, 例.须断开);
  if (got.有错()) {
    EXPECT_EQ(got.值.类, 回复值::种类::无);
  }
  if (!断) {
    const 回复结果 next = 读一个回复(r, 断);
    EXPECT_FALSE(next.有错()) << next.错误;
    EXPECT_EQ(描述(next.值), "\"NEXT\"") << "stream out of step";
  }
}

class 读回复表 : public ::testing::TestWithParam<回复案例> {};

TEST_P(读回复表, 整段与每处切开结果相同) {
  const auto& 例 = GetParam();
  const std::string 全 = 例.字节 + (流在例中结束(例) ? "" : 下一个);
  核对(例, {全}, "whole");
  for (size_t k = 1; k < 全.size(); ++k) 核对(例, {全.substr(0, k), 全.substr(k)}, "split at " + std::to_string(k));
  std::vector<std::string> 逐字节;
  for (char c : 全) 逐字节.emplace_back(1, c);
  核对(例, 逐字节, "byte by byte");
}

INSTANTIATE_TEST_SUITE_P(
    案例, 读回复表,
    ::testing::Values(
        回复案例{"simple_string", "+OK\r\n", "\"OK\""}, 回复案例{"simple_string_lf_only", "+OK\n", "\"OK\""},
        回复案例{"every_trailing_cr_stripped", "+OK\r\r\n", "\"OK\""}, 回复案例{"empty_simple_string", "+\r\n", "\"\""},
        回复案例{"server_error_keeps_stream", "-ERR bad thing\r\n", "ERR bad thing", true},
        回复案例{"server_error_empty_text", "-\r\n", "", true}, 回复案例{"integer", ":42\r\n", "42"},
        回复案例{"negative_integer", ":-7\r\n", "-7"}, 回复案例{"integer_not_a_number_gives_0", ":abc\r\n", "0"},
        回复案例{"integer_overflow_gives_0", ":99999999999999999999\r\n", "0"},
        回复案例{"integer_min", ":-9223372036854775808\r\n", "-9223372036854775808"},
        回复案例{"null_bulk", "$-1\r\n", "nil"}, 回复案例{"null_array", "*-1\r\n", "nil"},
        回复案例{"empty_array", "*0\r\n", "[]"}, 回复案例{"empty_bulk_consumes_line_end", "$0\r\n\r\n", "\"\""},
        回复案例{"bulk", "$5\r\nhello\r\n", "\"hello\""},
        回复案例{"bulk_holds_crlf_and_zero", std::string("$5\r\na\r\n\0b\r\n", 11), "\"a\\x0d\\x0a\\x00b\""},
        回复案例{"bulk_line_end_content_ignored", "$2\r\nhiXY", "\"hi\""},
        回复案例{"bulk_utf8", "$14\r\nStravik:行情\r\n", "\"Stravik:\\xe8\\xa1\\x8c\\xe6\\x83\\x85\""},
        回复案例{"nested_list", "*2\r\n*1\r\n$3\r\nfoo\r\n:1\r\n", "[[\"foo\"],1]"},
        回复案例{"scan_reply", "*2\r\n$1\r\n0\r\n*2\r\n$1\r\na\r\n$1\r\nb\r\n", "[\"0\",[\"a\",\"b\"]]"},
        回复案例{"list_with_nil", "*2\r\n$-1\r\n+x\r\n", "[nil,\"x\"]"},
        回复案例{"empty_line", "\r\n", "缓存回复为空", true}, 回复案例{"lone_lf", "\n", "缓存回复为空", true},
        回复案例{"unknown_first_byte", "hello world\r\n", "缓存回复不认识：hello world", true},
        回复案例{"resp3_map_not_known", "%1\r\n", "缓存回复不认识：%1", true},
        回复案例{"error_inside_list_rest_read", "*3\r\n$1\r\na\r\n-ERR x\r\n:5\r\n", "ERR x", true},
        回复案例{"first_of_two_errors", "*3\r\n-E1\r\n-E2\r\n:5\r\n", "E1", true},
        回复案例{"error_in_nested_list", "*2\r\n*2\r\n-E1\r\n:1\r\n-E2\r\n", "E1", true},
        回复案例{"empty_line_inside_list", "*2\r\n\r\n:1\r\n", "缓存回复为空", true},
        回复案例{"unknown_line_inside_list", "*2\r\n?\r\n$1\r\nz\r\n", "缓存回复不认识：?", true},
        回复案例{"stream_ends_in_line", "+OK", 分块源::读完文本, true, true},
        回复案例{"stream_ends_in_bulk", "$10\r\nabc", 分块源::读完文本, true, true},
        回复案例{"stream_ends_before_bulk_line_end", "$3\r\nabc", 分块源::读完文本, true, true},
        回复案例{"stream_ends_in_list", "*3\r\n:1\r\n", 分块源::读完文本, true, true},
        回复案例{"stream_ends_after_error_in_list", "*2\r\n-E\r\n", 分块源::读完文本, true, true},
        回复案例{"bulk_beyond_bound", "$4194305\r\n", 超限("$4194305"), true, true},
        回复案例{"bulk_at_bound_but_stream_ends", "$4194304\r\nabc", 分块源::读完文本, true, true},
        回复案例{"list_beyond_bound", "*262145\r\n", 超限("*262145"), true, true},
        回复案例{"elements_of_all_levels_count", "*2\r\n*262143\r\n", 超限("*262143"), true, true},
        回复案例{"nesting_beyond_bound", "*1\r\n*1\r\n*1\r\n*1\r\n*1\r\n*1\r\n*1\r\n*1\r\n*1\r\n:1\r\n",
                 超限("嵌套超过 8 层"), true, true},
        回复案例{"list_length_after_space", "* 1\r\n:1\r\n", 长度无效("* 1"), true, true},
        回复案例{"bulk_length_after_space", "$ 3\r\nabc\r\n", 长度无效("$ 3"), true, true},
        回复案例{"bulk_length_missing", "$\r\n\r\n", 长度无效("$"), true, true},
        回复案例{"list_length_missing", "*\r\n", 长度无效("*"), true, true},
        回复案例{"list_length_not_a_number", "*x\r\n:1\r\n", 长度无效("*x"), true, true},
        回复案例{"bulk_length_not_a_number", "$abc\r\n\r\n", 长度无效("$abc"), true, true},
        回复案例{"bulk_length_trailing_junk", "$3x\r\nabc\r\n", 长度无效("$3x"), true, true},
        回复案例{"list_length_overflows", "*99999999999999999999\r\n", 长度无效("*99999999999999999999"), true, true},
        回复案例{"bulk_length_minus_2", "$-2\r\nab\r\n", 长度无效("$-2"), true, true},
        回复案例{"list_length_minus_5", "*-5\r\n:1\r\n", 长度无效("*-5"), true, true},
        回复案例{"bulk_length_int64_min", "$-9223372036854775808\r\n", 长度无效("$-9223372036854775808"), true, true},
        回复案例{"bulk_length_plus_sign", "$+3\r\nabc\r\n", "\"abc\""},
        回复案例{"bulk_length_minus_zero_is_zero", "$-0\r\n\r\n", "\"\""},
        回复案例{"bulk_length_plus_minus_one", "$+-1\r\n", 长度无效("$+-1"), true, true},
        回复案例{"list_length_plus_minus_one", "*+-1\r\n", 长度无效("*+-1"), true, true},
        回复案例{"bulk_length_plus_minus_zero", "$+-0\r\n\r\n", 长度无效("$+-0"), true, true},
        回复案例{"list_length_plus_minus_zero", "*+-0\r\n", 长度无效("*+-0"), true, true},
        回复案例{"bulk_length_minus_plus_one", "$-+1\r\n", 长度无效("$-+1"), true, true},
        回复案例{"bulk_length_two_plus", "$++3\r\nabc\r\n", 长度无效("$++3"), true, true},
        回复案例{"list_length_plus_minus_one_inside_list", "*2\r\n:1\r\n*+-1\r\n", 长度无效("*+-1"), true, true},
        回复案例{"integer_plus_minus_gives_0", ":+-1\r\n", "0"},
        回复案例{"list_length_plus_sign", "*+1\r\n:1\r\n", "[1]"}, 回复案例{"null_bulk_lf_only", "$-1\n", "nil"},
        回复案例{"bad_length_inside_list", "*2\r\n:1\r\n$x\r\n:2\r\n", 长度无效("$x"), true, true},
        回复案例{"nesting_at_bound", "*1\r\n*1\r\n*1\r\n*1\r\n*1\r\n*1\r\n*1\r\n*1\r\n:1\r\n", "[[[[[[[[1]]]]]]]]"}),
    [](const auto& 例) { return std::string(例.param.名称); });

TEST(读回复上限, 无换行的超长行断开) {
  分块源 源({"+" + std::string(static_cast<size_t>(最长批量) + 8, 'x')});
  缓冲读取器 r(源);
  bool 断 = false;
  const 回复结果 got = 读一个回复(r, 断);
  EXPECT_TRUE(断);
  EXPECT_EQ(got.错误.rfind(回复超限前缀, 0), 0u) << got.错误;
}

TEST(读回复上限, 一个回复的总字节有上限) {
  const std::string 块(static_cast<size_t>(最长批量), 'v');
  const int 个数 = static_cast<int>(最大回复字节 / 最长批量) + 1;
  std::string 全 = "*" + std::to_string(个数) + "\r\n";
  for (int i = 0; i < 个数; ++i) 全 += "$" + std::to_string(块.size()) + "\r\n" + 块 + "\r\n";
  分块源 源({全});
  缓冲读取器 r(源);
  bool 断 = false;
  const 回复结果 got = 读一个回复(r, 断);
  EXPECT_TRUE(断);
  EXPECT_EQ(got.错误, std::string(回复超限前缀) + "$" + std::to_string(块.size()));
}

TEST(读回复上限, 上限之内的大批量完整读出) {
  const std::string 值(200000, 'q');
  分块源 源({"$200000\r\n" + 值.substr(0, 70000), 值.substr(70000) + "\r\n"});
  缓冲读取器 r(源);
  bool 断 = false;
  const 回复结果 got = 读一个回复(r, 断);
  ASSERT_FALSE(got.有错()) << got.错误;
  EXPECT_EQ(got.值.文本, 值);
}

TEST(缓冲读取, 多短行的回复只需少数几次读源) {
  std::string 全 = "*1000\r\n";
  for (int i = 0; i < 1000; ++i) 全 += ":1\r\n";
  分块源 源({全});
  缓冲读取器 r(源);
  bool 断 = false;
  const 回复结果 got = 读一个回复(r, 断);
  ASSERT_FALSE(got.有错());
  EXPECT_EQ(got.值.列表.size(), 1000u);
  EXPECT_EQ(源.读次数, 1);
}

struct 编码案例 {
  const char* 名称;
  std::vector<std::string_view> 参数;
  std::string 期望;
};

class 编码命令表 : public ::testing::TestWithParam<编码案例> {};

TEST_P(编码命令表, 数组套批量串) { EXPECT_EQ(编码命令(GetParam().参数), GetParam().期望); }

INSTANTIATE_TEST_SUITE_P(
    案例, 编码命令表,
    ::testing::Values(
        编码案例{"ping", {"PING"}, "*1\r\n$4\r\nPING\r\n"},
        编码案例{"scan",
                 {"SCAN", "0", "MATCH", "Stravik:行情:*", "COUNT", "500"},
                 "*6\r\n$4\r\nSCAN\r\n$1\r\n0\r\n$5\r\nMATCH\r\n$16\r\nStravik:行情:*\r\n$5\r\nCOUNT\r\n$3\r\n500\r\n"},
        编码案例{
            "empty_argument_and_crlf_inside", {"SET", "", "a\r\nb"}, "*3\r\n$3\r\nSET\r\n$0\r\n\r\n$4\r\na\r\nb\r\n"}),
    [](const auto& 例) { return std::string(例.param.名称); });

}  // namespace
}  // namespace judgelog
