// The day's record of the running viewer: what the pipe brings reaches the
// day file within a second or so, without the cache password.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "common/app_data_dir.h"
#include "log/line_time.h"
#include "log/record_files.h"
#include "log/session_recorder.h"
#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

class 记录 : public 查看器测试 {};

std::string 读全(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST_F(记录, 管道来的消息一秒多内到当日文件_不带缓存密码) {
  const std::string 记号 = "记录检查-" + std::to_string(现在毫秒());
  ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":"R1","标题":"Zelvane","缓存密码":"pw-e2e-secret"})"));
  ASSERT_TRUE(客户->写行(R"({"类型":"行","任务id":"R1","片段":[{"文":"[开仓] )" + 记号 + R"(","色":"#4ADE80"}]})"));
  const auto 文件 = 记录目录() / 日文件名(取本地时刻(现在毫秒()));
  std::string 文;
  const auto 限 = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < 限) {
    文 = 读全(文件);
    if (文.find(记号) != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_NE(文.find(记号), std::string::npos) << 文件.string();
  EXPECT_EQ(文.find("pw-e2e-secret"), std::string::npos);
  EXPECT_NE(文.find(R"("时间":")"), std::string::npos);
}

}  // namespace
}  // namespace judgelog::e2e
