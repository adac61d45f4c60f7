#pragma once
#include <chrono>

// The program's shared state, made once at start-up; tests make their own.
#include "common/repaint.h"
#include "common/text_measurer.h"
#include "common/ui_state.h"
#include "log/log_model.h"
#include "log/session_recorder.h"
#include "log/watch_shared.h"
#include "quote/quote_shared.h"
#include "ui/input/interaction.h"
#include "ui/input/window_state.h"
#include "ui/paint/paint_source.h"

namespace judgelog {

struct 应用上下文 {
  应用上下文(窗口信使& 信使, 文本测量器* 测量) : 重绘(信使), 行情(重绘), 测量器(测量) {}
  应用上下文(const 应用上下文&) = delete;
  应用上下文& operator=(const 应用上下文&) = delete;

  重绘请求器 重绘;
  日志模型 日志;
  行情共享 行情;
  轮询控制 轮询;
  客户区尺寸 区;
  暂停状态 暂停;
  选区状态 选区;
  查找状态 查找;
  窗口选项 选项;
  文本测量器* 测量器;          // may be null: no measuring context
  会话记录器* 记录 = nullptr;  // the day's record; null when nothing is recorded
  看守共享 看守{std::chrono::steady_clock::now()};

  // The parts that painting and input are handed.
  绘制源 绘制() { return 部件().绘制(); }
  界面部件 部件() { return {日志, 行情, 轮询, 区, 暂停, 选区, 查找, 选项}; }
  交互环境 交互(界面效果& 效果, 输入平台& 平台) { return {部件(), 效果, 平台, 测量器}; }
  窗口状态 窗口() { return {部件(), 重绘, 测量器, 看守}; }
};

}  // namespace judgelog
