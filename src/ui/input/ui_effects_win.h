#pragma once
// The window side of the effects the logic asks for: the vertical scroll bar
// and the repaint request, both through the stored window handle, so they do
// nothing before the window exists or after it is destroyed.
#include <windows.h>

#include "common/ui_effects.h"

namespace judgelog {

class Win32信使;
class 日志模型;
class 重绘请求器;
struct 客户区尺寸;

class Win32界面效果 : public 界面效果 {
 public:
  Win32界面效果(日志模型& 日志, const 客户区尺寸& 区, 重绘请求器& 重绘, Win32信使& 信使)
      : 日志_(日志), 区_(区), 重绘_(重绘), 信使_(信使) {}
  Win32界面效果(const Win32界面效果&) = delete;
  Win32界面效果& operator=(const Win32界面效果&) = delete;

  void 刷新滚动条() override;
  void 请求重绘() override;

 private:
  日志模型& 日志_;
  const 客户区尺寸& 区_;
  重绘请求器& 重绘_;
  Win32信使& 信使_;
};

}  // namespace judgelog
