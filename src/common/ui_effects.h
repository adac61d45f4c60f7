#pragma once
// What the UI-thread logic asks of the window: refresh the scroll bar and
// request a repaint. The Win32 side calls SetScrollInfo; tests record calls.
namespace judgelog {

class 界面效果 {
 public:
  virtual ~界面效果() = default;
  virtual void 刷新滚动条() = 0;
  virtual void 请求重绘() = 0;
};

}  // namespace judgelog
