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

  struct 动作 {
    bool 绘制 = false;
    // The timer after this event: armed to fire after 定时 when it is above
    // zero, stopped when it is zero.
    std::chrono::milliseconds 定时{0};
  };

  // A repaint was requested.
  动作 请求(时刻 现在);
  // The timer fired.
  动作 到时(时刻 现在);

 private:
  动作 等到窗口末(时刻 现在) const;

  bool 已绘过_ = false;
  时刻 上次绘制_{};
  bool 待绘_ = false;
};

}  // namespace judgelog
