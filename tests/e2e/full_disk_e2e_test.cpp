// The day's record on a disk that fills up: the live view still gets every
// line, the title counts the records lost and the viewer goes on answering.
// The disk is a small RAM disk that the test script mounts as a drive and
// names in JUDGELOG_TEST_FULL_DISK (it needs root; without it the test skips).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/app_data_dir.h"
#include "common/local_time.h"
#include "log/line_time.h"
#include "log/record_files.h"
#include "log/session_recorder.h"
#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

// Lines sent: the ring keeps 1,000, so every one of them is still in the live
// view to be copied; recorded, they take several times the small disk.
constexpr int 行数 = 900;

std::string 文of(int i) {
  // About 200 bytes each: the record fills 64 KiB after a few hundred lines.
  return "[开仓 BTCUSDT] 满盘检查 " + std::to_string(i) + " A多B空 价差 +3.12，未到阈值 6.50，继续观察，" +
         "样本 23/50，延迟 14ms/52ms";
}

// " · 记录丢失 N 条" at the end of the title: N, or -1 when it is not there.
int64_t 丢失数of(const std::wstring& 标题) {
  const std::wstring 前 = 宽(" \u00B7 记录丢失 ");
  const size_t k = 标题.rfind(前);
  if (k == std::wstring::npos || !标题.ends_with(宽(" 条"))) return -1;
  return std::wcstoll(标题.c_str() + k + 前.size(), nullptr, 10);
}

class 满盘 : public 查看器测试 {
 protected:
  void SetUp() override {
    const char* 盘 = std::getenv("JUDGELOG_TEST_FULL_DISK");
    if (盘 == nullptr || *盘 == '\0')
      GTEST_SKIP() << "JUDGELOG_TEST_FULL_DISK names no small drive to fill (scripts/test.sh mounts one "
                      "when it runs as root)";
    const std::wstring 根 = 宽(盘) + L"\\";
    ASSERT_TRUE(std::filesystem::is_directory(根)) << "drive " << 盘 << " is not there";
    改到 = std::make_unique<本地数据改到>(根);
    std::error_code 码;
    std::filesystem::remove_all(std::filesystem::path(根) / L"judgelog", 码);
    ASSERT_EQ(记录目录(), std::filesystem::path(根) / L"judgelog" / L"sessions");
    查看器测试::SetUp();
  }
  void TearDown() override {
    查看器测试::TearDown();
    if (改到 == nullptr) return;
    std::error_code 码;
    std::filesystem::remove_all(记录目录().parent_path(), 码);
    改到.reset();
  }
  // A status message after the lines: once the title shows it, every line
  // before it has been taken in (the pipe is handled in order).
  void 写并等(const std::string& 批) {
    ++状态号;
    ASSERT_TRUE(
        客户->写(批 + R"({"类型":"状态","任务id":"F1","已开":)" + std::to_string(状态号) + R"(,"上限":"99"})" + "\n"));
    const std::wstring 期望 = 宽("已开 " + std::to_string(状态号) + " / 99");
    ASSERT_TRUE(等到([&] { return 查看->标题().find(期望) != std::wstring::npos; }, 10000)) << 状态号;
  }

  std::unique_ptr<本地数据改到> 改到;
  int 状态号 = 0;
};

TEST_F(满盘, 磁盘写满时实时行一条不丢_标题计出丢失的记录_查看器照常应答) {
  ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":"F1","标题":"Zelvane 满盘"})"));
  // In slices, so the recorder writes many times: the disk fills part way.
  for (int 起 = 0; 起 < 行数; 起 += 100) {
    std::string 批;
    for (int i = 起; i < 起 + 100; ++i)
      批 += R"({"类型":"行","任务id":"F1","片段":[{"文":")" + 文of(i) + R"(","色":"#4ADE80"}]})" + "\n";
    写并等(批);
    等待(50);
  }
  int64_t 丢失 = -1;
  EXPECT_TRUE(等到([&] { return (丢失 = 丢失数of(查看->标题())) > 0; }, 5000))
      << "no lost records in the title: " << 查看->标题().size() << " units";
  // Everything sent was one context, the lines and the status messages.
  EXPECT_LE(丢失, 1 + 行数 + 状态号);

  // Every line reached the live view, in order.
  SetForegroundWindow(查看->窗口());
  const std::vector<std::wstring> 行们 = 分行(复制文(true));
  ASSERT_EQ(行们.size(), static_cast<size_t>(行数));
  for (int i = 0; i < 行数; ++i) ASSERT_EQ(行们[i], 宽(文of(i))) << "row " << i;

  // The record holds what fitted; the viewer still answers and takes lines.
  std::error_code 码;
  EXPECT_GT(std::filesystem::file_size(记录目录() / 日文件名(取本地时刻(现在毫秒())), 码), 0u);
  写并等(R"({"类型":"行","任务id":"F1","片段":[{"文":"之后一行","色":"#C8C8C8"}]})"
         "\n");
  EXPECT_TRUE(等到([&] { return 丢失数of(查看->标题()) > 丢失; }, 5000)) << "the next records are counted lost too";
  EXPECT_EQ(查看->等待退出(0), -1) << "the viewer keeps running";
}

}  // namespace
}  // namespace judgelog::e2e
