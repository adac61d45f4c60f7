// The engine simulator driving the real viewer: a recorded session replayed,
// a live session with quotes in a real cache server, and a viewer killed and
// started again in the middle of a replay.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/build_settings.h"
#include "common/product_texts.h"
#include "common/text.h"
#include "support/pixel_checks_win.h"
#include "support/redis_server.h"
#include "support/viewer_harness_win.h"

namespace judgelog::e2e {
namespace {

std::wstring Windows路径(std::string unix路径) {
  for (auto& c : unix路径)
    if (c == '/') c = '\\';
  return L"Z:" + 宽(unix路径);
}

std::wstring 模拟器路径() {
  std::wstring p = 查看器路径();
  return p.substr(0, p.rfind(L'\\') + 1) + L"engine_sim.exe";
}

std::string 读文本(const std::wstring& 路径) {
  std::string s;
  if (FILE* f = _wfopen(路径.c_str(), L"rb")) {
    char 块[4096];
    size_t n;
    while ((n = std::fread(块, 1, sizeof 块, f)) > 0) s.append(块, n);
    std::fclose(f);
  }
  return s;
}

// The simulator as a child process; what it prints goes to a file.
class 模拟器 {
 public:
  static std::unique_ptr<模拟器> 启动(const std::wstring& 参数, const std::wstring& 输出文件) {
    std::unique_ptr<模拟器> m(new 模拟器());
    m->输出_ = 输出文件;
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE 出 = CreateFileW(输出文件.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (出 == INVALID_HANDLE_VALUE) return nullptr;
    std::wstring 命令行 = L"\"" + 模拟器路径() + L"\" " + 参数;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = 出;
    si.hStdError = 出;
    PROCESS_INFORMATION pi{};
    const BOOL 成 = CreateProcessW(nullptr, 命令行.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    CloseHandle(出);
    if (!成) return nullptr;
    CloseHandle(pi.hThread);
    m->进程_ = pi.hProcess;
    return m;
  }
  ~模拟器() {
    if (WaitForSingleObject(进程_, 0) == WAIT_TIMEOUT) {
      TerminateProcess(进程_, 9);
      WaitForSingleObject(进程_, 5000);
    }
    CloseHandle(进程_);
  }
  // The exit code, or -1 while it still runs after the time limit.
  int 等待退出(int 毫秒) {
    if (WaitForSingleObject(进程_, static_cast<DWORD>(毫秒)) != WAIT_OBJECT_0) return -1;
    DWORD 码 = 0;
    GetExitCodeProcess(进程_, &码);
    return static_cast<int>(码);
  }
  std::string 输出() const { return 读文本(输出_); }

 private:
  模拟器() = default;
  HANDLE 进程_ = nullptr;
  std::wstring 输出_;
};

std::wstring 临时文件(const wchar_t* 名) {
  wchar_t 目录[MAX_PATH]{};
  GetTempPathW(MAX_PATH, 目录);
  return std::wstring(目录) + 名;
}

// The running title for a brand and a status text.
std::wstring 运行标题(const char* 品牌, const char* 状态) {
  return 宽(std::string(品牌) + "-" + std::string(窗口名文) + 日志版本 + "  ·  " + 状态);
}

std::string 窄(const std::wstring& w) { return 转窄(std::u16string(w.begin(), w.end())); }

std::wstring 连行(const std::vector<std::string>& 行) {
  std::string s;
  for (size_t i = 0; i < 行.size(); ++i) s += (i ? "\r\n" : "") + 行[i];
  return 宽(s);
}

class 模拟器端到端 : public ::testing::Test {
 protected:
  static constexpr const wchar_t* 哨兵 = L"-- nothing copied yet --";

  void SetUp() override {
    for (int i = 0; i < 300 && 找查看器窗口() != nullptr; ++i) 等待(100);
    ASSERT_EQ(找查看器窗口(), nullptr) << "another viewer still runs";
    查看 = 查看器::启动();
    ASSERT_NE(查看, nullptr);
  }
  void TearDown() override {
    模拟.reset();
    查看.reset();
    for (int i = 0; i < 100 && 找查看器窗口() != nullptr; ++i) 等待(20);
  }

  // Everything the viewer shows, through its own Ctrl+A and Ctrl+C.
  std::wstring 全部文本() {
    设剪贴板(哨兵);
    SetForegroundWindow(查看->窗口());
    等待(100);
    按键('A', true);
    按键('C', true);
    std::wstring 文;
    for (int i = 0; i < 75; ++i) {
      if (读剪贴板(文) && 文 != 哨兵) return 文;
      等待(20);
    }
    return 文;
  }

  std::unique_ptr<查看器> 查看;
  std::unique_ptr<模拟器> 模拟;
};

TEST_F(模拟器端到端, 回放样例会话留下预期的日志和标题) {
  const std::wstring 会话 = Windows路径(std::string(JUDGELOG_SOURCE_DIR) + "/tools/samples/session.jsonl");
  模拟 = 模拟器::启动(L"replay \"" + 会话 + L"\" --wait 10", 临时文件(L"sim-e2e-replay.txt"));
  ASSERT_NE(模拟, nullptr);
  ASSERT_EQ(模拟->等待退出(60000), 0) << 模拟->输出();

  // The session ends on the BTC task: its log came back from the archive when
  // the engine returned to it, and its late line written while the ETH task
  // was current was dropped, as the trader's viewer dropped it.
  EXPECT_TRUE(查看->等待标题(运行标题("Zelvane", "已开 0 / 10"))) << 窄(查看->标题());
  EXPECT_EQ(全部文本(),
            连行({
                "[开仓 BTCUSDT] A多B空 +3.12 | B多A空 -18.40，未到阈值 6.50，继续观察",
                "心跳 币安 65012.40/65012.41 · MT5 65019.05/65034.05 · 延迟 14ms/52ms",
                "[过滤 BTCUSDT] 样本不足 23/50，暂不判断",
                "[开仓 BTCUSDT] A多B空 价差 +7.61 ≥ 阈值 6.50，但样本数不足 31/50，过滤本轮",
                "[风控] MT5 行情断开 2.4s，暂停下单",
                "[风控] MT5 行情恢复，延迟 46ms，继续交易",
                "[开仓 BTCUSDT] A多B空 价差 +7.84 ≥ 阈值 6.50，下单 币安 买 0.010 @ 65013.20 / MT5 卖 "
                "0.010 @ 65021.04",
                "[开仓 BTCUSDT] 币安 已成交 0.010 @ 65013.20 | MT5 已成交 0.010 @ 65021.04，开仓成功 滑点 "
                "0.01，已开 1/10",
                "[平仓 BTCUSDT] 持仓 1 单 A多B空 +2.30 > 平仓线 0.50，继续持有",
                "[平仓 BTCUSDT] 价差回归 A多B空 +0.41 ≤ 平仓线 0.50，平第 1 单",
                "[平仓 BTCUSDT] 币安 卖 0.010 @ 65030.11 | MT5 买 0.010 @ 65036.90，对冲完成 平仓成功，盈亏 "
                "+0.01 USDT",
                "[开仓 BTCUSDT] 价差不符合要求：B多A空 -17.95 < 阈值 6.50",
            }));
}

constexpr uint32_t 买色 = RGB字(0x80DE4A);
constexpr uint32_t 卖色 = RGB字(0x7171F8);

bool 近(uint32_t p, uint32_t rgb) {
  constexpr int 容差 = 40;  // text is anti-aliased
  return std::abs(int(p >> 16 & 0xFF) - int(rgb >> 16 & 0xFF)) <= 容差 &&
         std::abs(int(p >> 8 & 0xFF) - int(rgb >> 8 & 0xFF)) <= 容差 &&
         std::abs(int(p & 0xFF) - int(rgb & 0xFF)) <= 容差;
}

// The runs of bid ('买') and ask ('卖') colour along the quote bar, left to
// right. Columns without either colour join a run across the small gaps
// between glyphs; a wider gap or the other colour starts a new run.
std::string 行情条色段(const 截图& 图) {
  std::string 段;
  char 当前 = 0;
  int 空 = 0;
  for (int x = 0; x < 图.宽; ++x) {
    int 买 = 0, 卖 = 0;
    for (int y = 0; y < 22 && y < 图.高; ++y) {
      买 += 近(图.at(x, y), 买色);
      卖 += 近(图.at(x, y), 卖色);
    }
    const char 色 = 买 > 卖 ? 'B' : 卖 > 买 ? 'S' : 0;
    if (色 == 0) {
      if (++空 > 6) 当前 = 0;
      continue;
    }
    空 = 0;
    if (色 != 当前) 段 += 色;
    当前 = 色;
  }
  return 段;
}

TEST_F(模拟器端到端, 实时会话让行情条显示两条腿和两个价差) {
  std::string 原因;
  auto 缓存 = test::真缓存服务器::取得("", 原因);
  if (!缓存) GTEST_SKIP() << 原因;
  ASSERT_TRUE(缓存->清空());
  模拟 = 模拟器::启动(L"live --cache " + 宽(缓存->地址()) + L" --rate 20 --quote-rate 20 --seed 5 --wait 10",
                      临时文件(L"sim-e2e-live.txt"));
  ASSERT_NE(模拟, nullptr);

  // Binance bid and ask, MT5 bid and ask, then the two spreads in the colour
  // of their sign.
  std::string 段;
  截图 图;
  for (int i = 0; i < 100; ++i) {
    图 = 截取客户区(查看->窗口());
    段 = 行情条色段(图);
    if (段.size() == 6 && 段.substr(0, 4) == "BSBS") break;
    等待(200);
  }
  if (段.size() != 6 || 段.substr(0, 4) != "BSBS") 存BMP(图, 临时文件(L"sim-e2e-live.bmp"));
  EXPECT_EQ(段.substr(0, 4), "BSBS") << "colour runs along the quote bar: " << 段 << "\n" << 模拟->输出();
  EXPECT_EQ(段.size(), 6u) << "colour runs along the quote bar: " << 段;
  // And the log moves: lines of the live session are shown.
  const std::wstring 文 = 全部文本();
  EXPECT_NE(文.find(L"[开仓 "), std::wstring::npos);
  EXPECT_EQ(模拟->等待退出(0), -1) << "the live session keeps running: " << 模拟->输出();
  模拟.reset();
  缓存->清空();
}

TEST_F(模拟器端到端, 回放中途重启查看器后写入的行一行不丢) {
  // 300 numbered lines of one task; a status every 20 lines shows the progress in the title.
  const std::string 任务 = R"("任务id":"r-1")";
  std::vector<std::string> 文件行 = {R"({"类型":"上下文",)" + 任务 + R"(,"标题":"重启测试","品种":"BTCUSDT"})"};
  std::vector<int> 行消息号;  // file line number of each line message, from 1
  for (int i = 1; i <= 300; ++i) {
    char 文[32];
    std::snprintf(文, sizeof 文, "第 %03d 行", i);
    文件行.push_back(R"({"类型":"行",)" + 任务 + R"(,"片段":[{"文":")" + 文 + R"(","色":"#E6E6E6"}]})");
    行消息号.push_back(static_cast<int>(文件行.size()));
    if (i % 20 == 0)
      文件行.push_back(R"({"类型":"状态",)" + 任务 + R"(,"已开":)" + std::to_string(i) + R"(,"上限":"300"})");
  }
  const std::wstring 会话 = 临时文件(L"sim-e2e-restart.jsonl");
  {
    FILE* f = _wfopen(会话.c_str(), L"wb");
    ASSERT_NE(f, nullptr);
    for (const auto& l : 文件行) std::fprintf(f, "%s\n", l.c_str());
    std::fclose(f);
  }
  模拟 = 模拟器::启动(L"replay \"" + 会话 + L"\" --rate 50 --wait 30", 临时文件(L"sim-e2e-restart.txt"));
  ASSERT_NE(模拟, nullptr);

  // Kill the viewer once about 80 lines are in, and start it again.
  ASSERT_TRUE(查看->等待标题(运行标题("重启测试", "已开 80 / 300"), 20000)) << 模拟->输出();
  查看->结束();
  for (int i = 0; i < 100 && 找查看器窗口() != nullptr; ++i) 等待(20);
  等待(300);
  查看 = 查看器::启动();
  ASSERT_NE(查看, nullptr);
  ASSERT_EQ(模拟->等待退出(60000), 0) << 模拟->输出();

  const std::string 输出 = 模拟->输出();
  const size_t 处 = 输出.find("resending from line ");
  ASSERT_NE(处, std::string::npos) << "the simulator must have noticed the restart:\n" << 输出;
  const int 重发行 = std::atoi(输出.c_str() + 处 + std::strlen("resending from line "));
  ASSERT_GT(重发行, 1);
  // Exactly the lines from the one whose write failed to the end: none lost,
  // none twice.
  std::vector<std::string> 期望;
  for (size_t k = 0; k < 行消息号.size(); ++k) {
    if (行消息号[k] < 重发行) continue;
    char 文[32];
    std::snprintf(文, sizeof 文, "第 %03d 行", static_cast<int>(k + 1));
    期望.push_back(文);
  }
  ASSERT_FALSE(期望.empty());
  EXPECT_TRUE(查看->等待标题(运行标题("重启测试", "已开 300 / 300"))) << "the task came back with the restart";
  EXPECT_EQ(全部文本(), 连行(期望)) << 输出;
  _wremove(会话.c_str());
}

}  // namespace
}  // namespace judgelog::e2e
