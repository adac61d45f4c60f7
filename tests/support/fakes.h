#pragma once
// Test doubles for the window seams.
#include <atomic>
#include <cstdint>

#include "common/repaint.h"
#include "common/text_measurer.h"

namespace judgelog::test {

// Every unit is the same width; CJK ideographs are no different.
class 定宽测量器 : public 文本测量器 {
 public:
  explicit 定宽测量器(int32_t 每单位 = 7) : 每单位_(每单位) {}
  bool 可用() const override { return true; }
  int32_t 测宽(const char16_t*, size_t n) override { return static_cast<int32_t>(n) * 每单位_; }
  void 测前缀宽(const char16_t*, size_t n, int32_t* out) override {
    for (size_t i = 0; i <= n; ++i) out[i] = static_cast<int32_t>(i) * 每单位_;
  }

 private:
  int32_t 每单位_;
};

// Counts what the logic posts to the window.
class 计数信使 : public 窗口信使 {
 public:
  bool 有窗口() const override { return 有窗口_.load(); }
  bool 投递重绘() override {
    ++重绘数;
    return 投递成功.load();
  }
  void 投递关闭() override { ++关闭数; }

  std::atomic<bool> 有窗口_{true};
  std::atomic<bool> 投递成功{true};
  std::atomic<int> 重绘数{0};
  std::atomic<int> 关闭数{0};
};

}  // namespace judgelog::test
