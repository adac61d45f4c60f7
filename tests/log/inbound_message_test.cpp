#include "log/inbound_message.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace judgelog {

bool operator==(const 入站片段& a, const 入站片段& b) { return a.Wen == b.Wen && a.Se == b.Se; }
bool operator==(const 入站消息& a, const 入站消息& b) {
  return a.LeiXing == b.LeiXing && a.RenWuID == b.RenWuID && a.BiaoTi == b.BiaoTi && a.PianDuan == b.PianDuan &&
         a.YiKai == b.YiKai && a.ShangXian == b.ShangXian && a.PinZhong == b.PinZhong && a.PingTai == b.PingTai &&
         a.ZhangHao == b.ZhangHao && a.HuanCunURL == b.HuanCunURL && a.HuanCunMi == b.HuanCunMi &&
         a.KaiCangJiaCha == b.KaiCangJiaCha && a.FangXiang == b.FangXiang && a.YouKaiCang == b.YouKaiCang;
}
void PrintTo(const 入站消息& m, std::ostream* os) {
  *os << "{类型=" << m.LeiXing << " 任务id=" << m.RenWuID << " 标题=" << m.BiaoTi << " 片段=[";
  for (const auto& s : m.PianDuan) *os << "(" << s.Wen << "," << s.Se << ")";
  *os << "] 已开=" << m.YiKai << " 上限=" << m.ShangXian << " 品种=" << m.PinZhong << " 平台=" << m.PingTai
      << " 账号=" << m.ZhangHao << " 缓存地址=" << m.HuanCunURL << " 缓存密码=" << m.HuanCunMi
      << " 开仓价差=" << m.KaiCangJiaCha << " 方向=" << m.FangXiang << " 有开仓价差=" << m.YouKaiCang << "}";
}

