// The running viewer reads the cache that a context message names: the
// command sequence seen through MONITOR, and the quote bar it paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "common/socket.h"
#include "support/viewer_harness_win.h"

namespace judgelog::e2e {
namespace {

std::string 环境(const char* 名) {
  const char* v = std::getenv(名);
  return v ? v : "";
}

std::string 请求(std::initializer_list<std::string_view> 参数) {
  std::string r = "*" + std::to_string(参数.size()) + "\r\n";
  for (auto a : 参数) r += "$" + std::to_string(a.size()) + "\r\n" + std::string(a) + "\r\n";
  return r;
}

// A raw connection to the test cache: commands out, reply lines in.
class 缓存连接 {
 public:
  bool 连(const std::string& 地址) {
    std::string 错;
    连_ = Tcp连接::连接(地址, std::chrono::milliseconds(2000), 错);
    return 连_.已打开();
  }
  void 发(std::initializer_list<std::string_view> 参数) {
    连_.设写截止(std::chrono::steady_clock::now() + std::chrono::seconds(2));
    连_.写全部(请求(参数));
  }
  // One reply line without its CR LF; empty after the deadline.
  std::string 读行(std::chrono::steady_clock::time_point 截止) {
    for (;;) {
      const size_t lf = 缓冲_.find("\r\n");
      if (lf != std::string::npos) {
        std::string 行 = 缓冲_.substr(0, lf);
        缓冲_.erase(0, lf + 2);
        return 行;
      }
      if (std::chrono::steady_clock::now() >= 截止) return "";
      连_.设读截止(截止);
      char 块[4096];
      std::string 错;
      const size_t n = 连_.读(块, sizeof 块, 错);
      if (n == 0) return "";
      缓冲_.append(块, n);
    }
  }
  std::string 命令(std::initializer_list<std::string_view> 参数) {
    发(参数);
    return 读行(std::chrono::steady_clock::now() + std::chrono::seconds(2));
  }

