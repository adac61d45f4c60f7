// The settings file: what a damaged or hostile file gives, the round trip,
// the file on disk and the hand-over to a starting viewer.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "app/app_context.h"
#include "app/settings_file.h"
#include "app/settings_state.h"
#include "common/file_replace.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace judgelog::test {
namespace {

using namespace std::string_literals;

设置 非默认设置() {
  设置 s;
  s.选项.置顶 = true;
  s.选项.显示时间 = true;
  s.选项.记录到磁盘.store(0);
  s.选项.提醒类别 = 1 | 32;
  s.选项.提醒引擎 = false;
  s.选项.静默限秒 = 0;
  s.选项.上次保存目录 = "C:\\Users\\交易员\\日志 2026";
  s.窗口 = 窗口框{-1500, 40, 800, 600};
  s.轮询间隔毫秒 = 200;
  s.每类上限 = 100;
  s.其他项 = {{"future_key", "a=b; c"}, {"另一个", "值"}};
  return s;
}

void 期望相同(const 设置& 得, const 设置& 期望) {
  EXPECT_EQ(得.选项.置顶, 期望.选项.置顶);
  EXPECT_EQ(得.选项.显示时间, 期望.选项.显示时间);
  EXPECT_EQ(得.选项.记录到磁盘.load(), 期望.选项.记录到磁盘.load());
  EXPECT_EQ(得.选项.提醒类别, 期望.选项.提醒类别);
  EXPECT_EQ(得.选项.提醒引擎, 期望.选项.提醒引擎);
  EXPECT_EQ(得.选项.静默限秒, 期望.选项.静默限秒);
  EXPECT_EQ(得.选项.上次保存目录, 期望.选项.上次保存目录);
  EXPECT_EQ(得.窗口, 期望.窗口);
  EXPECT_EQ(得.轮询间隔毫秒, 期望.轮询间隔毫秒);
  EXPECT_EQ(得.每类上限, 期望.每类上限);
  EXPECT_EQ(得.其他项, 期望.其他项);
}

TEST(设置文本, 空文本是新查看器的选择) {
  计数信使 信使;
  应用上下文 新(信使, nullptr);
  EXPECT_EQ(写设置(读设置("")), 写设置(现设置(新, std::nullopt)));
}

TEST(设置文本, 写出再读回一样且未知键原样保留) {
  const 设置 原 = 非默认设置();
  const std::string 文 = 写设置(原);
  期望相同(读设置(文), 原);
  EXPECT_EQ(写设置(读设置(文)), 文) << "a second round changes nothing";
  EXPECT_NE(文.find("future_key=a=b; c\r\n"), std::string::npos) << 文;
}

// What each damaged or hostile text gives: the settings it still holds
// intact, the defaults for the rest, never a failure.
struct 坏文件案例 {
  const char* 名称;
  friend void PrintTo(const 坏文件案例& 例, std::ostream* os) { *os << 例.名称; }
  std::string 文;
  bool 置顶;
  int64_t 间隔;
  int64_t 上限;
  std::optional<窗口框> 窗口;
  std::string 目录;
  size_t 其他项数;
};

class 坏设置文件 : public ::testing::TestWithParam<坏文件案例> {};

TEST_P(坏设置文件, 得到完好的项其余为默认) {
  const auto& 例 = GetParam();
  const 设置 s = 读设置(例.文);
  EXPECT_EQ(s.选项.置顶, 例.置顶);
  EXPECT_EQ(s.轮询间隔毫秒, 例.间隔);
  EXPECT_EQ(s.每类上限, 例.上限);
  EXPECT_EQ(s.窗口, 例.窗口);
  EXPECT_EQ(s.选项.上次保存目录, 例.目录);
  EXPECT_EQ(s.其他项.size(), 例.其他项数);
  // Whatever was read is written as a clean file that reads back the same.
  EXPECT_EQ(写设置(读设置(写设置(s))), 写设置(s));
}

const std::string 兆行(1 << 20, 'a');
constexpr 窗口框 框甲{10, 20, 800, 600};

std::string 多未知键(int n) {
  std::string 文;
  for (int i = 0; i < n; ++i) 文 += "k" + std::to_string(i) + "=v\n";
  return 文 + "always_on_top=1\n";
}

INSTANTIATE_TEST_SUITE_P(
    案例, 坏设置文件,
    ::testing::Values(
        坏文件案例{"empty", "", false, 50, 50, std::nullopt, "", 0},
        坏文件案例{
            "all_good_crlf_bom",
            "\xEF\xBB\xBFwindow=10,20,800,600\r\nalways_on_top=1\r\npoll_interval_ms=10\r\nper_category_cap=100\r\n"
            "last_save_folder=D:\\日志\r\n",
            true, 10, 100, 框甲, "D:\\日志", 0},
        坏文件案例{"spaces_comments_sections_blank_lines",
                   "; note\n# note\n[judgelog]\n\n  always_on_top  =  1  \nno equals sign\n=no key\n", true, 50, 50,
                   std::nullopt, "", 0},
        坏文件案例{"truncated_in_a_value", "always_on_top=1\npoll_interval_ms=2", true, 50, 50, std::nullopt, "", 0},
        坏文件案例{"truncated_frame", "window=10,20,800\n", false, 50, 50, std::nullopt, "", 0},
        坏文件案例{"truncated_in_a_key", "always_on_top=1\nper_categ", true, 50, 50, std::nullopt, "", 0},
        坏文件案例{"binary", "\x00\xFF\xFE\x01window=1\x00\n\x89PNG\r\n\x1A\n"s, false, 50, 50, std::nullopt, "", 0},
        坏文件案例{"nul_inside_a_good_line", "always_on_top=1\x00\npoll_interval_ms=20\n"s, false, 20, 50, std::nullopt,
                   "", 0},
        坏文件案例{"invalid_utf8_line_skipped", "last_save_folder=C:\\\xC3\x28\nalways_on_top=1\n", true, 50, 50,
                   std::nullopt, "", 0},
        坏文件案例{"one_mib_line_then_good_keys", 兆行 + "\nalways_on_top=1\n", true, 50, 50, std::nullopt, "", 0},
        坏文件案例{"one_mib_value", "last_save_folder=" + 兆行 + "\nper_category_cap=100\n", false, 50, 100,
                   std::nullopt, "", 0},
        坏文件案例{"one_mib_key", 兆行 + "=1\n", false, 50, 50, std::nullopt, "", 0},
        坏文件案例{"duplicate_keys_first_wins",
                   "always_on_top=1\nalways_on_top=0\npoll_interval_ms=20\npoll_interval_ms=100\nx=1\nx=2\n", true, 20,
                   50, std::nullopt, "", 1},
        坏文件案例{"duplicate_after_a_bad_first_keeps_default", "poll_interval_ms=7\npoll_interval_ms=100\n", false, 50,
                   50, std::nullopt, "", 0},
        坏文件案例{"out_of_range_values",
                   "always_on_top=2\npoll_interval_ms=7\nper_category_cap=1000000\nwindow=0,0,0,0\n", false, 50, 50,
                   std::nullopt, "", 0},
        坏文件案例{"numbers_that_overflow",
                   "poll_interval_ms=99999999999999999999\nwindow=99999999999999999999,0,800,600\n", false, 50, 50,
                   std::nullopt, "", 0},
        坏文件案例{"not_numbers", "poll_interval_ms=fifty\nper_category_cap=0x64\nalways_on_top=true\n", false, 50, 50,
                   std::nullopt, "", 0},
        坏文件案例{"frame_too_small", "window=10,20,99,600\n", false, 50, 50, std::nullopt, "", 0},
        坏文件案例{"frame_too_far", "window=1000001,20,800,600\n", false, 50, 50, std::nullopt, "", 0},
        坏文件案例{"frame_extra_part", "window=10,20,800,600,5\n", false, 50, 50, std::nullopt, "", 0},
        坏文件案例{"frame_with_spaces", "window= 10 , 20 ,800, 600\n", false, 50, 50, 框甲, "", 0},
        // Kept as read: where it lands is the window side's business, on the
        // monitors there are at the start.
        坏文件案例{"frame_off_every_screen_is_kept", "window=-50000,-50000,960,720\n", false, 50, 50,
                   窗口框{-50000, -50000, 960, 720}, "", 0},
        坏文件案例{"too_many_keys_bounded", 多未知键(1000), false, 50, 50, std::nullopt, "", 最多未知项}),
    [](const auto& 例) { return std::string(例.param.名称); });

class 设置文件 : public ::testing::Test {
 protected:
  void SetUp() override { 夹 = 测试临时夹("判断日志设置测试"); }
  void TearDown() override { std::filesystem::remove_all(夹); }
  void 写文件(const std::string& 文) { std::ofstream(文件(), std::ios::binary) << 文; }
  std::string 读文件() {
    std::ifstream 入(文件(), std::ios::binary);
    return {std::istreambuf_iterator<char>(入), {}};
  }
  std::filesystem::path 夹;
  std::filesystem::path 文件() const { return 夹 / "judgelog" / "judgelog.ini"; }
};

TEST_F(设置文件, 没有文件时是默认并在存时建文件夹与文件) {
  设置存档 档(文件());
  期望相同(档.载入(), 设置{});
  EXPECT_FALSE(std::filesystem::exists(文件())) << "reading writes nothing";
  EXPECT_EQ(档.存(非默认设置()), "");
  设置 期望 = 非默认设置();
  期望.其他项.clear();  // none were in the file read
  期望相同(设置存档(文件()).载入(), 期望);
  EXPECT_FALSE(std::filesystem::exists(临时文件名(文件()))) << "the temporary file is renamed";
}

TEST_F(设置文件, 未知键经载入与存留下) {
  std::filesystem::create_directories(文件().parent_path());
  写文件("newer_feature=on\nalways_on_top=1\n");
  设置存档 档(文件());
  设置 s = 档.载入();
  EXPECT_TRUE(s.选项.置顶);
  s.选项.置顶 = false;
  EXPECT_EQ(档.存(s), "");
  const 设置 回 = 设置存档(文件()).载入();
  EXPECT_FALSE(回.选项.置顶);
  EXPECT_EQ(回.其他项, (std::vector<ini项>{{"newer_feature", "on"}}));
}

TEST_F(设置文件, 没变就不写) {
  设置存档 档(文件());
  档.载入();
  EXPECT_EQ(档.存(非默认设置()), "");
  std::filesystem::remove(文件());
  EXPECT_EQ(档.存(非默认设置()), "");
  EXPECT_FALSE(std::filesystem::exists(文件())) << "the same text is not written again";
  设置 变 = 非默认设置();
  变.每类上限 = 50;
  EXPECT_EQ(档.存(变), "");
  EXPECT_TRUE(std::filesystem::exists(文件()));
}

TEST_F(设置文件, 过长的文件只读开头的整行) {
  std::filesystem::create_directories(文件().parent_path());
  写文件("always_on_top=1\n" + 兆行 + "\nper_category_cap=100\n");
  const 设置 s = 设置存档(文件()).载入();
  EXPECT_TRUE(s.选项.置顶);
  EXPECT_EQ(s.每类上限, 50) << "past the limit";
  // A good line cut by the limit is not read as a shorter value.
  写文件(std::string(设置文件上限 - 19, '#') + "\npoll_interval_ms=100\n");
  EXPECT_EQ(设置存档(文件()).载入().轮询间隔毫秒, 50);
}

TEST_F(设置文件, 读不了写不了的文件给默认和原因) {
  std::filesystem::create_directories(文件());  // a folder where the file should be
  设置存档 档(文件());
  期望相同(档.载入(), 设置{});
  EXPECT_NE(档.存(非默认设置()), "");
  设置存档 无处("");
  期望相同(无处.载入(), 设置{});
  EXPECT_NE(无处.存(非默认设置()), "");
}

TEST(设置交接, 用设置放进启动中的查看器且不动通知) {
  计数信使 信使;
  应用上下文 应用(信使, nullptr);
  int 通知数 = 0;
  应用.选项.选择已变 = [&] { ++通知数; };
  const 设置 s = 非默认设置();
  用设置(s, 应用);
  EXPECT_TRUE(应用.选项.置顶);
  EXPECT_EQ(应用.选项.上次保存目录, s.选项.上次保存目录);
  EXPECT_EQ(应用.轮询.间隔毫秒.load(), 200);
  EXPECT_EQ(应用.日志.访问()->每类上限, 100);
  应用.选项.通知选择已变();
  EXPECT_EQ(通知数, 1) << "the notice stays";
  设置 回 = 现设置(应用, s.窗口);
  回.其他项 = s.其他项;
  期望相同(回, s);
  EXPECT_FALSE(回.选项.选择已变) << "a snapshot carries no notice";
}

}  // namespace
}  // namespace judgelog::test
