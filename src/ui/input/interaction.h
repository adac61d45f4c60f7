#pragma once
// What the interaction logic works on: the parts of the program's state the
// UI thread acts on, the effects it asks of the window (scroll bar, repaint)
// and the window-system calls of input.
#include "ui/input/scrolling.h"
#include "ui/input/window_state.h"
#include "ui/paint/paint_source.h"

namespace judgelog {

class 输入平台;

struct 交互环境 : 界面部件 {
  界面效果& 效果;
  输入平台& 平台;

  滚动环境 滚动() const { return {日志, 区, 效果}; }
};

}  // namespace judgelog
