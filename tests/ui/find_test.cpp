// Find from the keyboard: opening the field, stepping through the matches
// (which become the selection and come into view), no match, closing.
#include "ui/input/find.h"

#include "input_fixture.h"
#include "ui/input/input_commands.h"
#include "ui/input/selection_actions.h"
#include "ui/layout/hit_test.h"

namespace judgelog::test {
namespace {

class 查找 : public 交互夹具 {
 protected:
  void SetUp() override {
    设高(高度(10));
    放编号行(40);  // "L0" … "L39"; "L3" is in L3 and L30 … L39
    设顶(30, true);
  }
  void 框内按(uint32_t 键, const std::u16string& 文, bool shift = false) {
    EXPECT_TRUE(处理查找框按键(环境, 键, shift, 文));
  }
  int64_t 选中行() { return 选区(应用.选区).起.行.值; }
};

TEST_F(查找, CtrlF打开查找框) {
  处理按键(环境, 键_F, false);
  EXPECT_FALSE(应用.查找.打开) << "F alone is no shortcut";
  处理按键(环境, 键_F, true);
  EXPECT_TRUE(应用.查找.打开);
  EXPECT_EQ(平台.调用, (std::vector<std::string>{"显示查找框"}));
}

TEST_F(查找, 回车F3与Shift逐个选中并滚到可见且不再贴底) {
  设顶(0, false);
  struct 步 {
    const char* 名;
    uint32_t 键;
    bool 在框内, shift;
    int64_t 行, 顶;
    const char* 计数;
  };
  const std::vector<步> 步们 = {
      {"Enter from the top line finds L3", 键_回车, true, false, 3, 0, "第 1 / 11 处"},
      {"F3 in the field: L30, scrolled into view", 键_F3, true, false, 30, 21, "第 2 / 11 处"},
      {"F3 in the log view", 键_F3, false, false, 31, 22, "第 3 / 11 处"},
      {"Shift+F3 in the log view goes back", 键_F3, false, true, 30, 22, "第 2 / 11 处"},
      {"Shift+Enter goes back to L3", 键_回车, true, true, 3, 3, "第 1 / 11 处"},
      {"Shift+Enter before the first wraps to the last", 键_回车, true, true, 39, 30, "第 11 / 11 处"},
      {"Enter after the last wraps to the first", 键_回车, true, false, 3, 3, "第 1 / 11 处"},
  };
  for (const 步& e : 步们) {
    SCOPED_TRACE(e.名);
    if (e.在框内) {
      框内按(e.键, u"l3", e.shift);
    } else {
      处理按键(环境, e.键, false, e.shift);
    }
    EXPECT_EQ(选中行(), e.行);
    EXPECT_EQ(顶(), e.顶);
    EXPECT_FALSE(贴底());
    EXPECT_EQ(应用.查找.计数文, e.计数);
  }
  EXPECT_EQ(稿文本(取选中稿(应用.日志, 应用.选区)), "L3") << "Ctrl+C copies exactly the match";
}

TEST_F(查找, 无匹配时只显示无匹配) {
  框内按(键_回车, u"L3");
  const 选区范围 前 = 选区(应用.选区);
  const int64_t 顶前 = 顶();
  框内按(键_回车, u"没有");
  EXPECT_EQ(应用.查找.计数文, "无匹配");
  const 选区范围 后 = 选区(应用.选区);
  EXPECT_TRUE(后.激活);
  EXPECT_EQ(后.起, 前.起);
  EXPECT_EQ(后.止, 前.止);
  EXPECT_EQ(顶(), 顶前);
}

TEST_F(查找, Esc先关框保留选中再按一次清除并贴底) {
  处理按键(环境, 键_F, true);
  框内按(键_回车, u"L12");
  ASSERT_TRUE(应用.选区.激活);
  框内按(键_Esc, u"L12");
  EXPECT_FALSE(应用.查找.打开);
  EXPECT_TRUE(应用.选区.激活) << "the selection stays";
  EXPECT_EQ(平台.调用, (std::vector<std::string>{"显示查找框", "隐藏查找框"}));
  处理按键(环境, 键_Esc, false);
  EXPECT_FALSE(应用.选区.激活);
  EXPECT_TRUE(贴底());
}

TEST_F(查找, 没有上次的词时F3打开查找框且空词不找) {
  处理按键(环境, 键_F3, false);
  EXPECT_TRUE(应用.查找.打开);
  框内按(键_回车, u"");
  EXPECT_FALSE(应用.选区.激活);
  EXPECT_EQ(应用.查找.计数文, "");
  EXPECT_FALSE(处理查找框按键(环境, 键_A, false, u"x")) << "other keys stay with the field";
}

}  // namespace
}  // namespace judgelog::test
