// Hit testing, selection ranges and the copied texts.
#include "ui/input/selection.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "input_fixture.h"
#include "ui/input/find.h"
#include "ui/input/selection_actions.h"
#include "ui/layout/hit_test.h"

namespace judgelog::test {
namespace {

选点 点(int64_t 行, int64_t 段, int64_t 单位) { return {行序{行}, 段, 单位}; }

// --- pure functions -------------------------------------------------------

struct 下标例 {
  const char* 名;
  片段稿 片;
  int32_t 偏移;
  int64_t 期望;
};

TEST(字下标, 表) {
  片段稿 有前缀 = 段("abcd");
  有前缀.宽 = 40;
  有前缀.字宽 = {0, 7, 20, 31, 40};
  const 下标例 例[] = {
      {"无前缀宽_15在第1单位", 段("abcd", 10, false), 15, 1},
      {"无前缀宽_40为末尾", 段("abcd", 10, false), 40, 4},
      {"无前缀宽_0为首", 段("abcd", 10, false), 0, 0},
      {"无前缀宽_超出宽度为末尾", 段("abcd", 10, false), 99, 4},
      {"有前缀宽_19在第1单位", 有前缀, 19, 1},
      {"有前缀宽_20在第2单位", 有前缀, 20, 2},
      {"负偏移为首", 有前缀, -5, 0},
      {"空段为0", 段(""), 5, 0},
  };
  for (const auto& e : 例) {
    const 日志行 l = 造行({e.片});
    EXPECT_EQ(字下标(l.片段()[0], e.偏移), e.期望) << e.名;
  }
}

TEST(字宽值, 无前缀宽时按比例且两端钳住) {
  const 日志行 l = 造行({段("abcd", 10, false)});
  const 日志片段 s = l.片段()[0];
  EXPECT_EQ(字宽值(s, -1), 0);
  EXPECT_EQ(字宽值(s, 1), 10);
  EXPECT_EQ(字宽值(s, 3), 30);
  EXPECT_EQ(字宽值(s, 9), 40);
  片段稿 短 = 段("abc", 10, false);
  短.宽 = 10;  // 10 * 1 / 3 truncates
  EXPECT_EQ(字宽值(造行({短}).片段()[0], 1), 3);
}

TEST(定位, 按片段累计宽度) {
  const 日志行 l = 造行({段("ab"), 段(""), 段("cde")});  // 20 px, 0 px, 30 px from x = 8
  struct 例 {
    const char* 名;
    int32_t x;
    行内位置 期望;
  } 例们[] = {
      {"左边距内为首", 0, {0, 0}},       {"首段第二单位", 8 + 15, {0, 1}},    {"空段被跳过", 8 + 20, {2, 0}},
      {"末段中间", 8 + 20 + 25, {2, 2}}, {"行尾之右为末段末尾", 500, {2, 3}},
  };
  for (const auto& e : 例们) EXPECT_EQ(定位(l, 布局{}, e.x), e.期望) << e.名;
  EXPECT_EQ(定位(日志行{}, 布局{}, 50), (行内位置{0, 0}));
}

TEST(选区, 按阅读顺序且无选区时为零) {
  选区状态 态;
  态.锚 = 点(4, 1, 2);
  态.光标 = 点(2, 0, 3);
  EXPECT_FALSE(选区(态).激活);
  EXPECT_EQ(选区(态).起, (选点{}));
  态.激活 = true;
  EXPECT_EQ(选区(态).起, (选点{行序{2}, 0, 3}));
  EXPECT_EQ(选区(态).止, (选点{行序{4}, 1, 2}));
  std::swap(态.锚, 态.光标);
  EXPECT_EQ(选区(态).起, (选点{行序{2}, 0, 3}));
  EXPECT_TRUE(点前(点(1, 5, 5), 点(2, 0, 0)));
  EXPECT_TRUE(点前(点(2, 0, 9), 点(2, 1, 0)));
  EXPECT_FALSE(点前(点(2, 1, 3), 点(2, 1, 3)));
}

// The text of a slice, the pieces joined.
std::string 切行文本(const 日志行& 行, int64_t s0, int64_t u0, int64_t s1, int64_t u1) {
  std::string 文;
  for (const 色段& 段 : 切行片段(行, s0, u0, s1, u1)) 文 += 段.文;
  return 文;
}

TEST(切行文本, 表) {
  const 日志行 l = 造行({段("开仓ab"), 段("XYZ")});
  // "𝄞" is a surrogate pair: units 1 and 2 of "a𝄞b".
  const 日志行 对 =
      造行({段("a\xF0\x9D\x84\x9E"
               "b")});
  struct 例 {
    const char* 名;
    const 日志行& 行;
    int64_t s0, u0, s1, u1;
    std::string 期望;
  } 例们[] = {
      {"整行", l, 0, 0, 1, -1, "开仓abXYZ"},
      {"段内一截", l, 0, 1, 0, 3, "仓a"},
      {"跨段", l, 0, 3, 1, 2, "bXY"},
      {"起点为负当0", l, -3, -1, 0, -1, "开仓ab"},
      {"止段越界钳到末段", l, 1, 0, 9, 99, "XYZ"},
      {"起段在止段之后为空", l, 1, 0, 0, -1, ""},
      {"空行为空", 日志行{}, 0, 0, 0, -1, ""},
      {"止于代理对中间", 对, 0, 0, 0, 2, "a\xEF\xBF\xBD"},
      {"起于代理对中间", 对, 0, 2, 0, -1,
       "\xEF\xBF\xBD"
       "b"},
  };
  for (const auto& e : 例们) EXPECT_EQ(切行文本(e.行, e.s0, e.u0, e.s1, e.u1), e.期望) << e.名;
}

// --- on the shared state ----------------------------------------------------

class 选择 : public 交互夹具 {};

TEST_F(选择, 命中按行与钳位) {
  设高(高度(10));
  放编号行(100);
  设顶(10, false);
  struct 例 {
    const char* 名;
    int32_t x, y;
    选点 期望;
  } 例们[] = {
      {"首行左端", 8, 60, 点(10, 0, 0)},
      {"第二行", 8, 79, 点(11, 0, 0)},
      {"工具栏高度归首行", 8, 40, 点(10, 0, 0)},
      {"行情条之上也归首行", 8, -30, 点(10, 0, 0)},
      {"最后一行之下归末可视行", 8, 5000, 点(19, 0, 0)},
      {"字中间", 8 + 15, 60, 点(10, 0, 1)},
  };
  for (const auto& e : 例们) {
    const 命中结果 r = 命中(应用.日志, 布局{}, 可视行数(应用.区), e.x, e.y);
    EXPECT_TRUE(r.成) << e.名;
    EXPECT_EQ(r.点, e.期望) << e.名;
  }
  // Rows below the display order clamp to its last line.
  放编号行(12);
  EXPECT_EQ(命中(应用.日志, 布局{}, 可视行数(应用.区), 8, 5000).点, (选点{行序{11}, 0, 0}));
  放行({});
  EXPECT_FALSE(命中(应用.日志, 布局{}, 可视行数(应用.区), 8, 60).成);
}

// Lines 2..4 of the example: two segments each.
class 三行选择 : public 交互夹具 {
 protected:
  void SetUp() override {
    设高(高度(10));
    std::vector<行指针> 行们;
    for (int i = 0; i < 6; ++i) {
      const std::string n = std::to_string(i);
      行们.push_back(行({段("abcde" + n), 段("vwxyz" + n)}));
    }
    放行(行们);
  }
  void 选(选点 锚, 选点 光标) {
    应用.选区.锚 = 锚;
    应用.选区.光标 = 光标;
    应用.选区.激活 = !(锚 == 光标);
  }
};

TEST_F(三行选择, 前后两个方向复制同一段文本) {
  const std::string 期望 = "de2vwxyz2\r\nabcde3vwxyz3\r\nabcde4vw";
  选(点(2, 0, 3), 点(4, 1, 2));
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), 期望);
  选(点(4, 1, 2), 点(2, 0, 3));
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), 期望);
}

