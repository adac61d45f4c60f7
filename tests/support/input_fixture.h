#pragma once
// Shared by the interaction tests: a program state with lines placed straight
// into the ring, a recording of the effects asked of the window, and a
// window-system seam that records focus, capture, copies and menus.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_context.h"
#include "common/text.h"
#include "common/ui_effects.h"
#include "support/fakes.h"
#include "support/line_draft.h"
#include "ui/input/input_platform.h"
#include "ui/input/interaction.h"
#include "ui/layout/layout.h"

namespace judgelog::test {

class 记录效果 : public 界面效果 {
 public:
  void 刷新滚动条() override { ++滚动条数; }
  void 请求重绘() override { ++重绘数; }
  int 滚动条数 = 0;
  int 重绘数 = 0;
};

class 记录平台 : public 输入平台 {
 public:
  void 取焦点并捕获() override { 调用.push_back("焦点+捕获"); }
  void 释放捕获() override { 调用.push_back("释放捕获"); }
  bool 复制到剪贴板(const 复制稿& 稿) override {
    调用.push_back("复制");
    if (稿文本(稿).empty()) return false;  // an empty text leaves the clipboard alone
    剪贴板 = 稿文本(稿);
    return true;
  }
  int32_t 弹菜单(const std::vector<菜单项>& 项) override {
    调用.push_back("菜单");
    上次菜单 = 项;
    return 选;
  }
  void 显示查找框(bool 显示) override { 调用.push_back(显示 ? "显示查找框" : "隐藏查找框"); }
  本地时刻 本地现在() override { return 时; }
  std::optional<std::filesystem::path> 选保存文件(const std::string& 建议名,
                                                  const std::filesystem::path& 起始目录) override {
    调用.push_back("保存对话框");
    上次建议名 = 建议名;
    上次起始目录 = 起始目录;
    return 保存到;
  }
  void 报错(const std::string& 文) override { 错误们.push_back(文); }
  void 设置顶(bool 置顶) override { 调用.push_back(置顶 ? "置顶" : "取消置顶"); }
  void 打开记录() override { 调用.push_back("打开记录"); }

  std::vector<std::string> 调用;
  std::optional<std::string> 剪贴板;
  std::vector<菜单项> 上次菜单;
  int32_t 选 = 0;  // what the user picks in the next menu
  本地时刻 时{2026, 12, 17, 9, 30, 15};
  std::string 上次建议名;
  std::filesystem::path 上次起始目录;
  std::optional<std::filesystem::path> 保存到;  // the dialog's answer; nothing: cancelled
  std::vector<std::string> 错误们;
};

// A segment of w pixels per unit; with prefix widths unless told otherwise.
inline 片段稿 段(std::string_view 文, int32_t 每单位 = 10, bool 前缀宽 = true, uint32_t 色 = 0xC8C8C8) {
  return 定宽片段稿(文, 每单位, 前缀宽, 色);
}

inline 行指针 行(const std::vector<片段稿>& 片段) { return 造行指针(片段); }

class 交互夹具 : public ::testing::Test {
 protected:
  // Client height for R visible rows.
  static int32_t 高度(int64_t R) { return static_cast<int32_t>(64 + 21 * R); }

  void 设高(int32_t 高) { 应用.区.高.store(高); }

  // Makes the lines the whole log, numbered from 0, all of them shown (no
  // filter); the view and the log's number stay as they were.
  void 放行(const std::vector<行指针>& 行们) {
    auto 态 = 应用.日志.访问();
    const auto 视 = 态->活.视;
    const uint64_t 号 = 态->活.号;
    态->清空日志();
    态->活.号 = 号;
    // The lines were made here and not shared yet, so the push may number them.
    for (const 行指针& l : 行们) 态->压入行(std::const_pointer_cast<日志行>(l));
    态->活.视 = 视;
  }
  // n lines whose text is their number, "L0", "L1", ...
  void 放编号行(int64_t n) {
    std::vector<行指针> 行们;
    for (int64_t i = 0; i < n; ++i) 行们.push_back(行({段("L" + std::to_string(i))}));
    放行(行们);
  }
  // Through the view operations: a view follows exactly at the bottom, unless
  // a drag stopped it there.
  void 设顶(int64_t 顶, bool 贴底) {
    auto 态 = 应用.日志.访问();
    态->滚到(顶, 可视行数(应用.区));
    if (!贴底) 态->停止跟随();
    ASSERT_EQ(态->活.视.贴底(), 贴底) << "a view scrolled to " << 顶 << " cannot follow";
  }
  int64_t 顶() { return 应用.日志.访问()->活.视.顶端行(); }
  bool 贴底() { return 应用.日志.访问()->活.视.贴底(); }

  计数信使 信使;
  应用上下文 应用{信使, nullptr};
  记录效果 效果;
  记录平台 平台;
  交互环境 环境{应用.交互(效果, 平台)};
};

}  // namespace judgelog::test
