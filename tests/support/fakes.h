#pragma once
// Test doubles for the window seams.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/repaint.h"
#include "common/text_measurer.h"
#include "log/record_files.h"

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

// A fixed-width measurer whose font can change, as on a DPI change: each
// change sets a new width per unit and counts up. A change can be set to
// happen inside a later measuring call, as when the window moves to another
// display while the pipe thread measures a line.
class 可换字体测量器 : public 文本测量器 {
 public:
  explicit 可换字体测量器(int32_t 每单位) : 每单位_(每单位) {}
  bool 可用() const override { return true; }
  int32_t 测宽(const char16_t*, size_t n) override {
    计一次();
    return static_cast<int32_t>(n) * 每单位_;
  }
  void 测前缀宽(const char16_t*, size_t n, int32_t* out) override {
    计一次();
    for (size_t i = 0; i <= n; ++i) out[i] = static_cast<int32_t>(i) * 每单位_;
  }
  uint64_t 字体代() const override { return 代_; }

  void 换字体(int32_t 每单位) {
    每单位_ = 每单位;
    ++代_;
  }
  // The font changes at the start of measuring call number 第几次 from now (1: the next).
  void 测量中换字体(int 第几次, int32_t 每单位) {
    待换次_ = 第几次;
    待换宽_ = 每单位;
  }

 private:
  void 计一次() {
    if (待换次_ > 0 && --待换次_ == 0) 换字体(待换宽_);
  }
  int32_t 每单位_;
  uint64_t 代_ = 0;
  int 待换次_ = 0;
  int32_t 待换宽_ = 0;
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

// A day-record disk that keeps every byte appended, to any file, in one string.
struct 收集盘 : 记录盘 {
  std::string 全;
  bool 追加(const std::string&, std::string_view 字节) override {
    全 += 字节;
    return true;
  }
  std::vector<记录文件> 列出() override { return {}; }
  void 删除(const std::string&) override {}
};

}  // namespace judgelog::test