TEST_F(三行选择, 段内选区无换行且无选区时为空) {
  选(点(1, 1, 1), 点(1, 1, 4));
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), "wxy");
  选(点(1, 1, 1), 点(1, 1, 1));
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), "");
}

TEST_F(三行选择, 不在的行不越界) {
  // An end line that is not there: the selection runs to the end of the last
  // line before it; a start after every line gives nothing.
  选(点(4, 1, 3), 点(40, 0, 2));
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), "yz4\r\nabcde5vwxyz5");
  选(点(40, 0, 0), 点(41, 0, 2));
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), "");
}

// A full ring of lines "N0000" … "N0999", even ones 开仓 and odd ones 平仓,
// with N0846 from unit 1 to N0848 before unit 3 selected.
class 选区锚定 : public 交互夹具 {
 protected:
  void SetUp() override {
    设高(高度(20));
    auto 态 = 应用.日志.访问();
    态->每类上限 = 1000;
    态->切换任务("A", 可视行数(应用.区));
    for (int i = 0; i < 1000; ++i) 压(*态, i);
    应用.选区.日志号 = 态->活.号;
    应用.选区.锚 = 点(846, 0, 1);
    应用.选区.光标 = 点(848, 0, 3);
    应用.选区.激活 = true;
  }
  static void 压(日志状态& 态, int i) {
    char 文[8];
    std::snprintf(文, sizeof 文, "N%04d", i);
    auto l = std::make_shared<日志行>(造行({段(文)}, i % 2 == 0 ? 类_开仓 : 类_平仓));
    态.压入行(std::move(l));
  }
  // Pushes n more numbered lines after the last, keeping the view as the
  // line path does.
  void 续(int n) {
    auto 态 = 应用.日志.访问();
    const int 起 = static_cast<int>(态->活.下次序);
    for (int i = 起; i < 起 + n; ++i) {
      const int64_t 原顶序 = 态->顶端序();
      压(*态, i);
      态->保持视图(原顶序, 可视行数(应用.区), 应用.选区.选择中.load() == 0);
    }
  }
  void 筛(int64_t 值) { 应用.日志.访问()->设筛选(值, 可视行数(应用.区)); }
  // The highlighted pieces of the visible rows, as text.
  std::string 高亮文() {
    std::string 文;
    auto 态 = 应用.日志.访问();
    const 选区范围 区 = 选区(应用.选区);
    if (!区.在(态->活.号)) return 文;
    for (int64_t p = 0; p < 态->显示数(); ++p) {
      const 行指针& l = 态->取显示行(p);
      const 行内切片 片 = 选中切片(*l, 区.起, 区.止);
      if (!片.有) continue;
      if (!文.empty()) 文 += "|";
      for (const 色段& 段 : 切行片段(*l, 片.首段, 片.首单位, 片.末段, 片.末单位)) 文 += 段.文;
    }
    return 文;
  }
};

