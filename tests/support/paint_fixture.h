#pragma once
// Shared by the painting tests: a program state, a surface that records what
// was drawn, the effects asked of the window, and segment builders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_context.h"
#include "common/text.h"
#include "common/ui_effects.h"
#include "support/fakes.h"
#include "support/line_draft.h"
#include "support/recording_surface.h"
#include "ui/input/input_platform.h"
#include "ui/input/interaction.h"
#include "ui/input/toolbar_clicks.h"
#include "ui/layout/layout.h"

namespace judgelog::test::绘测 {

class 效果记录 : public 界面效果 {
 public:
  void 刷新滚动条() override { 调用.push_back("滚动条"); }
  void 请求重绘() override { 调用.push_back("重绘"); }
  std::vector<std::string> 调用;
};

// The toolbar's clicks need no window-system call.
class 无平台 : public 输入平台 {
 public:
  void 取焦点并捕获() override {}
  void 释放捕获() override {}
  bool 复制到剪贴板(const 复制稿&) override { return false; }
  int32_t 弹菜单(const std::vector<菜单项>&) override { return 0; }
  void 显示查找框(bool) override {}
  本地时刻 本地现在() override { return {}; }
  std::optional<std::filesystem::path> 选保存文件(const std::string&, const std::filesystem::path&) override {
    return std::nullopt;
  }
  void 报错(const std::string&) override {}
  void 设置顶(bool) override {}
};

// A segment of 每单位 pixels per unit, with prefix widths unless told otherwise.
inline 片段稿 造段(std::string_view 文, uint32_t 色, int32_t 每单位 = 10, bool 前缀宽 = true) {
  return 定宽片段稿(文, 每单位, 前缀宽, 色);
}

class 绘制夹具 : public ::testing::Test {
 protected:
  // Pushes a line with these segments and the category bits.
  void 压(const std::vector<片段稿>& 片段, int64_t 类型 = 0) { 应用.日志.访问()->压入行(造行(片段, 类型)); }
  void 设顶(int64_t 顶) { 应用.日志.访问()->滚到(顶, 可视行数(应用.区)); }

  定宽测量器 测{10};
  计数信使 信使;
  应用上下文 应用{信使, &测};
  记录面 面{&测};
  效果记录 效果;
  无平台 平台;
  交互环境 环境{应用.交互(效果, 平台)};
};

}  // namespace judgelog::test::绘测
