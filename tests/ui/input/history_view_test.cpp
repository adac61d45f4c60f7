#include "ui/input/history_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/mapped_file.h"
#include "common/text.h"
#include "log/line_time.h"
#include "log/log_line.h"
#include "log/message_encoder.h"
#include "ui/input/scrolling.h"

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

// Where a search starts: a selected row, or without a selection the top row.
struct 起于 {
  int64_t 选 = -1;  // the selected row, or -1 for none
  int64_t 顶 = 0;   // the top row (one row visible, so any row can be on top)
};

void 置起点(历史视图& 视图, 起于 从) {
  视图.取消选();
  视图.设顶(从.顶, 1);
  if (从.选 >= 0) 视图.选(static_cast<uint64_t>(从.选), static_cast<uint64_t>(从.选));
}

constexpr auto 下 = 查找方向::下一个;
constexpr auto 上 = 查找方向::上一个;
constexpr std::optional<uint64_t> 无{};

TEST(历史视图, 查找不分ASCII大小写_两个方向绕回) {
  样本 s({{"A", "心跳 MT5 ok", 类_开仓},
          {"A", "币安 WebSocket 无响应", 类_ERR},
          {"A", "判断 2", 类_开仓},
          {"A", "MT5 websocket 恢复", 类_开仓},
          {"A", "Été \"引号\" C:\\路径", 类_开仓},
          {"A", "判断 5", 类_开仓},
          {"A", "WEBSOCKET 断开", 类_ERR},
          {"A", "判断 7", 类_开仓}});
  struct 例 {
    const char* 名;
    std::string 词;
    起于 从;
    查找方向 向;
    std::optional<uint64_t> 期望;
  };
  const 例 例们[] = {
      {"大小写混排向下", "websocket", {1, 0}, 下, 3},
      {"向下到底后绕回顶", "websocket", {6, 0}, 下, 1},
      {"向上", "WebSocket", {6, 0}, 上, 3},
      {"向上到顶后绕回底", "websocket", {1, 0}, 上, 6},
      {"只有所选一行时回到它", "OK", {0, 0}, 下, 0},
      {"只有所选一行时向上也回到它", "OK", {0, 5}, 上, 0},
      {"无选区从顶行起且含顶行", "WEBSOCKET", {-1, 3}, 下, 3},
      {"无选区向上从顶行之前", "websocket", {-1, 3}, 上, 1},
      {"非ASCII字符不折", "été", {-1, 0}, 下, 无},
      {"非ASCII原样能找到", "ÉTé", {-1, 0}, 下, 4},
      {"引号和反斜杠照文本找", "\"引号\" c:\\", {-1, 0}, 上, 4},
      {"无匹配向下", "zzz", {2, 0}, 下, 无},
      {"无匹配向上", "zzz", {2, 0}, 上, 无},
      {"键名不是文本", "任务ID", {-1, 0}, 下, 无},
  };
  for (const 例& e : 例们) {
    置起点(s.视图, e.从);
    EXPECT_EQ(s.视图.找(e.词, e.向), e.期望) << e.名;
  }
}

TEST(历史视图, 查找只落在筛选里的行) {
  样本 s(混合(30));  // 风控 on lines 3, 10, 17, 24
  struct 例 {
    const char* 名;
    int32_t 任务;
    起于 从;
    查找方向 向;
    std::optional<uint64_t> 期望;
  };
  const 例 例们[] = {
      {"全部从顶", -1, {-1, 0}, 下, 3},    {"全部从所选", -1, {3, 0}, 下, 10},
      {"全部绕回顶", -1, {24, 0}, 下, 3},  {"全部向上绕回底", -1, {3, 0}, 上, 24},
      {"任务B从顶", 1, {-1, 0}, 下, 1},    {"任务B向下", 1, {1, 0}, 下, 8},  // odd lines: 3 and 17
      {"任务B向上绕回", 1, {1, 0}, 上, 8}, {"任务B向上", 1, {8, 0}, 上, 1},
  };
  for (const 例& e : 例们) {
    s.视图.设筛选({e.任务, 0});
    置起点(s.视图, e.从);
    EXPECT_EQ(s.视图.找("风控", e.向), e.期望) << e.名;
  }
}

TEST(历史视图, 错误行两个方向绕回且无错误时为空) {
  样本 s(混合(12));  // ERR on lines 3 and 10
  struct 例 {
    const char* 名;
    uint8_t 类位;
    起于 从;
    查找方向 向;
    std::optional<uint64_t> 期望;
  };
  const 例 例们[] = {
      {"从顶", 0, {-1, 0}, 下, 3},
      {"下一个", 0, {3, 0}, 下, 10},
      {"绕回顶", 0, {10, 0}, 下, 3},
      {"上一个", 0, {10, 0}, 上, 3},
      {"绕回底", 0, {3, 0}, 上, 10},
      {"从顶行前向上", 0, {-1, 10}, 上, 3},
      {"筛掉了全部错误", 类_开仓, {-1, 0}, 下, 无},
      {"筛掉了全部错误向上", 类_开仓, {-1, 0}, 上, 无},
  };
  for (const 例& e : 例们) {
    s.视图.设筛选({-1, e.类位});
    置起点(s.视图, e.从);
    EXPECT_EQ(s.视图.找错误(e.向), e.期望) << e.名;
  }
}

TEST(历史视图, 键和滚动条命令移动视图一样) {
  样本 s(混合(20));
  struct 例 {
    const char* 名;
    uint32_t 键;
    uint16_t 滚动条命令;
    uint64_t 顶;  // from 10, five rows shown, 15 the last top
  };
  const 例 例们[] = {
      {"上一行", 键_上, 滚_上行, 9},    {"下一行", 键_下, 滚_下行, 11}, {"上一页", 键_上页, 滚_上页, 5},
      {"下一页", 键_下页, 滚_下页, 15}, {"到顶", 键_首, 滚_顶, 0},      {"到底", 键_尾, 滚_底, 15},
  };
  for (const 例& e : 例们) {
    const auto 动 = 按键移动(e.键);
    ASSERT_TRUE(动.has_value()) << e.名;
    EXPECT_EQ(滚动条移动(e.滚动条命令), 动) << e.名;
    s.视图.设顶(10, 5);
    s.视图.移动(*动, 5);
    EXPECT_EQ(s.视图.顶(), e.顶) << e.名;
  }
  EXPECT_EQ(按键移动(0x72), std::nullopt);  // F3
  EXPECT_EQ(滚动条移动(滚_拇指拖动), std::nullopt);
  s.视图.设顶(14, 5);
  s.视图.移动(历史移动::下一页, 5);
  EXPECT_EQ(s.视图.顶(), 15u) << "a page down stops at the last top";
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
