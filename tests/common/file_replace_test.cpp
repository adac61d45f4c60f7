// Whole-file writes through a temporary file: a new file, a replaced one, and
// failures that leave the target as it was and no temporary behind.
#include "common/file_replace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_folder.h"

namespace judgelog {
namespace {

namespace fs = std::filesystem;

std::string 读(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct 文件夹具 : ::testing::Test {
  fs::path 夹;
  void SetUp() override { 夹 = test::测试临时夹("判断日志测试"); }
  void TearDown() override { fs::remove_all(夹); }
  size_t 文件数() const { return static_cast<size_t>(std::distance(fs::directory_iterator(夹), {})); }
};

TEST_F(文件夹具, 新建与覆盖都只留目标) {
  const fs::path 目标 = 夹 / fs::path(u8"判断日志-T1.txt");
  const std::string 内容 = "第一行\r\n\xF0\x9F\x9A\x80\r\n";
  ASSERT_EQ(写入并替换(目标, 内容), "");
  EXPECT_EQ(读(目标), 内容);
  ASSERT_EQ(写入并替换(目标, "短"), "");
  EXPECT_EQ(读(目标), "短");
  ASSERT_EQ(写入并替换(目标, ""), "");
  EXPECT_EQ(读(目标), "");
  EXPECT_EQ(文件数(), 1u) << "no temporary file left beside the target";
}

TEST_F(文件夹具, 失败时给出原因且目标不变) {
  struct 例 {
    const char* 名;
    fs::path 目标;
  };
  // A folder where the file should be: the rename over it fails after the
  // temporary file was written.
  fs::create_directories(夹 / "是文件夹");
  std::ofstream(夹 / "是文件夹" / "里面") << "x";
  const std::vector<例> 例表 = {
      {"folder does not exist", 夹 / "没有" / "a.txt"},
      {"target is a folder", 夹 / "是文件夹"},
      {"empty name", fs::path()},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    const size_t 前 = 文件数();
    EXPECT_NE(写入并替换(e.目标, "内容"), "");
    EXPECT_EQ(文件数(), 前) << "nothing new, no temporary left";
  }
  EXPECT_TRUE(fs::is_directory(夹 / "是文件夹"));
  EXPECT_EQ(读(夹 / "是文件夹" / "里面"), "x");
}

TEST_F(文件夹具, 只读目标在写入前被拒且不变) {
  const fs::path 目标 = 夹 / "只读.txt";
  std::ofstream(目标, std::ios::binary) << "旧";
  fs::permissions(目标, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const std::string 错 = 写入并替换(目标, "新");
  fs::permissions(目标, fs::perms::owner_write, fs::perm_options::add);  // so that TearDown may remove it
  EXPECT_NE(错.find("只读"), std::string::npos) << 错;
  EXPECT_EQ(读(目标), "旧");
  EXPECT_EQ(文件数(), 1u) << "nothing was written beside it";
}

TEST_F(文件夹具, 系统不收的长路径给出原因) {
  // One name of 300 characters: too long for a path without long-path
  // support and for a single name on common file systems alike.
  const fs::path 目标 = 夹 / (std::string(300, 'a') + ".txt");
  const std::string 错 = 写入并替换(目标, "内容");
  EXPECT_NE(错.find("路径过长"), std::string::npos) << 错;
  EXPECT_EQ(文件数(), 0u);
}

}  // namespace
}  // namespace judgelog
