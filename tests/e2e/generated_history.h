#pragma once
// Session files made for the history window's tests: line i belongs to task
// H1 or H2 by parity and carries the time 09:MM:SS.mmm of second i; its text
// is the test's own; one line is ERR, every other 开仓.
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "log/line_time.h"
#include "log/log_line.h"
#include "log/message_encoder.h"
#include "support/viewer_harness_win.h"

namespace judgelog::e2e {

inline std::string 生成时of(size_t i) {
  char 时[40];
  std::snprintf(时, sizeof 时, "2026-12-17 09:%02zu:%02zu.%03zu", i / 60 % 60, i % 60, i % 1000);
  return 时;
}

// Line i as a copy of its row gives it: time column, task id, text.
inline std::wstring 生成行显示(size_t i, const std::string& 文) {
  return 宽(生成时of(i).substr(11) + (i % 2 ? " H2 " : " H1 ") + 文);
}

// Writes 行数 lines, 文of(i) the text of line i; false when the file could
// not be written whole.
template <class 文函数>
bool 写生成记录(const std::filesystem::path& 文件, size_t 行数, size_t 错误行, 文函数&& 文of) {
  std::filesystem::create_directories(文件.parent_path());
  std::ofstream out(文件, std::ios::binary);
  const std::string 任务[2] = {"H1", "H2"};
  入站消息 m;
  m.LeiXing = "行";
  std::string 块;
  for (size_t i = 0; i < 行数; ++i) {
    m.RenWuID = 任务[i % 2];
    m.PianDuan = {{文of(i), "#E6E6E6"}};
    m.ShiJian = 解析行时间文(生成时of(i));
    块 += 编码消息(m, {无行时间, i == 错误行 ? 类_ERR : 类_开仓});
    块 += '\n';
    if (块.size() > (1u << 20)) {
      out << 块;
      块.clear();
    }
  }
  out << 块;
  return out.good();
}

}  // namespace judgelog::e2e
