#pragma once
// The window side of the effects the logic asks for: the vertical scroll bar
// and the repaint request, both through the stored window handle, so they do
// nothing before the window exists or after it is destroyed. Also the UI
// thread's answer to a repaint request, paced by the repaint timer.
#include <windows.h>

#include <functional>
#include <string>
#include <utility>

#include "common/repaint_pacer.h"
#include "common/ui_effects.h"
#include "ui/input/scroll_bar_win.h"

namespace judgelog {

class Win32信使;
class 日志模型;
class 重绘请求器;
struct 客户区尺寸;

// The window's only timer: the end of a repaint window.
inline constexpr UINT_PTR 重绘定时器 = 1;

class Win32界面效果 : public 界面效果 {
 public:
  Win32界面效果(日志模型& 日志, const 客户区尺寸& 区, 重绘请求器& 重绘, Win32信使& 信使)
      : 日志_(日志), 区_(区), 重绘_(重绘), 信使_(信使) {}
  Win32界面效果(const Win32界面效果&) = delete;
  Win32界面效果& operator=(const Win32界面效果&) = delete;

  void 刷新滚动条() override;
  void 请求重绘() override;

  // The tails the title carries after the pending title; asked at each repaint.
  void 设尾巴源(std::function<std::string()> 源) { 尾巴源_ = std::move(源); }

  // UI thread: the posted repaint message, and a tick of the repaint timer.
  void 收到重绘消息();
  void 重绘定时器到();

 private:
  void 照办(HWND 窗口, 重绘节奏::动作 做);
  void 重绘(HWND 窗口);

  日志模型& 日志_;
  const 客户区尺寸& 区_;
  重绘请求器& 重绘_;
  Win32信使& 信使_;
  重绘节奏 节奏_;
  uintptr_t 节拍数_ = 0;  // repaints so far
  竖滚动条 滚动条_;
  std::function<std::string()> 尾巴源_;
};

}  // namespace judgelog
