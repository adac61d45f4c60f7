#pragma once
// The few window-system calls the interaction logic makes, behind one seam:
// focus and mouse capture for a drag, the clipboard, a modal popup menu (with
// submenus), the find field, the Save As dialog and its failure box, and
// keeping on top.
// The Win32 side calls user32; tests record the calls and pick menu items.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/local_time.h"
#include "ui/input/clipboard_text.h"

namespace judgelog {

struct 菜单项 {
  int32_t 命令 = 0;  // 0 for a separator or a submenu
  std::string 文;    // UTF-8; empty for a separator
  bool 勾 = false;
  bool 分隔 = false;
  std::vector<菜单项> 子;  // not empty: a submenu of these items
  friend bool operator==(const 菜单项&, const 菜单项&) = default;
};

class 输入平台 {
 public:
  virtual ~输入平台() = default;
  // Keyboard focus to the window, then the mouse capture.
  virtual void 取焦点并捕获() = 0;
  virtual void 释放捕获() = 0;
  // True when the clipboard now holds the text; callers ignore it.
  virtual bool 复制到剪贴板(const 复制稿& 稿) = 0;
  // Shows the items at the mouse cursor and waits for the user; the picked
  // command, or 0 when dismissed or when no menu could be made.
  virtual int32_t 弹菜单(const std::vector<菜单项>& 项) = 0;
  // Shows the find field with the focus in it, or hides it and gives the
  // focus back to the log view.
  virtual void 显示查找框(bool 显示) = 0;
  // The wall clock in local time, for the suggested file name.
  virtual 本地时刻 本地现在() = 0;
  // The standard Save As dialog with the suggested name, opened in the folder
  // (when it is not empty); nothing when the user cancels.
  virtual std::optional<std::filesystem::path> 选保存文件(const std::string& 建议名,
                                                          const std::filesystem::path& 起始目录) = 0;
  // A modal message box with the text.
  virtual void 报错(const std::string& 文) = 0;
  // Keeps the window above all others, or lets it go.
  virtual void 设置顶(bool 置顶) = 0;
  // "打开记录…": the open dialog, then a history window for the file picked.
  virtual void 打开记录() {}
};

}  // namespace judgelog