TEST_F(选区锚定, 高亮与复制始终是所选的行) {
  const int64_t 可视 = 高度(20);
  struct 步 {
    const char* 名;
    std::function<void()> 做;
    std::string 复制;  // "" also means nothing is highlighted
  };
  const std::string 原文 = "0846\r\nN0847\r\nN08";
  const std::vector<步> 步们 = {
      {"as selected", [] {}, 原文},
      {"the ring turns by ten", [&] { 续(10); }, 原文},
      {"the ring turns by one more", [&] { 续(1); }, 原文},
      {"a resize",
       [&] {
         设高(高度(7));
         应用.日志.访问()->夹紧视图(可视);
       },
       原文},
      {"filter 开仓 hides N0847", [&] { 筛(类_开仓); }, "0846\r\nN08"},
      {"the 开仓 list capped to 50 drops both", [&] { 应用.日志.设每类上限(50, 可视); }, ""},
      {"back to all lines", [&] { 筛(0); }, 原文},
      {"another task's log",
       [&] {
         应用.日志.访问()->切换任务("B", 可视);
         续(900);
       },
       ""},
      {"the task restored", [&] { 应用.日志.访问()->切换任务("A", 可视); }, 原文},
      {"N0846 leaves the ring", [&] { 续(836); }, "N0847\r\nN08"},
      {"N0848 leaves the ring", [&] { 续(2); }, ""},
  };
  for (const 步& e : 步们) {
    SCOPED_TRACE(e.名);
    e.做();
    EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), e.复制);
    std::string 高 = 高亮文();
    std::replace(高.begin(), 高.end(), '|', '\n');
    std::string 复 = e.复制;
    std::erase(复, '\r');
    EXPECT_EQ(高, 复) << "the highlight is what is copied";
  }
}

TEST_F(选区锚定, 查找的匹配随行而在F3从它继续) {
  查找文本(环境, u"n095", 查找方向::下一个);
  EXPECT_EQ(应用.查找.计数文, "第 1 / 10 处");
  续(10);
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), "N095");
  EXPECT_EQ(高亮文(), "N095");
  再次查找(环境, 查找方向::下一个);
  EXPECT_EQ(应用.查找.计数文, "第 2 / 10 处");
  EXPECT_EQ(应用.选区.锚, 点(951, 0, 0));
  // Every match leaves the ring: nothing is found and nothing is left selected.
  续(1000);
  再次查找(环境, 查找方向::下一个);
  EXPECT_EQ(应用.查找.计数文, "无匹配");
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), "");
}

TEST_F(选区锚定, 清空后同号的新行不被选中) {
  应用.日志.访问()->清空日志();
  续(1000);
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), "");
  EXPECT_EQ(高亮文(), "");
}

TEST_F(选区锚定, 被挤出的存档任务的选区不再出现) {
  {
    auto 态 = 应用.日志.访问();
    for (int t = 0; t < 10; ++t) 态->切换任务("T" + std::to_string(t), 可视行数(应用.区));
    EXPECT_EQ(态->存档.count("A"), 0u) << "A was evicted";
  }
  续(1000);
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), "");
}

