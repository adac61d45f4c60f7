#pragma once
// What the interaction logic works on: the parts of the program's state the
// UI thread acts on, the effects it asks of the window (scroll bar, repaint)
// and the window-system calls of input.
#include "common/view_state.h"
#include "log/log_model.h"
#include "quote/quote_shared.h"
#include "ui/input/scrolling.h"
#include "ui/paint/paint_source.h"

namespace judgelog {

class 输入平台;

struct 交互环境 {
  日志模型& 日志;
  行情共享& 行情;
  轮询控制& 轮询;
  客户区尺寸& 区;
  暂停状态& 暂停;
  选区状态& 选区;
  界面效果& 效果;
  输入平台& 平台;
  查找状态& 查找;
  窗口选项& 选项;

  滚动环境 滚动() const { return {日志, 区, 效果}; }
  绘制源 绘制() const { return {日志, 行情, 暂停, 选区, 查找}; }
};

}  // namespace judgelog
