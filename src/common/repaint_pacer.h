#pragma once
// When the UI thread repaints: a request on an idle window paints at once and
// opens a 60 ms window; requests inside it wait for its end and then cost one
// repaint, which opens the next window. A burst thus costs at most one repaint
// per 60 ms, and a lone request shows without delay. Pure: fed with events and
// their times, it answers what to do, so it is tested without a window.
#include <chrono>

namespace judgelog {

inline constexpr std::chrono::milliseconds 重绘窗口{60};

class 重绘节奏 {
 public:
  using 时刻 = std::chrono::steady_clock::time_point;

  enum class 定时 { 不动, 开, 停 };
  struct 动作 {
    bool 绘制 = false;
    定时 定时器 = 定时::不动;
    std::chrono::milliseconds 毫秒{0};  // with 开: fire after this long
  };

  // A repaint was requested.
  动作 请求(时刻 现在);
  // The timer fired.
  动作 到时(时刻 现在);

 private:
  动作 绘制于(时刻 现在);
  动作 等到窗口末(时刻 现在);

  bool 已绘过_ = false;
  时刻 上次绘制_{};
  bool 待绘_ = false;
  bool 定时中_ = false;
};

}  // namespace judgelog
