#pragma once
// The window side of the effects the logic asks for: the vertical scroll bar
// and the repaint request, both through the stored window handle, so they do
// nothing before the window exists or after it is destroyed.
#include <windows.h>

#include "common/ui_effects.h"

namespace judgelog {

struct 应用上下文;
class Win32信使;

class Win32界面效果 : public 界面效果 {
 public:
  Win32界面效果(应用上下文& 应用, Win32信使& 信使) : 应用_(应用), 信使_(信使) {}
  Win32界面效果(const Win32界面效果&) = delete;
  Win32界面效果& operator=(const Win32界面效果&) = delete;

  void 刷新滚动条() override;
  void 请求重绘() override;

 private:
  应用上下文& 应用_;
  Win32信使& 信使_;
};

}  // namespace judgelog
