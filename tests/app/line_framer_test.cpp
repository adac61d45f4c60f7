#include "app/line_framer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace judgelog {
namespace {

struct 分帧案例 {
  const char* 名称;
  std::vector<std::string> 写入;  // one entry per read from the pipe
  std::vector<std::string> 期望行;
};

std::vector<std::string> 分帧(const std::vector<std::string>& 写入) {
  std::vector<std::string> 行;
  行分帧器 f([&](std::string_view l) { 行.emplace_back(l); });
  for (const auto& w : 写入) f.喂入(w.data(), w.size());
  return 行;
}

class 行分帧 : public ::testing::TestWithParam<分帧案例> {};

TEST_P(行分帧, 按换行切出非空行) { EXPECT_EQ(分帧(GetParam().写入), GetParam().期望行); }

INSTANTIATE_TEST_SUITE_P(
    案例, 行分帧,
    ::testing::Values(
        分帧案例{"two_messages_in_one_write", {"{\"a\":1}\n{\"b\":2}\n"}, {"{\"a\":1}", "{\"b\":2}"}},
        分帧案例{"one_message_over_several_writes", {"{\"类", "型\":", "\"行\"}", "\n"}, {"{\"类型\":\"行\"}"}},
        分帧案例{"held_start_then_whole_lines_in_one_read",
                 {"{\"a", "\":1}\n{}\n{\"b", "\":2}\nc"},
                 {"{\"a\":1}", "{}", "{\"b\":2}"}},
        分帧案例{"crlf_keeps_the_cr", {"{}\r\n"}, {"{}\r"}},
        分帧案例{"blank_and_white_space_lines_skipped", {"\n \t \n\r\n\xE3\x80\x80\nx\n"}, {"x"}},
        分帧案例{"unfinished_last_line_not_handed_on", {"a\nb"}, {"a"}},
        分帧案例{"empty_writes_change_nothing", {"", "a", "", "\n"}, {"a"}},
        分帧案例{"byte_order_mark_opening_the_stream_is_dropped", {"\xEF\xBB\xBF{}\n{}\n"}, {"{}", "{}"}},
        分帧案例{"byte_order_mark_split_over_reads", {"\xEF", "", "\xBB", "\xBF{}\n"}, {"{}"}},
        分帧案例{"byte_order_mark_alone_on_the_first_line", {"\xEF\xBB\xBF\nx\n"}, {"x"}},
        分帧案例{"only_the_first_byte_order_mark_is_dropped", {"\xEF\xBB\xBF\xEF\xBB\xBFx\n"}, {"\xEF\xBB\xBFx"}},
        分帧案例{"byte_order_mark_after_the_start_stays",
                 {"a\n\xEF\xBB\xBF"
                  "b\n"},
                 {"a",
                  "\xEF\xBB\xBF"
                  "b"}},
        分帧案例{"part_of_a_mark_stays", {"\xEF\xBB", "x\n"}, {"\xEF\xBBx"}}),
    [](const auto& 例) { return std::string(例.param.名称); });

TEST(行分帧溢出, 超过一兆的未完行被丢弃其后字节自成一行) {
  std::vector<std::string> 行;
  行分帧器 f([&](std::string_view l) { 行.emplace_back(l); });
  const std::string 块(64 * 1024, 'x');
  for (size_t 已写 = 0; 已写 <= 未完行上限; 已写 += 块.size()) f.喂入(块.data(), 块.size());
  EXPECT_EQ(f.未完字节(), 0u) << "over-long unfinished line must be dropped";
  const std::string 尾 = "tail\n{\"ok\":1}\n";
  f.喂入(尾.data(), 尾.size());
  EXPECT_EQ(行, (std::vector<std::string>{"tail", "{\"ok\":1}"}));
}

TEST(行分帧溢出, 恰好一兆的未完行仍保留) {
  std::vector<std::string> 行;
  行分帧器 f([&](std::string_view l) { 行.emplace_back(l); });
  const std::string 满(未完行上限, 'y');
  f.喂入(满.data(), 满.size());
  EXPECT_EQ(f.未完字节(), 未完行上限);
  f.喂入("\n", 1);
  ASSERT_EQ(行.size(), 1u);
  EXPECT_EQ(行[0].size(), 未完行上限);
}

}  // namespace
}  // namespace judgelog
