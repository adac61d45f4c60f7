// The two context menus: items, check marks and what each item does.
#include <chrono>
#include <filesystem>

#include "support/input_fixture.h"
#include "support/temp_folder.h"
#include "ui/input/input_commands.h"
#include "ui/input/menus.h"
#include "ui/input/save_log.h"
#include "ui/input/selection_actions.h"

namespace judgelog::test {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> 勾选项(const std::vector<菜单项>& 项) {
  std::vector<std::string> 出;
  for (const auto& i : 项) {
    if (i.勾) 出.push_back(i.文);
  }
  return 出;
}

class 菜单 : public 交互夹具 {
 protected:
  void SetUp() override {
    设高(高度(10));
    放编号行(30);
  }
  // Picks cmd in the next menu of the given kind.
  void 日志菜单选(int32_t 命令) {
    平台.选 = 命令;
    弹右键菜单(环境);
  }
  void 行情菜单选(int32_t 命令) {
    平台.选 = 命令;
    弹行情菜单(环境);
  }
};

TEST_F(菜单, 显示时间与CtrlT切换时间列且勾选随之) {
  EXPECT_FALSE(应用.选项.显示时间) << "off at start";
  日志菜单选(命令_显示时间);
  EXPECT_TRUE(应用.选项.显示时间);
  EXPECT_TRUE(应用.绘制().显示时间) << "painting sees the switch";
  EXPECT_EQ(勾选项(日志菜单项(应用.日志, 应用.选项)),
            (std::vector<std::string>{"每类保留 50 条（滚动）", "记录到磁盘", "显示时间"}));
  处理按键(环境, 键_T, false);
  EXPECT_TRUE(应用.选项.显示时间) << "T alone is no shortcut";
  处理按键(环境, 键_T, true);
  EXPECT_FALSE(应用.选项.显示时间);
}

TEST_F(菜单, 日志菜单的项与上限勾选) {
  const std::vector<菜单项> 项 = 日志菜单项(应用.日志, 应用.选项);
  ASSERT_EQ(项.size(), 19u);
  const std::pair<int32_t, std::string> 期望[] = {{1001, "复制选中"},
                                                  {1002, "全选"},
                                                  {1003, "复制全部"},
                                                  {1004, "清空日志"},
                                                  {0, ""},
                                                  {1005, "跳到最新"},
                                                  {0, ""},
                                                  {1006, "每类保留 50 条（滚动）"},
                                                  {1007, "每类保留 100 条（滚动）"},
                                                  {0, ""},
                                                  {1008, "查找…"},
                                                  {1009, "保存日志…"},
                                                  {1010, "窗口置顶"},
                                                  {1011, "记录到磁盘"},
                                                  {1031, "显示时间"}};
  for (size_t i = 0; i < std::size(期望); ++i) {
    EXPECT_EQ(项[i].命令, 期望[i].first) << i;
    EXPECT_EQ(项[i].文, 期望[i].second) << i;
    EXPECT_EQ(项[i].分隔, 期望[i].first == 0) << i;
  }
  EXPECT_EQ(勾选项(项), (std::vector<std::string>{"每类保留 50 条（滚动）", "记录到磁盘"}));

  struct 例 {
    int64_t 上限;
    const char* 勾;
  } 例们[] = {{1, "每类保留 50 条（滚动）"},
              {50, "每类保留 50 条（滚动）"},
              {51, "每类保留 100 条（滚动）"},
              {100, "每类保留 100 条（滚动）"}};
  for (const auto& e : 例们) {
    应用.日志.访问()->每类上限 = e.上限;
    EXPECT_EQ(勾选项(日志菜单项(应用.日志, 应用.选项)), (std::vector<std::string>{e.勾, "记录到磁盘"})) << e.上限;
  }
}

TEST_F(菜单, 行情菜单的项与勾选) {
  const std::vector<菜单项> 项 = 行情菜单项(应用.轮询);
  std::vector<std::string> 文;
  for (const auto& i : 项) 文.push_back(i.文);
  EXPECT_EQ(文, (std::vector<std::string>{"10 毫秒", "20 毫秒", "50 毫秒", "100 毫秒", "200 毫秒", "", "暂停刷新",
                                          "立即刷新一次"}));
  EXPECT_EQ(项[0].命令, 2001);
  EXPECT_EQ(项[4].命令, 2005);
  EXPECT_TRUE(项[5].分隔);
  EXPECT_EQ(项[6].命令, 2006);
  EXPECT_EQ(项[7].命令, 2007);
  EXPECT_EQ(勾选项(项), (std::vector<std::string>{"50 毫秒"}));

  应用.轮询.间隔毫秒 = 30;  // not one of the choices: nothing marked
  应用.轮询.暂停 = 1;
  EXPECT_EQ(勾选项(行情菜单项(应用.轮询)), (std::vector<std::string>{"暂停刷新"}));
}

TEST_F(菜单, 行情菜单动作设值并唤醒行情且重绘) {
  struct 例 {
    const char* 名;
    int32_t 命令;
    int32_t 原暂停;
    int32_t 间隔, 暂停;
  } 例们[] = {
      {"10毫秒", 2001, 0, 10, 0},           {"20毫秒", 2002, 0, 20, 0},         {"100毫秒", 2004, 1, 100, 1},
      {"200毫秒", 2005, 0, 200, 0},         {"暂停", 2006, 0, 50, 1},           {"取消暂停", 2006, 1, 50, 0},
      {"立即刷新解除暂停", 2007, 1, 50, 0}, {"立即刷新不暂停", 2007, 0, 50, 0},
  };
  for (const auto& e : 例们) {
    应用.轮询.间隔毫秒 = 50;
    应用.轮询.暂停 = e.原暂停;
    const int 重绘前 = 效果.重绘数;
    行情菜单选(e.命令);
    EXPECT_EQ(应用.轮询.间隔毫秒.load(), e.间隔) << e.名;
    EXPECT_EQ(应用.轮询.暂停.load(), e.暂停) << e.名;
    EXPECT_TRUE(应用.行情.等待唤醒(0ms)) << e.名;
    EXPECT_EQ(效果.重绘数, 重绘前 + 1) << e.名;
  }
}

TEST_F(菜单, 取消的菜单什么都不改) {
  设顶(5, false);
  应用.轮询.暂停 = 1;
  日志菜单选(0);
  行情菜单选(0);
  行情菜单选(1999);
  EXPECT_EQ(平台.调用, (std::vector<std::string>{"菜单", "菜单", "菜单"}));
  EXPECT_EQ(顶(), 5);
  EXPECT_EQ(应用.轮询.暂停.load(), 1);
  EXPECT_EQ(应用.轮询.间隔毫秒.load(), 50);
  EXPECT_FALSE(应用.行情.等待唤醒(0ms));
  EXPECT_EQ(效果.重绘数, 0);
}

TEST_F(菜单, 跳到最新如同End键) {
  设顶(5, false);
  日志菜单选(1005);
  EXPECT_EQ(顶(), 20);
  EXPECT_TRUE(贴底());
}

TEST_F(菜单, 复制选中与复制全部) {
  日志菜单选(1001);  // no selection: the clipboard is left alone
  EXPECT_FALSE(平台.剪贴板.has_value());
  应用.选区.锚 = {行序{1}, 0, 1};
  应用.选区.光标 = {行序{2}, 0, 2};
  应用.选区.激活 = true;
  日志菜单选(1001);
  EXPECT_EQ(平台.剪贴板, "1\r\nL2");
  日志菜单选(1003);
  EXPECT_EQ(平台.剪贴板->substr(0, 14), "L0\r\nL1\r\nL2\r\nL3");
  放行({});
  平台.剪贴板.reset();
  日志菜单选(1003);
  EXPECT_FALSE(平台.剪贴板.has_value());
}

TEST_F(菜单, 全选) {
  日志菜单选(1002);
  EXPECT_TRUE(应用.选区.激活);
  EXPECT_EQ(应用.选区.光标, (选点{行序{29}, 0, 3}));
}

TEST_F(菜单, 清空日志只清当前日志与选区) {
  {
    auto 态 = 应用.日志.访问();
    态->类别筛选 = 0;
    态->每类上限 = 100;
    态->当前任务id = "T1";
    态->已设标题 = "标题";
    态->活.状态尾巴 = "已开 3";
    态->活.下次序 = 30;
  }
  设顶(4, false);
  应用.选区.激活 = true;
  const int 滚动条前 = 效果.滚动条数, 重绘前 = 效果.重绘数;
  日志菜单选(1004);
  auto 态 = 应用.日志.访问();
  EXPECT_EQ(态->显示数(), 0);
  EXPECT_EQ(态->活.环数, 0);
  EXPECT_EQ(态->活.视.顶端行(), 0);
  EXPECT_TRUE(态->活.视.贴底());
  EXPECT_EQ(态->活.状态尾巴, "");
  EXPECT_EQ(态->活.下次序, 0);
  EXPECT_EQ(态->每类上限, 100);
  EXPECT_EQ(态->当前任务id, "T1");
  EXPECT_EQ(态->已设标题, "标题");
  EXPECT_FALSE(应用.选区.激活);
  EXPECT_EQ(效果.滚动条数, 滚动条前 + 1);
  EXPECT_EQ(效果.重绘数, 重绘前 + 1);
}

TEST_F(菜单, 每类上限项改上限并刷新) {
  日志菜单选(1007);
  EXPECT_EQ(应用.日志.访问()->每类上限, 100);
  EXPECT_EQ(勾选项(日志菜单项(应用.日志, 应用.选项)),
            (std::vector<std::string>{"每类保留 100 条（滚动）", "记录到磁盘"}));
  日志菜单选(1006);
  EXPECT_EQ(应用.日志.访问()->每类上限, 50);
  EXPECT_EQ(效果.滚动条数, 2);
  EXPECT_EQ(效果.重绘数, 2);
}

TEST_F(菜单, 窗口置顶来回切换且带勾) {
  EXPECT_FALSE(应用.选项.置顶) << "off at start";
  日志菜单选(命令_窗口置顶);
  EXPECT_TRUE(应用.选项.置顶);
  EXPECT_EQ(勾选项(日志菜单项(应用.日志, 应用.选项)),
            (std::vector<std::string>{"每类保留 50 条（滚动）", "窗口置顶", "记录到磁盘"}));
  日志菜单选(命令_窗口置顶);
  EXPECT_FALSE(应用.选项.置顶);
  EXPECT_EQ(平台.调用, (std::vector<std::string>{"菜单", "置顶", "菜单", "取消置顶"}));
}

TEST_F(菜单, 记录到磁盘默认开_来回切换且带勾) {
  EXPECT_EQ(应用.选项.记录到磁盘.load(), 1) << "on at start";
  日志菜单选(命令_记录到磁盘);
  EXPECT_EQ(应用.选项.记录到磁盘.load(), 0);
  EXPECT_EQ(勾选项(日志菜单项(应用.日志, 应用.选项)), (std::vector<std::string>{"每类保留 50 条（滚动）"}));
  日志菜单选(命令_记录到磁盘);
  EXPECT_EQ(应用.选项.记录到磁盘.load(), 1);
}

// A remembered choice is written as soon as it changes: each command carried
// out ends with the options' change notice; a dismissed menu sends none.
TEST_F(菜单, 执行的命令之后发选择已变通知) {
  int 通知数 = 0;
  应用.选项.选择已变 = [&] { ++通知数; };
  日志菜单选(0);
  行情菜单选(0);
  EXPECT_EQ(通知数, 0);
  日志菜单选(命令_窗口置顶);
  EXPECT_EQ(通知数, 1);
  日志菜单选(命令_保留100);
  EXPECT_EQ(通知数, 2);
  行情菜单选(命令_间隔首 + 4);
  EXPECT_EQ(通知数, 3);
  EXPECT_EQ(应用.轮询.间隔毫秒.load(), 200);
}

std::vector<std::string> 文们(const std::vector<菜单项>& 项) {
  std::vector<std::string> 出;
  for (const auto& i : 项) 出.push_back(i.文);
  return 出;
}

TEST_F(菜单, 提醒与静默时限子菜单在已有项之后) {
  const std::vector<菜单项> 项 = 日志菜单项(应用.日志, 应用.选项);
  ASSERT_EQ(项.size(), 19u);
  EXPECT_TRUE(项[15].分隔);
  EXPECT_EQ(项[16].文, "提醒");
  EXPECT_EQ(文们(项[16].子),
            (std::vector<std::string>{"开仓", "平仓", "ERR", "开仓成功", "平仓成功", "过滤", "", "引擎断开或静默"}));
  EXPECT_EQ(勾选项(项[16].子), (std::vector<std::string>{"ERR", "引擎断开或静默"})) << "defaults";
  EXPECT_EQ(项[17].文, "引擎静默时限");
  EXPECT_EQ(文们(项[17].子), (std::vector<std::string>{"30 秒", "60 秒", "120 秒", "300 秒", "关闭"}));
  EXPECT_EQ(勾选项(项[17].子), (std::vector<std::string>{"60 秒"})) << "default";
  EXPECT_EQ(项[18].命令, 命令_打开记录) << "opening a record comes after every other item";
}

TEST_F(菜单, 提醒与静默时限项改选项并重绘) {
  struct 例 {
    const char* 项;
    int32_t 命令;
    int64_t 提醒类别;
    bool 提醒引擎;
    int64_t 静默限秒;
  } 例们[] = {
      {"过滤 on", 命令_提醒类首 + 5, 类_ERR | 类_过滤, true, 60},
      {"ERR off", 命令_提醒类首 + 2, 类_过滤, true, 60},
      {"开仓 on", 命令_提醒类首, 类_开仓 | 类_过滤, true, 60},
      {"engine off", 命令_提醒引擎, 类_开仓 | 类_过滤, false, 60},
      {"30 s", 命令_静默首, 类_开仓 | 类_过滤, false, 30},
      {"off", 命令_静默首 + 4, 类_开仓 | 类_过滤, false, 0},
      {"300 s", 命令_静默首 + 3, 类_开仓 | 类_过滤, false, 300},
      {"engine on", 命令_提醒引擎, 类_开仓 | 类_过滤, true, 300},
  };
  int 重绘 = 0;
  for (const auto& e : 例们) {
    日志菜单选(e.命令);
    EXPECT_EQ(应用.选项.提醒类别, e.提醒类别) << e.项;
    EXPECT_EQ(应用.选项.提醒引擎, e.提醒引擎) << e.项;
    EXPECT_EQ(应用.选项.静默限秒, e.静默限秒) << e.项;
    EXPECT_EQ(效果.重绘数, ++重绘) << e.项;
  }
  // Beside the choices: nothing changes.
  const int64_t 前类别 = 应用.选项.提醒类别;
  const bool 前引擎 = 应用.选项.提醒引擎;
  const int64_t 前限 = 应用.选项.静默限秒;
  日志菜单选(命令_提醒引擎 + 1);
  日志菜单选(命令_静默首 + 5);
  EXPECT_EQ(应用.选项.提醒类别, 前类别);
  EXPECT_EQ(应用.选项.提醒引擎, 前引擎);
  EXPECT_EQ(应用.选项.静默限秒, 前限);
  EXPECT_EQ(效果.重绘数, 重绘);
}

TEST_F(菜单, 打开记录的项与CtrlO都请平台打开) {
  日志菜单选(命令_打开记录);
  处理按键(环境, 键_O, false);  // O alone does nothing
  处理按键(环境, 键_O, true);
  EXPECT_EQ(平台.调用, (std::vector<std::string>{"菜单", "打开记录", "打开记录"}));
}

TEST_F(菜单, 查找项打开查找框) {
  日志菜单选(命令_查找);
  EXPECT_TRUE(应用.查找.打开);
  EXPECT_EQ(平台.调用, (std::vector<std::string>{"菜单", "显示查找框"}));
}

class 保存菜单 : public 菜单 {
 protected:
  void SetUp() override {
    菜单::SetUp();
    夹 = test::测试临时夹("判断日志菜单测试");
    应用.日志.访问()->当前任务id = "T1";
  }
  void TearDown() override { std::filesystem::remove_all(夹); }
  std::string 内容(保存格式 格式) { return 保存内容(应用.日志, 应用.行情, 格式); }
  std::filesystem::path 夹;
};

TEST_F(保存菜单, 建议名带任务与本地时刻取消则不写) {
  日志菜单选(命令_保存日志);
  EXPECT_EQ(平台.上次建议名, "判断日志-T1-20261217-093015.txt");
  EXPECT_TRUE(std::filesystem::is_empty(夹));
  EXPECT_TRUE(平台.错误们.empty());
}

TEST_F(保存菜单, 按所选扩展名写两种格式) {
  平台.保存到 = 夹 / "a.txt";
  日志菜单选(命令_保存日志);
  平台.保存到 = 夹 / "a.jsonl";
  日志菜单选(命令_保存日志);
  EXPECT_TRUE(平台.错误们.empty());
  EXPECT_EQ(std::filesystem::file_size(夹 / "a.txt"), 内容(保存格式::文本).size());
  EXPECT_EQ(std::filesystem::file_size(夹 / "a.jsonl"), 内容(保存格式::会话).size());
  EXPECT_NE(内容(保存格式::文本), 内容(保存格式::会话));
}

TEST_F(保存菜单, 成功的保存记下文件夹下次从那里开始) {
  日志菜单选(命令_保存日志);
  EXPECT_EQ(平台.上次起始目录, std::filesystem::path()) << "nothing remembered yet: the dialog picks";
  std::filesystem::create_directories(夹 / "日志");
  平台.保存到 = 夹 / "日志" / "a.txt";
  日志菜单选(命令_保存日志);
  EXPECT_EQ(从UTF8路径(应用.选项.上次保存目录), 夹 / "日志");
  日志菜单选(命令_保存日志);
  EXPECT_EQ(平台.上次起始目录, 夹 / "日志");
}

TEST_F(保存菜单, 失败时报原因且不改别的) {
  平台.保存到 = 夹 / "没有的文件夹" / "a.txt";
  设顶(5, false);
  日志菜单选(命令_保存日志);
  ASSERT_EQ(平台.错误们.size(), 1u);
  EXPECT_TRUE(平台.错误们[0].starts_with("保存日志失败：")) << 平台.错误们[0];
  EXPECT_EQ(顶(), 5);
  EXPECT_TRUE(std::filesystem::is_empty(夹));
  EXPECT_EQ(应用.选项.上次保存目录, "") << "a failed save's folder is not remembered";
}

}  // namespace
}  // namespace judgelog::test
