#include "ui/input/menus.h"

#include <iterator>
#include <string>

#include "common/ui_effects.h"
#include "log/category_filters.h"
#include "log/engine_watch.h"
#include "log/log_model.h"
#include "ui/input/find.h"
#include "ui/input/save_log.h"
#include "ui/input/scrolling.h"
#include "ui/input/selection_actions.h"

namespace judgelog {
namespace {

菜单项 文项(int32_t 命令, std::string 文, bool 勾 = false) { return {命令, std::move(文), 勾, false, {}}; }
菜单项 分隔() { return {0, {}, false, true, {}}; }
菜单项 子菜单(std::string 文, std::vector<菜单项> 子) { return {0, std::move(文), false, false, std::move(子)}; }

// Alerts per category and for the engine, and the silence limit of the title.
void 加看守项(std::vector<菜单项>& 项, const 窗口选项& 选项) {
  std::vector<菜单项> 提醒;
  for (const auto& 筛 : 类别筛选表) {
    const int 下 = 类下标(筛.值);
    if (下 < 0) continue;
    提醒.push_back(文项(命令_提醒类首 + 下, std::string(筛.文), (选项.提醒类别 & 筛.值) != 0));
  }
  提醒.push_back(分隔());
  提醒.push_back(文项(命令_提醒引擎, "引擎断开或静默", 选项.提醒引擎));
  std::vector<菜单项> 静默;
  for (size_t i = 0; i < std::size(静默限选项); ++i) {
    const int64_t 秒 = 静默限选项[i];
    静默.push_back(
        文项(命令_静默首 + static_cast<int32_t>(i), 秒 > 0 ? std::to_string(秒) + " 秒" : "关闭", 选项.静默限秒 == 秒));
  }
  项.push_back(分隔());
  项.push_back(子菜单("提醒", std::move(提醒)));
  项.push_back(子菜单("引擎静默时限", std::move(静默)));
}

// Carries out a command of the two submenus; false for any other.
bool 执行看守命令(交互环境& 环境, int32_t 命令) {
  if (命令 >= 命令_提醒类首 && 命令 < 命令_提醒类首 + 类别数) {
    环境.选项.提醒类别 ^= int64_t{1} << (命令 - 命令_提醒类首);
  } else if (命令 == 命令_提醒引擎) {
    环境.选项.提醒引擎 = !环境.选项.提醒引擎;
  } else if (命令 >= 命令_静默首 && 命令 < 命令_静默首 + static_cast<int32_t>(std::size(静默限选项))) {
    环境.选项.静默限秒 = 静默限选项[static_cast<size_t>(命令 - 命令_静默首)];
  } else {
    return false;
  }
  // The repaint composes the title's tails with the new limit.
  环境.效果.请求重绘();
  return true;
}

}  // namespace

std::vector<菜单项> 日志菜单项(日志模型& 日志, const 窗口选项& 选项) {
  const int64_t 上限 = 日志.访问()->每类上限;
  std::vector<菜单项> 项{
      文项(命令_复制选中, "复制选中"),
      文项(命令_全选, "全选"),
      文项(命令_复制全部, "复制全部"),
      文项(命令_清空日志, "清空日志"),
      分隔(),
      文项(命令_跳到最新, "跳到最新"),
      分隔(),
      文项(命令_保留50, "每类保留 50 条（滚动）", 上限 <= 上限选项[0]),
      文项(命令_保留100, "每类保留 100 条（滚动）", 上限 > 上限选项[0]),
      分隔(),
      文项(命令_查找, "查找…"),
      文项(命令_保存日志, "保存日志…"),
      文项(命令_窗口置顶, "窗口置顶", 选项.置顶),
      文项(命令_记录到磁盘, "记录到磁盘", 选项.记录到磁盘.load() != 0),
      // Line times.
      文项(命令_显示时间, "显示时间", 选项.显示时间),
  };
  加看守项(项, 选项);
  项.push_back(文项(命令_打开记录, "打开记录…"));
  return 项;
}

std::vector<菜单项> 行情菜单项(const 轮询控制& 轮询) {
  const int32_t 间隔 = 轮询.间隔毫秒.load();
  std::vector<菜单项> 项;
  for (size_t i = 0; i < 间隔选项.size(); ++i) {
    项.push_back(
        文项(命令_间隔首 + static_cast<int32_t>(i), std::to_string(间隔选项[i]) + " 毫秒", 间隔选项[i] == 间隔));
  }
  项.push_back(分隔());
  项.push_back(文项(命令_暂停刷新, "暂停刷新", 轮询.暂停.load() == 1));
  项.push_back(文项(命令_立即刷新, "立即刷新一次"));
  return 项;
}

void 执行日志命令(交互环境& 环境, int32_t 命令) {
  switch (命令) {
    case 命令_复制选中:
      环境.平台.复制到剪贴板(取选中稿(环境.日志, 环境.选区, 环境.选项.显示时间));
      break;
    case 命令_全选:
      全选日志(环境);
      break;
    case 命令_复制全部:
      环境.平台.复制到剪贴板(取全部稿(环境.日志, 环境.选项.显示时间));
      break;
    case 命令_清空日志:
      清空并重绘(环境);
      break;
    case 命令_跳到最新:
      恢复贴底(环境.滚动());
      break;
    case 命令_保留50:
    case 命令_保留100:
      环境.日志.设每类上限(命令 == 命令_保留50 ? 上限选项[0] : 上限选项[1], 环境.滚动().可视());
      环境.效果.刷新滚动条();
      环境.效果.请求重绘();
      break;
    case 命令_查找:
      打开查找(环境);
      break;
    case 命令_保存日志:
      保存日志命令(环境);
      break;
    case 命令_窗口置顶:
      环境.选项.置顶 = !环境.选项.置顶;
      环境.平台.设置顶(环境.选项.置顶);
      break;
    case 命令_记录到磁盘:
      环境.选项.记录到磁盘.store(环境.选项.记录到磁盘.load() != 0 ? 0 : 1);
      break;
    case 命令_显示时间:
      切显示时间(环境);
      break;
    case 命令_打开记录:
      环境.平台.打开记录();
      break;
    default:
      if (!执行看守命令(环境, 命令)) return;
      break;
  }
  环境.选项.通知选择已变();
}

void 执行行情命令(交互环境& 环境, int32_t 命令) {
  轮询控制& 轮询 = 环境.轮询;
  if (命令 >= 命令_间隔首 && 命令 < 命令_间隔首 + static_cast<int32_t>(间隔选项.size())) {
    轮询.间隔毫秒.exchange(static_cast<int32_t>(间隔选项[static_cast<size_t>(命令 - 命令_间隔首)]));
  } else if (命令 == 命令_暂停刷新) {
    // Only the UI thread writes the flag, so a read then a store is enough.
    轮询.暂停.exchange(轮询.暂停.load() == 1 ? 0 : 1);
  } else if (命令 == 命令_立即刷新) {
    轮询.暂停.exchange(0);
  } else {
    return;
  }
  环境.行情.唤醒行情();
  环境.效果.请求重绘();
  环境.选项.通知选择已变();
}

void 弹右键菜单(交互环境& 环境) { 执行日志命令(环境, 环境.平台.弹菜单(日志菜单项(环境.日志, 环境.选项))); }

void 弹行情菜单(交互环境& 环境) { 执行行情命令(环境, 环境.平台.弹菜单(行情菜单项(环境.轮询))); }

void 切显示时间(交互环境& 环境) {
  环境.选项.显示时间 = !环境.选项.显示时间;
  环境.选项.通知选择已变();
  环境.效果.请求重绘();
}

void 清空并重绘(交互环境& 环境) {
  环境.日志.访问()->清空日志();
  环境.选区.激活 = false;
  环境.效果.刷新滚动条();
  环境.效果.请求重绘();
}

}  // namespace judgelog