 private:
  Tcp连接 连_;
  std::string 缓冲_;
};

// MONITOR writes bytes outside printable ASCII as \xNN.
std::string 监视转义(std::string_view s) {
  std::string r;
  for (unsigned char c : s) {
    if (c == '\\' || c == '"') {
      r += '\\';
      r += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      r += static_cast<char>(c);
    } else {
      char 码[5];
      std::snprintf(码, sizeof 码, "\\x%02x", c);
      r += 码;
    }
  }
  return r;
}

// The command name and first argument of a MONITOR line, and its client.
struct 监视项 {
  std::string 客户;
  std::string 命令;
  std::string 参数;
};

bool 解析监视行(const std::string& 行, 监视项& 项) {
  const size_t 左 = 行.find('['), 右 = 行.find(']');
  if (行.empty() || 行[0] != '+' || 左 == std::string::npos || 右 == std::string::npos) return false;
  const std::string 来源 = 行.substr(左 + 1, 右 - 左 - 1);
  项.客户 = 来源.substr(来源.find(' ') + 1);
  std::vector<std::string> 词;
  for (size_t i = 右; (i = 行.find('"', i)) != std::string::npos;) {
    const size_t j = 行.find('"', i + 1);
    if (j == std::string::npos) break;
    词.push_back(行.substr(i + 1, j - i - 1));
    i = j + 1;
  }
  if (词.empty()) return false;
  项.命令 = 词[0];
  项.参数 = 词.size() > 1 ? 词[1] : "";
  return true;
}

// An empty test cache with a connection that writes to it, and no viewer yet.
class 行情端到端 : public ::testing::Test {
 protected:
  void SetUp() override {
    地址 = 环境("JUDGELOG_TEST_REDIS_AUTH");
    密码 = 环境("JUDGELOG_TEST_REDIS_PASSWORD");
    if (地址.empty() || 密码.empty()) GTEST_SKIP() << "JUDGELOG_TEST_REDIS_AUTH and _PASSWORD name the test cache";
    ASSERT_EQ(找查看器窗口(), nullptr) << "a viewer from an earlier test still runs";
    ASSERT_TRUE(写者.连(地址));
    ASSERT_EQ(写者.命令({"AUTH", 密码}), "+OK");
    ASSERT_EQ(写者.命令({"FLUSHALL"}), "+OK");
  }
  std::string 地址, 密码;
  缓存连接 写者;
};

TEST_F(行情端到端, 查看器按上下文读缓存并画出两腿) {
  const std::string 币安键 = "Stravik:行情:币安:BTCUSDT", MT5键 = "Stravik:行情:MT5:BTCUSDT";
  ASSERT_EQ(
      写者.命令(
          {"SET", 币安键,
           R"({"品种":"BTCUSDT","买价":65012.5,"卖价":65013.1,"买量":1.25,"卖量":0.5,"更新时间":"2026-12-16 10:00:00.123"})"}),
      "+OK");
  ASSERT_EQ(写者.命令({"SET", MT5键, R"({"品种":"BTCUSDT","买价":"65020.1","卖价":"65021.0"})"}), "+OK");
  ASSERT_EQ(写者.命令({"SET", "Stravik:行情:其他:BTCUSDT", R"({"品种":"BTCUSDT","买价":1})"}), "+OK");

  缓存连接 监视;
  ASSERT_TRUE(监视.连(地址));
  ASSERT_EQ(监视.命令({"AUTH", 密码}), "+OK");
  ASSERT_EQ(监视.命令({"MONITOR"}), "+OK");

  auto 查看 = 查看器::启动();
  ASSERT_NE(查看, nullptr);
  auto 客户 = 管道客户::连接();
  ASSERT_NE(客户, nullptr);
  ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":"Q","标题":"Zelvane","品种":" BTCUSDT ","缓存地址":")" + 地址 +
                         R"(","缓存密码":")" + 密码 + R"("})"));

  // Watch the viewer's connection for three seconds after its first command.
  std::vector<监视项> 项;
  std::string 查看器客户;
  auto 截止 = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < 截止) {
    监视项 一;
    const std::string 行 = 监视.读行(截止);
    if (行.empty()) break;
    if (!解析监视行(行, 一) || 一.命令 == "MONITOR") continue;
    if (查看器客户.empty()) {
      if (一.命令 != "AUTH") continue;
      查看器客户 = 一.客户;
      截止 = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    }
    if (一.客户 == 查看器客户) 项.push_back(一);
  }
  ASSERT_FALSE(查看器客户.empty()) << "the viewer never reached the cache";

  // Whole refresh cycles only: each begins with the TYPE of the first key
  // read, and the cycle the window cut off is left out.
  auto 名 = [](const 监视项& x) { return x.命令 + " " + x.参数; };
  const auto 首TYPE = std::find_if(项.begin(), 项.end(), [](const 监视项& x) { return x.命令 == "TYPE"; });
  ASSERT_NE(首TYPE, 项.end()) << "no key was read";
  const std::string 起始 = 名(*首TYPE);
  const auto 末起 = std::find_if(项.rbegin(), 项.rend(), [&](const 监视项& x) { return 名(x) == 起始; }).base() - 1;
  std::map<std::string, int> 次数;
  for (auto it = 项.begin(); it != 末起; ++it) ++次数[名(*it)];
  EXPECT_EQ(次数["AUTH (redacted)"] + 次数["AUTH " + 密码], 1) << "AUTH once per connection";
  EXPECT_GE(次数["SCAN 0"], 2) << "one scan per pattern";
  EXPECT_EQ(次数["TYPE " + 监视转义("Stravik:行情:其他:BTCUSDT")], 0) << "a key naming neither platform is never read";
  const int 周期 = 次数[起始];
  EXPECT_EQ(次数["TYPE " + 监视转义(币安键)], 周期);
  EXPECT_EQ(次数["GET " + 监视转义(币安键)], 周期);
  EXPECT_EQ(次数["TYPE " + 监视转义(MT5键)], 周期);
  EXPECT_EQ(次数["GET " + 监视转义(MT5键)], 周期);
  // About 20 cycles a second at the default 50 ms interval.
  EXPECT_GE(周期, 30) << "whole cycles in 3 s";
  EXPECT_LE(周期, 66) << "whole cycles in 3 s";
  // Commands come in order: after the first AUTH, SCANs before the first TYPE.
  ASSERT_FALSE(项.empty());
  EXPECT_EQ(项[0].命令, "AUTH");
  EXPECT_EQ(项[1].命令, "SCAN");

  // The quote bar shows bid and ask prices in their colours.
  const 截图 图 = 截取客户区(查看->窗口());
  ASSERT_GT(图.宽, 0);
  int 买色 = 0, 卖色 = 0;
  for (int y = 0; y < 21; ++y) {
    for (int x = 0; x < 图.宽; ++x) {
      if (图.at(x, y) == 0x4ADE80) ++买色;
      if (图.at(x, y) == 0xF87171) ++卖色;
    }
  }
  EXPECT_GT(买色, 20) << "bid text in 0x80DE4A";
  EXPECT_GT(卖色, 20) << "ask text in 0x7171F8";
  std::printf("%d whole refresh cycles in 3 s\n", 周期);
}