namespace {

struct 解码案例 {
  const char* 名称;
  std::string 输入;
  bool 成功;
  入站消息 期望{};  // compared only when 成功
};

入站消息 只有类型(const char* t) {
  入站消息 m;
  m.LeiXing = t;
  return m;
}
入站消息 带片段(std::vector<入站片段> 片段, const char* t = "行") {
  入站消息 m;
  m.LeiXing = t;
  m.PianDuan = std::move(片段);
  return m;
}
入站消息 已开(double v) {
  入站消息 m;
  m.YiKai = v;
  return m;
}

// Nested arrays under an unknown key; the message object adds one level.
std::string 嵌套(int 层) { return R"({"类型":"行","深":)" + std::string(层, '[') + std::string(层, ']') + "}"; }

// A line message of n empty segment objects, then the given extra elements.
std::string 空片段行(size_t n, const std::string& 尾 = "") {
  std::string s = R"({"类型":"行","片段":[)";
  for (size_t i = 0; i < n; ++i) s += i ? ",{}" : "{}";
  return s + 尾 + "]}";
}
std::vector<入站片段> 空片段(size_t n) { return std::vector<入站片段>(n); }

入站消息 全字段() {
  入站消息 m;
  m.LeiXing = "上下文";
  m.RenWuID = " t1 ";
  m.BiaoTi = "Zelvane 任务";
  m.PianDuan = {{"a", "#010203"}};
  m.YiKai = 2.5;
  m.ShangXian = "10";
  m.PinZhong = "BTCUSDT";
  m.PingTai = "MT5";
  m.ZhangHao = "hedge-01";
  m.HuanCunURL = "127.0.0.1:6390";
  m.HuanCunMi = "pw";
  m.KaiCangJiaCha = -7.25;
  m.FangXiang = "A多B空";
  m.YouKaiCang = true;
  return m;
}

const 解码案例 案例表[] = {
    {"all_fields_decode_into_their_places",
     R"({"类型":"上下文","任务id":" t1 ","标题":"Zelvane 任务","片段":[{"文":"a","色":"#010203"}],"已开":2.5,)"
     R"("上限":"10","品种":"BTCUSDT","平台":"MT5","账号":"hedge-01","缓存地址":"127.0.0.1:6390","缓存密码":"pw",)"
     R"("开仓价差":-7.25,"方向":"A多B空","有开仓价差":true})",
     true, 全字段()},
    {"absent_keys_leave_fields_empty", "{}", true, {}},
    {"white_space_around_the_value_is_allowed", " \t{\"类型\":\"行\"} \r", true, 只有类型("行")},
    {"value_alone_on_its_line_trailing_text_fails", R"({"类型":"行"} x)", false},
    {"value_alone_on_its_line_second_value_fails", R"({"类型":"行"}{})", false},
    {"value_alone_on_its_line_unicode_space_is_not_json_white_space", "\xE3\x80\x80{}", false},
    {"case_insensitive_key_match", R"({"任务ID":"a"})", true,
     [] {
       入站消息 m;
       m.RenWuID = "a";
       return m;
     }()},
    {"case_insensitive_key_match_mixed", R"({"任务Id":"b"})", true,
     [] {
       入站消息 m;
       m.RenWuID = "b";
       return m;
     }()},
    {"fullwidth_letters_are_another_key", R"({"任务ＩＤ":"c"})", true, {}},
    {"unknown_key_ignored", R"({"类型":"行","未知":{"a":[1,2.5,{"b":null}],"c":"x"},"n":1e5,"t":true})", true,
     只有类型("行")},
    {"unknown_key_inside_segment_ignored", R"({"类型":"行","片段":[{"文":"a","别":[1],"色":"#000000","x":{}}]})", true,
     带片段({{"a", "#000000"}})},
    {"null_leaves_fields_empty",
     R"({"类型":null,"任务id":null,"片段":null,"已开":null,"有开仓价差":null,"开仓价差":null})",
     true,
     {}},
    {"null_inside_segment_leaves_field_empty", R"({"类型":"行","片段":[{"文":null,"色":"#123456"}]})", true,
     带片段({{"", "#123456"}})},
    {"null_segment_element_is_an_empty_segment", R"({"类型":"行","片段":[null,{"文":"b"}]})", true,
     带片段({{"", ""}, {"b", ""}})},
    {"later_null_empties_an_earlier_value", R"({"类型":"行","类型":null})", true, {}},
    {"wrong_kind_number_for_text_fails", R"({"类型":"行","上限":10})", false},
    {"wrong_kind_bool_for_text_fails", R"({"类型":"行","任务id":true})", false},
    {"wrong_kind_array_for_text_fails", R"({"类型":["行"]})", false},
    {"wrong_kind_object_for_text_fails", R"({"类型":{}})", false},
    {"wrong_kind_text_for_number_fails", R"({"类型":"状态","已开":"3","上限":"10"})", false},
    {"wrong_kind_text_for_bool_fails", R"({"类型":"上下文","有开仓价差":"true"})", false},
    {"wrong_kind_number_for_bool_fails", R"({"类型":"上下文","有开仓价差":1})", false},
    {"wrong_kind_object_for_segments_fails", R"({"类型":"行","片段":{"文":"a"}})", false},
    {"wrong_kind_text_element_in_segments_fails", R"({"类型":"行","片段":["a"]})", false},
    {"wrong_kind_array_element_in_segments_fails", R"({"类型":"行","片段":[[]]})", false},
    {"wrong_kind_inside_segment_fails", R"({"类型":"行","片段":[{"文":1}]})", false},
    {"wrong_kind_fails_even_after_good_fields", R"({"类型":"行","片段":[{"文":"a"}],"标题":1})", false},
    {"number_beyond_double_fails", R"({"已开":1e400})", false},
    {"number_rounding_beyond_double_fails", R"({"开仓价差":-1.8e308})", false},
    {"largest_double_decodes", R"({"已开":1.7976931348623157e308})", true, 已开(1.7976931348623157e308)},
    {"tiny_number_underflows_to_zero", R"({"已开":1e-400})", true, 已开(0)},
    {"huge_negative_exponent_underflows_to_zero", R"({"已开":1e-2147483647})", true, 已开(0)},
    {"many_fraction_zeros_and_negative_exponent", R"({"已开":0.)" + std::string(400, '0') + R"(1e-400})", true,
     已开(0)},
    {"long_mantissa_rounds_correctly", R"({"已开":123456789012345678901234567890e-300})", true,
     已开(1.2345678901234568e-271)},
    {"smallest_subnormal_decodes", R"({"已开":4.9e-324})", true, 已开(4.9406564584124654e-324)},
    {"fraction_with_large_exponent_beyond_double_fails", R"({"已开":0.001e312})", false},
    // Every number is judged by our conversion alone, not by the reader's limits.
    {"zero_with_huge_exponent_is_zero", R"({"已开":0e400})", true, 已开(0)},
    {"negative_zero_with_huge_exponent", R"({"开仓价差":-0.0E+99999})", true,
     [] {
       入站消息 m;
       m.KaiCangJiaCha = -0.0;
       return m;
     }()},
    {"long_mantissa_with_negative_exponent_is_ordinary", R"({"已开":1)" + std::string(400, '0') + R"(e-400})", true,
     已开(1)},
    {"long_mantissa_with_fraction_and_negative_exponent",
     R"({"已开":25)" + std::string(350, '0') + ".5" + std::string(300, '0') + R"(e-351})", true, 已开(2.5)},
    {"number_beyond_double_under_unknown_key_is_ignored", R"({"类型":"行","n":[1e99999,-1e400]})", true,
     只有类型("行")},
    {"number_like_text_in_a_string_is_kept", R"({"上限":"1e400 -0 01"})", true,
     [] {
       入站消息 m;
       m.ShangXian = "1e400 -0 01";
       return m;
     }()},
    {"leading_zero_fails", R"({"已开":01})", false},
    {"missing_fraction_digits_fails", R"({"已开":1.})", false},
    {"missing_integer_digits_fails", R"({"已开":.5})", false},
    {"missing_exponent_digits_fails", R"({"已开":1e})", false},
    {"plus_sign_fails", R"({"已开":+1})", false},
    {"lone_minus_fails", R"({"已开":-})", false},
    {"number_followed_by_sign_fails", R"({"已开":1-2})", false},
    {"number_followed_by_letter_fails", R"({"已开":1x})", false},
    {"integer_beyond_64_bits_decodes_as_double", R"({"已开":18446744073709551616})", true,
     已开(18446744073709551616.0)},
    {"negative_integer_decodes", R"({"已开":-1})", true, 已开(-1)},
    {"decimal_is_rounded_correctly", R"({"已开":0.1})", true, 已开(0.1)},
    {"duplicate_key_takes_later_value", R"({"类型":"状态","类型":"行"})", true, 只有类型("行")},
    {"duplicate_key_case_folded_takes_later_value", R"({"任务id":"a","任务ID":"b"})", true,
     [] {
       入站消息 m;
       m.RenWuID = "b";
       return m;
     }()},
    {"duplicate_segments_take_later_list", R"({"类型":"行","片段":[{"文":"a"},{"文":"b"}],"片段":[{"文":"c"}]})", true,
     带片段({{"c", ""}})},
    {"invalid_utf8_byte_becomes_replacement", "{\"类型\":\"a\xFFz\"}", true, 只有类型("a\xEF\xBF\xBDz")},
    {"invalid_utf8_each_byte_becomes_replacement", "{\"类型\":\"\xE4\xB8\"}", true,
     只有类型("\xEF\xBF\xBD\xEF\xBF\xBD")},
    {"invalid_utf8_surrogate_bytes_each_replaced", "{\"类型\":\"\xED\xA0\x80\"}", true,
     只有类型("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD")},
    {"invalid_utf8_in_segment_text", "{\"片段\":[{\"文\":\"\xC0\xAF\"}]}", true,
     带片段({{"\xEF\xBF\xBD\xEF\xBF\xBD", ""}}, "")},
    {"escapes_decode", R"({"类型":"\u884c","标题":"a\"b\\c\/\n\u00e9\ud83d\ude00"})", true,
     [] {
       入站消息 m;
       m.LeiXing = "行";
       m.BiaoTi = "a\"b\\c/\n\xC3\xA9\xF0\x9F\x98\x80";
       return m;
     }()},
    // An escaped surrogate half without its partner costs one U+FFFD, as an
    // invalid byte does; the line is kept.
    {"lone_high_surrogate_escape_becomes_one_replacement", R"({"类型":"a\ud800b"})", true,
     只有类型("a\xEF\xBF\xBD"
              "b")},
    {"lone_low_surrogate_escape_becomes_one_replacement", R"({"类型":"a\uDC00b"})", true,
     只有类型("a\xEF\xBF\xBD"
              "b")},
    {"high_surrogate_at_end_of_text", R"({"类型":"\uD800"})", true, 只有类型("\xEF\xBF\xBD")},
    {"high_surrogate_before_another_escape", R"({"类型":"\ud800\u0041"})", true,
     只有类型("\xEF\xBF\xBD"
              "A")},
    {"high_surrogate_before_a_proper_pair", R"({"类型":"\ud800\ud83d\ude00"})", true,
     只有类型("\xEF\xBF\xBD\xF0\x9F\x98\x80")},
    // Both ends of both halves' ranges: the lowest and the highest pair, each
    // half just inside its range paired with its partner, and each end alone.
    {"lowest_pair_escape_is_u10000", R"({"类型":"\ud800\udc00"})", true, 只有类型("\xF0\x90\x80\x80")},
    {"highest_pair_escape_is_u10ffff", R"({"类型":"\udbff\udfff"})", true, 只有类型("\xF4\x8F\xBF\xBF")},
    {"highest_pair_escape_upper_case_hex", R"({"类型":"\uDBFF\uDFFF"})", true, 只有类型("\xF4\x8F\xBF\xBF")},
    {"pair_of_highest_high_and_lowest_low", R"({"类型":"\udbff\udc00"})", true, 只有类型("\xF4\x8F\xB0\x80")},
    {"pair_of_lowest_high_and_highest_low", R"({"类型":"\ud800\udfff"})", true, 只有类型("\xF0\x90\x8F\xBF")},
    {"lone_highest_high_surrogate", R"({"类型":"a\udbffb"})", true,
     只有类型("a\xEF\xBF\xBD"
              "b")},
    {"lone_highest_low_surrogate", R"({"类型":"a\udfffb"})", true,
     只有类型("a\xEF\xBF\xBD"
              "b")},
    {"just_below_and_above_the_surrogates_are_kept", R"({"类型":"\ud7ff\ue000"})", true,
     只有类型("\xED\x9F\xBF\xEE\x80\x80")},
    {"high_surrogate_then_a_unit_past_the_lows", R"({"类型":"\udbff\ue000"})", true,
     只有类型("\xEF\xBF\xBD\xEE\x80\x80")},
    {"low_then_high_surrogate_are_two_replacements", R"({"类型":"\udc00\ud800"})", true,
     只有类型("\xEF\xBF\xBD\xEF\xBF\xBD")},
    {"lone_surrogate_in_segment_text", R"({"片段":[{"文":"x\udfffy"}]})", true, 带片段({{"x\xEF\xBF\xBDy", ""}}, "")},
    {"escaped_backslash_before_u_is_plain_text", R"({"类型":"\\ud800"})", true, 只有类型("\\ud800")},
    {"bad_unicode_escape_fails", R"({"类型":"\ud80"})", false},
    {"escaped_nul_is_kept_in_text", R"({"类型":"a\u0000b"})", true,
     [] {
       入站消息 m;
       m.LeiXing = std::string("a\0b", 3);
       return m;
     }()},
    // Lines are scanned in blocks of 64 bytes: numbers and texts that cross
    // from one block into the next, and a line of exactly one block.
    {"number_across_a_block_boundary", R"({"已开":0.)" + std::string(80, '1') + "}", true, 已开(1.0 / 9)},
    {"number_after_a_text_across_a_block_boundary", R"({"标题":")" + std::string(100, 'x') + R"(","已开":5})", true,
     [] {
       入站消息 m;
       m.BiaoTi = std::string(100, 'x');
       m.YiKai = 5;
       return m;
     }()},
    {"number_at_the_end_of_a_line_of_one_block", R"({"标题":")" + std::string(39, 'x') + R"(","已开":12})", true,
     [] {
       入站消息 m;
       m.BiaoTi = std::string(39, 'x');
       m.YiKai = 12;
       return m;
     }()},
    {"raw_control_character_in_a_text_across_a_block_boundary",
     R"({"标题":")" + std::string(90, 'x') + "\x1C" + R"("})", false},
    {"raw_nul_byte_fails", std::string(R"({"类型":"行"})") + std::string(1, '\0'), false},
    {"raw_control_character_in_text_fails", "{\"类型\":\"a\tb\"}", false},
    // Deep in a long text, where the reader scans 16 bytes at a time, and at
    // the end of the range 0x00-0x1F.
    {"raw_control_character_deep_in_a_long_text_fails",
     "{\"类型\":\"" + std::string(40, 'a') + "\x1F" + std::string(40, 'b') + "\"}", false},
    {"raw_control_character_deep_in_a_key_fails", "{\"" + std::string(40, 'k') + "\x1A\":\"x\"}", false},
    {"raw_control_character_in_a_text_under_an_unknown_key_fails", "{\"x\":[\"" + std::string(33, ' ') + "\x1E\"]}",
     false},
    {"segments_at_the_limit_are_all_kept", 空片段行(每行片段上限), true, 带片段(空片段(每行片段上限))},
    {"segments_past_the_limit_are_dropped", 空片段行(每行片段上限 + 1), true, 带片段(空片段(每行片段上限))},
    {"hundreds_of_thousands_of_empty_segments_keep_the_limit", 空片段行(300000), true, 带片段(空片段(每行片段上限))},
    {"segment_past_the_limit_is_still_type_checked", 空片段行(每行片段上限, R"(,{"文":1})"), false},
    {"null_segment_past_the_limit_is_dropped", 空片段行(每行片段上限, ",null"), true, 带片段(空片段(每行片段上限))},
    {"bare_null_is_the_empty_record", "null", true, {}},
    {"bare_null_with_white_space", " null\r", true, {}},
    {"array_line_fails", R"([{"类型":"行"}])", false},
    {"string_line_fails", R"("行")", false},
    {"number_line_fails", "1", false},
    {"true_line_fails", "true", false},
    {"empty_line_fails", "", false},
    {"trailing_comma_fails", R"({"类型":"行",})", false},
    {"comment_fails", R"({"类型":"行"} // x)", false},
    {"nan_fails", R"({"已开":NaN})", false},
    {"single_quotes_fail", R"({'类型':'行'})", false},
    {"unfinished_object_fails", R"({"类型":"行")", false},
    {"nesting_at_the_limit_decodes", 嵌套(JSON嵌套上限 - 1), true, 只有类型("行")},
    {"nesting_beyond_the_limit_fails", 嵌套(JSON嵌套上限), false},
    {"nesting_thousands_deep_fails_cleanly", 嵌套(100000), false},
    {"nesting_thousands_deep_objects_fails_cleanly",
     [] {
       std::string s;
       for (int i = 0; i < 50000; ++i) s += "{\"a\":";
       return s + "1" + std::string(50000, '}');
     }(),
     false},
};

