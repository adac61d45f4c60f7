#pragma once
// A test with its own running viewer and a pipe client connected to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "support/viewer_harness_win.h"

namespace judgelog::e2e {

class 查看器测试 : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Ctrl+O in the live window and the path typed into the open dialog: the
  // history window that shows the file, or null.
  HWND 打开记录(const std::filesystem::path& 文件);
  // A status message after what was written: once the title shows it, every
  // line before it has been taken in (the pipe is handled in order).
  void 等到过状态(int 毫秒 = 10000);

  std::unique_ptr<查看器> 查看;
  std::unique_ptr<管道客户> 客户;

 private:
  int 状态号_ = 0;
};

}  // namespace judgelog::e2e