TEST_F(选区锚定, 拖动中来了新行选点仍在按下的行) {
  设顶(800, false);
  拖动按下(环境, 8 + 10, 60);  // N0800, unit 1
  续(30);                      // the view holds still while the button is down
  拖动移动(环境, 8 + 30, 60 + 21 * 2);
  拖动松开(环境);
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), "0800\r\nN0801\r\nN08");
}

TEST_F(三行选择, 复制全部只含筛选显示的行) {
  EXPECT_EQ(稿文本(取全部稿(应用.日志)),
            "abcde0vwxyz0\r\nabcde1vwxyz1\r\nabcde2vwxyz2\r\nabcde3vwxyz3\r\nabcde4vwxyz4\r\nabcde5vwxyz5");
  应用.日志.访问()->显示序 = {1, 4};
  EXPECT_EQ(稿文本(取全部稿(应用.日志)), "abcde1vwxyz1\r\nabcde4vwxyz4");
  应用.日志.访问()->显示序.clear();
  EXPECT_EQ(稿文本(取全部稿(应用.日志)), "");
}

TEST_F(选择, 全选三行锚在起点光标在最新行末且顶端不动) {
  设高(高度(2));
  放行({行({段("a")}), 行({段("bb")}), 行({段("c"), 段("12345")})});
  设顶(0, false);
  全选日志(环境);
  EXPECT_EQ(应用.选区.锚, (选点{行序{0}, 0, 0}));
  EXPECT_EQ(应用.选区.光标, (选点{行序{2}, 1, 5}));
  EXPECT_TRUE(应用.选区.激活);
  EXPECT_FALSE(贴底());
  EXPECT_EQ(顶(), 0);
  EXPECT_EQ(效果.重绘数, 1);
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), "a\r\nbb\r\nc12345");
}

TEST_F(选择, 空显示全选清除选区并回到最新) {
  设高(高度(2));
  放行({});
  应用.选区.激活 = true;
  设顶(0, false);
  全选日志(环境);
  EXPECT_FALSE(应用.选区.激活);
  EXPECT_TRUE(贴底());
}

TEST_F(选择, 拖动三步) {
  设高(高度(10));
  放编号行(30);
  设顶(20, true);

  拖动按下(环境, 8, 60);
  EXPECT_EQ(平台.调用, (std::vector<std::string>{"焦点+捕获"}));
  EXPECT_TRUE(应用.选区.捕获);
  EXPECT_EQ(应用.选区.选择中.load(), 1);
  EXPECT_FALSE(贴底());
  EXPECT_FALSE(应用.选区.激活);
  EXPECT_EQ(应用.选区.锚, (选点{行序{20}, 0, 0}));

  拖动移动(环境, 8 + 30, 60 + 21 * 2);
  EXPECT_TRUE(应用.选区.激活);
  EXPECT_EQ(应用.选区.光标, (选点{行序{22}, 0, 3}));
  // Back onto the starting boundary: nothing is selected.
  拖动移动(环境, 8, 60);
  EXPECT_FALSE(应用.选区.激活);
  拖动移动(环境, 8 + 20, 60 + 21);
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), "L20\r\nL2");

  拖动松开(环境);
  EXPECT_EQ(平台.调用.back(), "释放捕获");
  EXPECT_FALSE(应用.选区.捕获);
  EXPECT_EQ(应用.选区.选择中.load(), 0);
  EXPECT_TRUE(应用.选区.激活);
  EXPECT_EQ(顶(), 20);  // the selection keeps the view where it is
  EXPECT_FALSE(贴底());

  // Moves without the capture change nothing.
  拖动移动(环境, 8, 200);
  EXPECT_EQ(应用.选区.光标, (选点{行序{21}, 0, 2}));
}

TEST_F(选择, 单击不留选区并回到最新) {
  设高(高度(10));
  放编号行(30);
  设顶(3, false);
  拖动按下(环境, 8, 60);
  拖动松开(环境);
  EXPECT_FALSE(应用.选区.激活);
  EXPECT_EQ(顶(), 20);
  EXPECT_TRUE(贴底());
}

TEST_F(选择, 松开时无捕获不释放但仍清选择中) {
  设高(高度(10));
  放编号行(30);
  应用.选区.选择中.store(1);
  拖动松开(环境);
  EXPECT_TRUE(平台.调用.empty());
  EXPECT_EQ(应用.选区.选择中.load(), 0);
  EXPECT_TRUE(贴底());
}

TEST_F(选择, 空显示按下仍清激活并请求重绘) {
  设高(高度(10));
  应用.选区.锚 = {行序{5}, 1, 2};
  应用.选区.激活 = true;
  拖动按下(环境, 8, 60);
  EXPECT_FALSE(应用.选区.激活);
  EXPECT_EQ(应用.选区.锚, (选点{行序{5}, 1, 2}));
  EXPECT_EQ(效果.重绘数, 1);
}

}  // namespace
}  // namespace judgelog::test