// Pixels of the quote bar in exactly this colour (0x00RRGGBB).
int 行情条色数(const 截图& 图, uint32_t 色) {
  int n = 0;
  for (int y = 0; y < 21 && y < 图.高; ++y)
    for (int x = 0; x < 图.宽; ++x) n += 图.at(x, y) == 色;
  return n;
}

std::string 毫秒前(int 秒) {
  const auto 现在 =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  return std::to_string(现在.count() - 秒 * 1000LL);
}

TEST_F(行情端到端, 报价60秒前的腿变灰新报价恢复颜色) {
  const std::string 键 = "Stravik:行情:币安:BTCUSDT";
  auto 报价 = [&](int 秒前) {
    return 写者.命令(
        {"SET", 键, R"({"品种":"BTCUSDT","买价":65012.5,"卖价":65013.1,"更新时间":)" + 毫秒前(秒前) + "}"});
  };
  ASSERT_EQ(报价(60), "+OK");

  auto 查看 = 查看器::启动();
  ASSERT_NE(查看, nullptr);
  auto 客户 = 管道客户::连接();
  ASSERT_NE(客户, nullptr);
  ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":"Q","标题":"Zelvane","品种":"BTCUSDT","缓存地址":")" + 地址 +
                         R"(","缓存密码":")" + 密码 + R"("})"));

  constexpr uint32_t 买色 = 0x4ADE80, 卖色 = 0xF87171, 灰 = 0x8A8A8A, 名称色 = 0xC8C8C8;
  截图 图;
  auto 等图 = [&](auto 条件) {
    const auto 止 = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    do {
      图 = 截取客户区(查看->窗口());
      if (图.宽 > 0 && 条件()) return true;
      等待(100);
    } while (std::chrono::steady_clock::now() < 止);
    return false;
  };
  // The leg's name shows that its quote was read: the status texts before it are grey too.
  EXPECT_TRUE(等图([&] { return 行情条色数(图, 名称色) > 20 && 行情条色数(图, 灰) > 100; }))
      << "the stale leg's prices and age in grey";
  EXPECT_EQ(行情条色数(图, 买色), 0) << "no bid colour on a stale leg";
  EXPECT_EQ(行情条色数(图, 卖色), 0) << "no ask colour on a stale leg";

  ASSERT_EQ(报价(0), "+OK");
  EXPECT_TRUE(等图([&] { return 行情条色数(图, 买色) > 20 && 行情条色数(图, 卖色) > 20; }))
      << "a fresh quote brings the colours back";
}

}  // namespace
}  // namespace judgelog::e2e
