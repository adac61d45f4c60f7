#pragma once
// What the interaction logic works on: the program state, the effects it asks
// of the window (scroll bar, repaint) and the window-system calls of input.
namespace judgelog {

struct 应用上下文;
class 界面效果;
class 输入平台;

struct 交互环境 {
  应用上下文& 应用;
  界面效果& 效果;
  输入平台& 平台;
};

}  // namespace judgelog
