#pragma once
// The repaint request: callable from any thread, costs at most one posted
// message per repaint cycle.
#include <atomic>
#include <cstdint>

namespace judgelog {

// What the logic asks of the window from any thread. The Win32 side posts
// messages to the window; tests count the calls.
class 窗口信使 {
 public:
  virtual ~窗口信使() = default;
  virtual bool 有窗口() const = 0;
  // Posts the repaint message (WM_APP + 1); false when posting failed.
  virtual bool 投递重绘() = 0;
  // Posts WM_CLOSE to the window; nothing when there is no window.
  virtual void 投递关闭() = 0;
};

class 重绘请求器 {
 public:
  explicit 重绘请求器(窗口信使& 信使) : 信使_(信使) {}
  重绘请求器(const 重绘请求器&) = delete;
  重绘请求器& operator=(const 重绘请求器&) = delete;

  // Any thread, no lock. Posts only when the pending flag goes from 0 to 1;
  // a failed post clears the flag again so later requests are not lost.
  void 请求重绘() {
    if (!信使_.有窗口()) return;
    int32_t expected = 0;
    if (!待绘_.compare_exchange_strong(expected, 1)) return;
    if (!信使_.投递重绘()) 待绘_.store(0);
  }
  // UI thread, with each repaint.
  void 清待绘() { 待绘_.exchange(0); }
  int32_t 待绘() const { return 待绘_.load(); }
  窗口信使& 信使() { return 信使_; }

 private:
  窗口信使& 信使_;
  std::atomic<int32_t> 待绘_{0};
};

}  // namespace judgelog
