#pragma once
// What the interaction logic works on: the parts of the program's state the
// UI thread acts on, the effects it asks of the window (scroll bar, repaint)
// and the window-system calls of input.
#include "common/text_measurer.h"
#include "ui/input/scrolling.h"
#include "ui/input/window_state.h"
#include "ui/paint/paint_source.h"

namespace judgelog {

class 输入平台;

struct 交互环境 : 界面部件 {
  界面效果& 效果;
  输入平台& 平台;
  // The one painting measures with, so a box sized by a text is the drawn one; may be null.
  文本测量器* 测量器 = nullptr;

  滚动环境 滚动() const { return {日志, 区, 效果}; }
};

}  // namespace judgelog
