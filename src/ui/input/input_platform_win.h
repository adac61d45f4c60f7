#pragma once
// The window-system calls of input for one window: focus and capture, the
// clipboard, popup menus at the mouse cursor, the find field, the Save As
// dialog and message box, keeping the window on top.
#include <windows.h>

#include "ui/input/find_field_win.h"
#include "ui/input/input_platform.h"

namespace judgelog {

class Win32输入平台 : public 输入平台 {
 public:
  Win32输入平台(HWND 窗口, 查找框& 查找) : 窗口_(窗口), 查找_(查找) {}

  void 取焦点并捕获() override;
  void 释放捕获() override;
  bool 复制到剪贴板(const 复制稿& 稿) override;
  int32_t 弹菜单(const std::vector<菜单项>& 项) override;
  void 显示查找框(bool 显示) override;
  本地时刻 本地现在() override;
  std::optional<std::filesystem::path> 选保存文件(const std::string& 建议名,
                                                  const std::filesystem::path& 起始目录) override;
  void 报错(const std::string& 文) override;
  void 设置顶(bool 置顶) override;
  void 打开记录() override;

 private:
  HWND 窗口_;
  查找框& 查找_;
};

}  // namespace judgelog
