// Keyboard shortcuts and the mouse bands of the client area.
#include "input_fixture.h"
#include "ui/input/input_commands.h"
#include "ui/input/menus.h"
#include "ui/input/selection_actions.h"
#include "ui/input/toolbar_clicks.h"

namespace judgelog::test {
namespace {

class 输入 : public 交互夹具 {
 protected:
  void SetUp() override {
    设高(高度(10));
    放编号行(30);  // bottom position 20
  }
  void 选中前两行() {
    应用.选区.锚 = {行序{0}, 0, 0};
    应用.选区.光标 = {行序{1}, 0, 2};
    应用.选区.激活 = true;
  }
};

TEST_F(输入, 字母键只在按住Ctrl时起作用) {
  struct 例 {
    const char* 名;
    uint32_t 键;
    bool ctrl;
    bool 激活;  // selection active afterwards
    bool 已复制;
    int64_t 显示数;
  } 例们[] = {
      {"Ctrl+A全选", 0x41, true, true, false, 30}, {"A无Ctrl", 0x41, false, false, false, 30},
      {"Ctrl+C复制", 0x43, true, true, true, 30},  {"C无Ctrl", 0x43, false, true, false, 30},
      {"Ctrl+L清空", 0x4C, true, false, false, 0}, {"L无Ctrl", 0x4C, false, true, false, 30},
      {"左箭头", 0x25, false, true, false, 30},    {"右箭头带Ctrl", 0x27, true, true, false, 30},
  };
  for (const auto& e : 例们) {
    放编号行(30);
    应用.选区.激活 = false;
    if (e.键 != 0x41) 选中前两行();
    平台.剪贴板.reset();
    处理按键(环境, e.键, e.ctrl);
    EXPECT_EQ(应用.选区.激活, e.激活) << e.名;
    EXPECT_EQ(平台.剪贴板.has_value(), e.已复制) << e.名;
    EXPECT_EQ(应用.日志.访问()->显示数(), e.显示数) << e.名;
  }
}

TEST_F(输入, Ctrl加C无选区不动剪贴板) {
  处理按键(环境, 0x43, true);
  EXPECT_FALSE(平台.剪贴板.has_value());
}

TEST_F(输入, Esc清除选区并回到最新) {
  for (bool 有选区 : {true, false}) {
    设顶(3, false);
    应用.选区.激活 = 有选区;
    处理按键(环境, 0x1B, false);
    EXPECT_FALSE(应用.选区.激活);
    EXPECT_EQ(顶(), 20);
    EXPECT_TRUE(贴底());
  }
}

TEST_F(输入, 滚动键经由按键表) {
  设顶(10, false);
  处理按键(环境, 0x21, false);
  EXPECT_EQ(顶(), 0);
  处理按键(环境, 0x23, true);  // Ctrl does not matter
  EXPECT_EQ(顶(), 20);
  EXPECT_TRUE(贴底());
}

TEST_F(输入, 左键按下按区域分派) {
  // Button 1 ("开仓") spans x 94 .. 173; no button starts left of x 8.
  struct 例 {
    const char* 名;
    int32_t x, y;
    int64_t 筛选;
    bool 开始拖动;
  } 例们[] = {
      {"行情条顶", 100, 0, 0, false},    {"行情条", 100, 10, 0, false},  {"行情条底行", 100, 21, 0, false},
      {"工具栏按钮", 100, 30, 1, false}, {"工具栏空处", 7, 30, 0, true}, {"工具栏按钮之上", 100, 23, 1, false},
      {"工具栏底行", 100, 51, 1, false}, {"日志区", 100, 100, 0, true},  {"窗口之上", 100, -1, 0, true},
  };
  应用.区.宽.store(960);
  for (const auto& e : 例们) {
    切筛选(环境, 0);
    应用.选区.捕获 = false;
    平台.调用.clear();
    处理左键按下(环境, e.x, e.y);
    EXPECT_EQ(应用.日志.访问()->类别筛选, e.筛选) << e.名;
    EXPECT_EQ(应用.选区.捕获, e.开始拖动) << e.名;
    EXPECT_EQ(平台.调用.size(), e.开始拖动 ? 1u : 0u) << e.名;
  }
}

// A press in the toolbar beside its shown buttons starts a drag on the first
// visible row; where the pause button is not drawn, its place is such a spot.
TEST_F(输入, 工具栏空处按下选中首个可视行) {
  应用.区.宽.store(643);
  for (const int32_t x : {7, 650}) {
    设顶(7, false);
    处理左键按下(环境, x, 30);
    EXPECT_EQ(应用.选区.锚.行, 行序{7}) << x;
    EXPECT_TRUE(应用.选区.捕获) << x;
    拖动松开(环境);
  }
  EXPECT_EQ(应用.暂停.暂停.load(), 0) << "the pause button is not drawn at 643";
}

TEST_F(输入, 右键松开按y选菜单) {
  struct 例 {
    int32_t y;
    int32_t 首项命令;
  } 例们[] = {{0, 2001}, {21, 2001}, {22, 1001}, {-1, 1001}, {400, 1001}};
  for (const auto& e : 例们) {
    处理右键松开(环境, e.y);
    ASSERT_FALSE(平台.上次菜单.empty());
    EXPECT_EQ(平台.上次菜单.front().命令, e.首项命令) << "y " << e.y;
  }
}

}  // namespace
}  // namespace judgelog::test
