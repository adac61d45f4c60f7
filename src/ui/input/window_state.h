#pragma once
// The program state the UI thread works on, handed over by start-up: the
// parts input acts on, and what the window procedure needs besides.
#include "common/repaint.h"
#include "common/text_measurer.h"
#include "common/ui_state.h"
#include "log/log_model.h"
#include "log/watch_shared.h"
#include "quote/quote_shared.h"
#include "ui/paint/paint_source.h"

namespace judgelog {

struct 界面部件 {
  日志模型& 日志;
  行情共享& 行情;
  轮询控制& 轮询;
  客户区尺寸& 区;
  暂停状态& 暂停;
  选区状态& 选区;
  查找状态& 查找;
  窗口选项& 选项;

  // What painting reads, with the layout at the window's DPI.
  绘制源 绘制() const { return {日志, 行情, 暂停, 选区, 查找, 当前布局(区), 选项.显示时间}; }
};

struct 窗口状态 : 界面部件 {
  重绘请求器& 重绘;
  文本测量器* 测量器;  // may be null: no measuring context
  看守共享& 看守;
};

}  // namespace judgelog