class 解码 : public ::testing::TestWithParam<解码案例> {};

TEST_P(解码, 按规则) {
  const auto& 例 = GetParam();
  入站消息 m;
  m.LeiXing = "stale";  // a fresh record is made whatever the output held
  const bool ok = 解码消息(例.输入, m);
  ASSERT_EQ(ok, 例.成功);
  if (ok) {
    EXPECT_EQ(m, 例.期望);
  }
}

INSTANTIATE_TEST_SUITE_P(案例, 解码, ::testing::ValuesIn(案例表),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST(解码器复用, 每行都从空记录开始) {
  消息解码器 d;
  ASSERT_TRUE(d.解码(R"({"类型":"上下文","任务id":"t","片段":[{"文":"a","色":"#000000"},{"文":"b"}],"已开":3,)"
                     R"("有开仓价差":true})"));
  ASSERT_TRUE(d.解码(R"({"片段":[{"色":"#111111"}]})"));
  入站消息 期望;
  期望.PianDuan = {{"", "#111111"}};
  EXPECT_EQ(d.消息(), 期望);
  ASSERT_FALSE(d.解码(R"({"类型":"行","已开":"x"})"));
  ASSERT_TRUE(d.解码("{}"));
  EXPECT_EQ(d.消息(), 入站消息{});
}

TEST(解码器复用, 很多片段的行之后照常解码) {
  消息解码器 d;
  std::string 多 = R"({"类型":"行","片段":[)";
  for (int i = 0; i < 1000; ++i) 多 += std::string(i ? "," : "") + R"({"文":"x"})";
  ASSERT_TRUE(d.解码(多 + "]}"));
  EXPECT_EQ(d.消息().PianDuan.size(), 每行片段上限);
  ASSERT_TRUE(d.解码(R"({"类型":"行","片段":[{"文":"a"},{"文":"b"}]})"));
  EXPECT_EQ(d.消息().PianDuan, (std::vector<入站片段>{{"a", ""}, {"b", ""}}));
}

TEST(解码器复用, 失败后下一行照常解码) {
  消息解码器 d;
  ASSERT_FALSE(d.解码(嵌套(100000)));
  ASSERT_TRUE(d.解码(R"({"类型":"行"})"));
  EXPECT_EQ(d.消息().LeiXing, "行");
}

}  // namespace
}  // namespace judgelog
