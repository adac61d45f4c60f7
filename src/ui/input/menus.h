#pragma once
// The two context menus: the log menu (copy, select all, clear, jump to the
// newest line, per-category cap, find, save, always on top, recording to disk,
// line times, alerts, engine silence limit, opening a record) and the quote
// menu (poll interval, pause, refresh now). Each is built afresh with the
// current settings checked, shown modally, and the picked item is carried out
// on the UI thread.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/input/input_platform.h"
#include "ui/input/interaction.h"

namespace judgelog {

inline constexpr int32_t 命令_复制选中 = 1001;
inline constexpr int32_t 命令_全选 = 1002;
inline constexpr int32_t 命令_复制全部 = 1003;
inline constexpr int32_t 命令_清空日志 = 1004;
inline constexpr int32_t 命令_跳到最新 = 1005;
inline constexpr int32_t 命令_保留50 = 1006;
inline constexpr int32_t 命令_保留100 = 1007;
inline constexpr int32_t 命令_查找 = 1008;
inline constexpr int32_t 命令_保存日志 = 1009;
inline constexpr int32_t 命令_窗口置顶 = 1010;
inline constexpr int32_t 命令_记录到磁盘 = 1011;
inline constexpr int32_t 命令_显示时间 = 1031;

// The log menu's "提醒" submenu: 1101 + i for category bit i, then the
// engine; its silence-limit submenu: 1111 + i for choice i of 静默限选项.
inline constexpr int32_t 命令_提醒类首 = 1101;
inline constexpr int32_t 命令_提醒引擎 = 1107;
inline constexpr int32_t 命令_静默首 = 1111;
inline constexpr int32_t 命令_打开记录 = 1012;

inline constexpr int32_t 命令_间隔首 = 2001;  // 2001 + i for interval choice i
inline constexpr int32_t 命令_暂停刷新 = 2006;
inline constexpr int32_t 命令_立即刷新 = 2007;

// Poll interval choices of the quote menu, in milliseconds.
inline constexpr std::array<int64_t, 5> 间隔选项{10, 20, 50, 100, 200};
// Per-category cap choices of the log menu (命令_保留50, 命令_保留100).
inline constexpr std::array<int64_t, 2> 上限选项{50, 100};

// The items with their check marks from the current settings.
std::vector<菜单项> 日志菜单项(日志模型& 日志, const 窗口选项& 选项);
std::vector<菜单项> 行情菜单项(const 轮询控制& 轮询);

// Carry out a picked command; any other value, 0 included, does nothing.
// A command carried out is followed by the options' change notice, so a
// remembered choice is written as soon as it changes.
void 执行日志命令(交互环境& 环境, int32_t 命令);
void 执行行情命令(交互环境& 环境, int32_t 命令);

void 弹右键菜单(交互环境& 环境);
void 弹行情菜单(交互环境& 环境);

// "显示时间" and Ctrl+T: shows or hides the time column before each line.
void 切显示时间(交互环境& 环境);

// Empties the current log (not its archive, filter, cap or title), drops the
// selection, refreshes the scroll bar and repaints.
void 清空并重绘(交互环境& 环境);

}  // namespace judgelog
