#include "ui/input/history_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/mapped_file.h"
#include "common/text.h"
#include "log/line_time.h"
#include "log/log_line.h"
#include "log/message_encoder.h"

namespace judgelog {
namespace {

struct 样行 {
  std::string 任务;
  std::string 文;
  int64_t 类;
};

std::string 行消息(const 样行& r, int 秒) {
  入站消息 m;
  m.LeiXing = "行";
  m.RenWuID = r.任务;
  m.PianDuan = {{r.文, "#FF0000"}};
  char 时[32];
  std::snprintf(时, sizeof 时, "2026-12-17 09:%02d:%02d.%03d", 秒 / 60 % 60, 秒 % 60, 秒 % 1000);
  m.ShiJian = 解析行时间文(时);
  return 编码消息(m, {无行时间, r.类}) + "\n";
}

// A session of two tasks; line i has the time 09:MM:SS of second i.
struct 样本 {
  std::string 文;
  std::shared_ptr<const 映射视图> 视;
  会话索引 索引{[this] { return 视; }};
  历史视图 视图{索引};
  explicit 样本(const std::vector<样行>& 行们, std::string 尾 = {}) {
    for (size_t i = 0; i < 行们.size(); ++i) 文 += 行消息(行们[i], static_cast<int>(i));
    文 += 尾;
    视 = 内存视图(文);
    索引.索引到底();
    视图.追上(5);
  }
  std::string 行文(uint64_t 位) {
    std::string s;
    for (const auto& 段 : 视图.行(位).片段) s += 转窄(段.文);
    return s;
  }
};

std::vector<样行> 混合(size_t n) {
  std::vector<样行> r;
  for (size_t i = 0; i < n; ++i) {
    const bool 错 = i % 7 == 3;
    r.push_back({i % 2 ? "B" : "A", (错 ? "风控拒绝 " : "判断 ") + std::to_string(i), 错 ? 类_ERR : 类_开仓});
  }
  return r;
}

TEST(历史视图, 行带时间列与任务id且只在全部任务时带id) {
  样本 s(混合(4));
  ASSERT_EQ(s.视图.显示数(), 4u);
  EXPECT_EQ(s.行文(2), "09:00:02.002 A 判断 2");
  EXPECT_EQ(s.视图.行(2).片段[0].色, 历史时间色);
  EXPECT_EQ(s.视图.行(2).片段.back().色, 解析色("#FF0000"));
  s.视图.设筛选({1, 0});
  ASSERT_EQ(s.视图.显示数(), 2u);
  EXPECT_EQ(s.行文(0), "09:00:01.001 判断 1");
}

TEST(历史视图, 筛选与计数) {
  样本 s(混合(14));
  EXPECT_EQ(s.视图.类计数(0), 14u);
  EXPECT_EQ(s.视图.类计数(类_ERR), 2u);  // lines 3 and 10
  s.视图.设筛选({-1, 类_ERR});
  ASSERT_EQ(s.视图.显示数(), 2u);
  EXPECT_EQ(s.视图.行号(1), 10u);
  s.视图.设筛选({0, 0});  // task A: even lines, line 10 the only ERR
  EXPECT_EQ(s.视图.显示数(), 7u);
  EXPECT_EQ(s.视图.类计数(类_ERR), 1u);
}

TEST(历史视图, 视位夹在列表内) {
  样本 s(混合(20));
  struct 例 {
    const char* 名;
    int64_t 设;
    uint64_t 得;
  };
  for (const 例& c : {例{"负数到顶", -3, 0}, 例{"中间", 7, 7}, 例{"过尾到最后一屏", 99, 15}}) {
    s.视图.设顶(c.设, 5);
    EXPECT_EQ(s.视图.顶(), c.得) << c.名;
  }
  s.视图.设顶(0, 5);
  s.视图.显示到(12, 5);
  EXPECT_EQ(s.视图.顶(), 8u);
  s.视图.显示到(3, 5);
  EXPECT_EQ(s.视图.顶(), 3u);
}

TEST(历史视图, 查找跳过键名和不在筛选里的行并绕回) {
  样本 s(混合(30));
  EXPECT_EQ(s.视图.找("风控", std::nullopt), 3u);
  EXPECT_EQ(s.视图.找("风控", 3), 10u);
  EXPECT_EQ(s.视图.找("风控", 24), 3u);                        // round to the top
  EXPECT_EQ(s.视图.找("任务id", std::nullopt), std::nullopt);  // a key, not text
  EXPECT_EQ(s.视图.找("不存在", std::nullopt), std::nullopt);
  s.视图.设筛选({1, 0});  // task B: odd lines; 3 → 1, 17 → 8
  EXPECT_EQ(s.视图.找("风控", std::nullopt), 1u);
  EXPECT_EQ(s.视图.找("风控", 1), 8u);
}

TEST(历史视图, 下个错误行绕回且无错误时为空) {
  样本 s(混合(12));
  EXPECT_EQ(s.视图.下个错误(std::nullopt), 3u);
  EXPECT_EQ(s.视图.下个错误(3), 10u);
  EXPECT_EQ(s.视图.下个错误(10), 3u);
  s.视图.设筛选({-1, 类_开仓});
  EXPECT_EQ(s.视图.下个错误(std::nullopt), std::nullopt);
}

TEST(历史视图, 选中稿与原文) {
  样本 s(混合(6));
  s.视图.选(3, 1);
  EXPECT_TRUE(s.视图.选中(2));
  EXPECT_FALSE(s.视图.选中(4));
  const 复制稿 稿 = s.视图.选中稿();
  ASSERT_EQ(稿.行.size(), 3u);
  EXPECT_EQ(稿文本(稿), "09:00:01.001 B 判断 1\r\n09:00:02.002 A 判断 2\r\n09:00:03.003 B 风控拒绝 3");
  const std::string 原 = s.视图.选中原文();
  EXPECT_EQ(原, 行消息(混合(6)[1], 1) + 行消息(混合(6)[2], 2) + 行消息(混合(6)[3], 3));
}

TEST(历史视图, 坏行和断尾不进列表) {
  样本 s(混合(3), "not json\n{\"类型\":\"行\",\"任务id\":\"A\"");
  EXPECT_EQ(s.视图.显示数(), 3u);
  EXPECT_EQ(s.索引.跳过数(), 2);
}

TEST(历史视图, 读完后在底则跟随增长否则不动) {
  std::vector<样行> 行们 = 混合(10);
  样本 s(行们);
  s.视图.设顶(99, 5);  // at the end
  s.文 += 行消息(行们[0], 10) + 行消息(行们[1], 11);
  s.视 = 内存视图(s.文);
  s.索引.索引到底();
  EXPECT_TRUE(s.视图.追上(5));
  EXPECT_EQ(s.视图.顶(), 7u);
  s.视图.设顶(2, 5);
  s.文 += 行消息(行们[2], 12);
  s.视 = 内存视图(s.文);
  s.索引.索引到底();
  EXPECT_TRUE(s.视图.追上(5));
  EXPECT_EQ(s.视图.顶(), 2u);
}

TEST(历史视图, 没有时间的行没有时间列) {
  EXPECT_EQ(行时刻(R"({"类型":"行","任务id":"A","片段":[]})"), "");
  EXPECT_EQ(行时刻(R"({"类型":"行","任务id":"A","时间":"2026-12-17 09:41:07.123","类":1})"), "09:41:07.123");
  EXPECT_EQ(行时刻(R"({"时间":"2026-12-17 09:4"})"), "");
}

TEST(历史视图, 滚动条刻度往返) {
  struct 例 {
    const char* 名;
    uint64_t 最大顶;
    uint64_t 顶;
  };
  for (const 例& c : {例{"短表原样", 1000, 417}, 例{"长表到底", uint64_t{5} << 32, uint64_t{5} << 32},
                      例{"长表到顶", uint64_t{5} << 32, 0}}) {
    const int32_t 刻 = 顶到刻度(c.顶, c.最大顶);
    EXPECT_LE(刻, 滚动条刻度上限) << c.名;
    const uint64_t 回 = 刻度到顶(刻, c.最大顶);
    EXPECT_LE(回 > c.顶 ? 回 - c.顶 : c.顶 - 回, c.最大顶 >> 29) << c.名;
  }
}

}  // namespace
}  // namespace judgelog
