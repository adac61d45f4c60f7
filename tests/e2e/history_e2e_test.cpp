// The history window on the real program. A day the running viewer recorded,
// opened with Ctrl+O, shows every line the pipe brought, beyond the live ring
// too, with the times, tasks and categories the live view gave them; in a
// file of more than a million lines, find and F8 reach lines a million lines
// from where the view stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/app_data_dir.h"
#include "common/local_time.h"
#include "e2e/generated_history.h"
#include "log/category_filters.h"
#include "log/line_time.h"
#include "log/log_line.h"
#include "log/message_encoder.h"
#include "log/record_files.h"
#include "log/session_recorder.h"
#include "support/viewer_fixture_win.h"
#include "ui/layout/layout.h"
#include "ui/layout/toolbar_layout.h"
#include "ui/paint/drawing_resources_win.h"
#include "ui/paint/surface.h"

namespace judgelog::e2e {
namespace {

布局 布局of(HWND 窗口) { return 按DPI布局(GetDpiForWindow(窗口)); }

int 客户高(HWND 窗口) {
  RECT 区{};
  GetClientRect(窗口, &区);
  return 区.bottom;
}

工具栏布局 钮布局of(HWND 窗口) {
  RECT 区{};
  GetClientRect(窗口, &区);
  return 排工具栏(布局of(窗口), 区.right, 0);
}

// The middle of filter button i (in 类别筛选表 order) of a window's toolbar.
POINT 钮中(HWND 窗口, size_t i) {
  const 矩形 r = 钮布局of(窗口).筛选钮[i];
  return POINT{(r.左 + r.右) / 2, (r.上 + r.下) / 2};
}

// The middle of row k of a window's log area.
POINT 行中(HWND 窗口, int64_t k) {
  const 布局 L = 布局of(窗口);
  return POINT{L.文字左距 + 40, L.行顶(k) + L.行高 / 2};
}

class 历史端到端 : public 查看器测试 {
 protected:
  void TearDown() override {
    if (历史 != nullptr) PostMessageW(历史, WM_CLOSE, 0, 0);
    查看器测试::TearDown();
  }
  // Waits until the history window shows 末行 as its last row: the file was
  // read that far.
  bool 等读到(const std::wstring& 末行, int 毫秒) {
    return 等到(
        [&] {
          SetForegroundWindow(历史);
          按键(VK_END);
          左键单击(历史, 行中(历史, 布局of(历史).可视行数(客户高(历史)) - 1));
          return 复制文(false, 1000) == 末行;
        },
        毫秒);
  }
  HWND 历史 = nullptr;
};

// ---------------------------------------------------------------------------
// A generated file of more than a million lines.

constexpr size_t 百万行数 = 1200000;
// The view starts at 起点行; find goes on from there to the end and round to
// the marker before it, 1.15 million lines on; F8 from the marker goes round
// the whole file to the only ERR line, just before it.
constexpr size_t 起点行 = 150000;
constexpr size_t 标记行 = 100000;
constexpr size_t 错误行 = 标记行 - 10;

// Line i: task H1 or H2 by parity, the time 09:MM:SS.mmm of second i.
std::string 文of(size_t i) {
  if (i == 错误行) return "风控拒绝 " + std::to_string(i);
  if (i == 标记行) return "远端标记 " + std::to_string(i);
  if (i == 起点行) return "起点 " + std::to_string(i);
  return "判断 " + std::to_string(i);
}
std::wstring 显示of(size_t i) { return 生成行显示(i, 文of(i)); }

class 百万行 : public 历史端到端 {
 protected:
  void SetUp() override {
    历史端到端::SetUp();
    if (HasFatalFailure()) return;
    文件 = 记录目录() / L"history-e2e.jsonl";
    ASSERT_TRUE(写生成记录(文件, 百万行数, 错误行, 文of));
  }
  void TearDown() override {
    历史端到端::TearDown();
    std::error_code e;
    std::filesystem::remove(文件, e);
  }
  std::filesystem::path 文件;
};

TEST_F(百万行, 打开的记录带时间和任务_查找与F8绕过百万行到达前面的行) {
  历史 = 打开记录(文件);
  ASSERT_NE(历史, nullptr) << "no history window";
  ASSERT_TRUE(等读到(显示of(百万行数 - 1), 10000)) << "the last line never showed";

  // The first row, as shown: time column, task id, text.
  按键(VK_HOME);
  左键单击(历史, 行中(历史, 0));
  EXPECT_EQ(复制文(false), 显示of(0));

  // Find puts the view at the starting line, then goes on from there round
  // to the marker before it.
  const auto 查找 = [&](const char* 词) {
    按键('F', true);
    等待(200);
    打字(宽(词));
    按键(VK_RETURN);
    等待(300);
    按键(VK_ESCAPE);
    等待(200);
  };
  查找("起点");
  ASSERT_EQ(复制文(false), 显示of(起点行));
  查找("远端标记");
  EXPECT_EQ(复制文(false), 显示of(标记行));

  // F8 from there goes round the whole file to the ERR line just before it.
  按键(VK_F8);
  等待(300);
  EXPECT_EQ(复制文(false), 显示of(错误行));
  EXPECT_EQ(查看->等待退出(0), -1) << "the viewer keeps running";
}

// ---------------------------------------------------------------------------
// A day recorded live, opened again.

// The kinds of line sent, and what their text earns: their own base type (0:
// the task's previous line's), the bits they always get, and whether a
// success word for an opening or a closing is in them.
struct 行种 {
  const char* 文;
  const char* 色;
  int64_t 自类型;
  int64_t 必带;
  bool 开成;
  bool 平成;
};
constexpr 行种 行种表[] = {
    {"[开仓 BTCUSDT] A多B空 +3.12，未到阈值 6.50", "#4ADE80", 类_开仓, 0, false, false},
    {"[平仓 BTCUSDT] 价差回到 0.80，继续持有", "#60A5FA", 类_平仓, 0, false, false},
    {"[开仓 BTCUSDT] 下单失败：保证金不足", "#F87171", 类_开仓, 类_ERR, false, false},
    {"[开仓 BTCUSDT] 两腿已成交", "#4ADE80", 类_开仓, 0, true, false},
    {"[平仓 BTCUSDT] 平仓完成，盈亏 +12.30", "#60A5FA", 类_平仓, 0, false, true},
    {"[过滤 BTCUSDT] 样本数不足 23/50", "#FBBF24", 0, 类_过滤, false, false},
    {"心跳 币安 65012.40/65012.41", "#8A8A8A", 0, 0, false, false},
    {"[风控] MT5 行情断开 2.4s，暂停下单", "#F87171", 0, 类_ERR, false, false},
    {"回报：下单成功", "#C8C8C8", 0, 0, true, true},
};

// The category bits of a line of the kind after a line of base type 上次.
int64_t 期望类(const 行种& 种, int64_t& 上次) {
  const int64_t 基 = 种.自类型 != 0 ? 种.自类型 : 上次;
  if (种.自类型 != 0) 上次 = 种.自类型;
  return 基 | 种.必带 | ((基 & 类_开仓) && 种.开成 ? 类_开仓成功 : 0) | ((基 & 类_平仓) && 种.平成 ? 类_平仓成功 : 0);
}

// One line sent: its task, the text as copied, its own time ("" when the
// viewer stamps it with the moment it read it) and its category bits.
struct 发出行 {
  std::string 任务;
  std::wstring 文;
  std::wstring 自时;
  int64_t 类 = 0;
};

// "HH:MM:SS.mmm " at the start of a copied row, and the rest.
bool 拆时(const std::wstring& 行, std::wstring& 时, std::wstring& 余) {
  int a, b, c, d;
  if (行.size() < 13 || 行[12] != L' ' || swscanf(行.c_str(), L"%2d:%2d:%2d.%3d", &a, &b, &c, &d) != 4) return false;
  时 = 行.substr(0, 12);
  余 = 行.substr(13);
  return true;
}

int64_t 日内毫秒(const std::wstring& 时) {
  int a, b, c, d;
  swscanf(时.c_str(), L"%2d:%2d:%2d.%3d", &a, &b, &c, &d);
  return ((a * 60 + b) * 60 + c) * 1000LL + d;
}

class 当日记录 : public 历史端到端 {
 protected:
  // Sends n lines of the current task in slices, each followed by a status
  // message: once the title shows it, the viewer has taken in every line
  // before it (the pipe is handled in order).
  void 发行(const std::string& 任务, int n) {
    for (int 起 = 0; 起 < n; 起 += 100) {
      std::string 批;
      for (int k = 起; k < std::min(n, 起 + 100); ++k) {
        const size_t i = 发出.size();
        种子 = 种子 * 1103515245u + 12345u;
        const 行种& 种 = 行种表[(种子 >> 16) % std::size(行种表)];
        const std::string 号 = " #" + std::to_string(i);
        std::string 时间成员;
        发出行 行{任务, 宽(std::string(种.文) + 号), L"", 期望类(种, 上次类型[任务])};
        if (i % 5 == 0) {
          // Its own time: today, from 08:00 on, 7 ms apart.
          const int64_t 毫 = 8 * 3600000LL + static_cast<int64_t>(i) * 7;
          char 时[16];
          std::snprintf(时, sizeof 时, "%02lld:%02lld:%02lld.%03lld", 毫 / 3600000, 毫 / 60000 % 60, 毫 / 1000 % 60,
                        毫 % 1000);
          时间成员 = R"("时间":")" + 今日 + " " + 时 + R"(",)";
          行.自时 = 宽(时);
        }
        批 += R"({"类型":"行","任务id":")" + 任务 + R"(",)" + 时间成员 + R"("片段":[{"文":")" + 种.文 + R"(","色":")" +
              种.色 + R"("},{"文":")" + 号 + R"(","色":"#8A8A8A"}]})" + "\n";
        发出.push_back(std::move(行));
      }
      同步(任务, 批);
      if (HasFatalFailure()) return;
    }
  }
  void 同步(const std::string& 任务, const std::string& 批 = "") {
    ++状态号;
    ASSERT_TRUE(客户->写(批 + R"({"类型":"状态","任务id":")" + 任务 + R"(","已开":)" + std::to_string(状态号) +
                         R"(,"上限":"99999"})" + "\n"));
    const std::wstring 期望 = 宽("已开 " + std::to_string(状态号) + " / 99999");
    ASSERT_TRUE(等到([&] { return 查看->标题().find(期望) != std::wstring::npos; }, 10000)) << 状态号;
  }
  void 换任务(const std::string& 任务) {
    ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":")" + 任务 + R"(","标题":"Zelvane )" + 任务 + R"("})"));
    同步(任务);
  }
  // What the live view shows of the current task: all its rows, then (when
  // asked) the rows under each category filter.
  struct 实时所见 {
    std::vector<std::wstring> 全部;
    std::vector<std::vector<std::wstring>> 各类;
  };
  实时所见 看实时(bool 各类) {
    实时所见 见;
    const HWND 窗口 = 查看->窗口();
    SetForegroundWindow(窗口);
    见.全部 = 分行(复制文(true));
    if (!各类) return 见;
    for (size_t c = 1; c < 类别筛选表.size(); ++c) {
      左键单击(窗口, 钮中(窗口, c));
      等待(150);
      const std::wstring 文 = 复制文(true, 1000);
      见.各类.push_back(文.empty() ? std::vector<std::wstring>{} : 分行(文));
    }
    左键单击(窗口, 钮中(窗口, 0));
    return 见;
  }
  // The history window's rows under filter button c.
  std::vector<std::wstring> 看历史(size_t c) {
    SetForegroundWindow(历史);
    左键单击(历史, 钮中(历史, c));
    等待(150);
    const std::wstring 文 = 复制文(true);
    return 文.empty() ? std::vector<std::wstring>{} : 分行(文);
  }
  // The history window's filter buttons show these counts. A label too long
  // for its button is cut off with an ellipsis, count and all; such a face
  // is still compared, but only the others can tell one count from another.
  void 核对按钮计数(const std::vector<uint64_t>& 计数, size_t 选中) {
    SetForegroundWindow(历史);
    等待(200);
    const 截图 图 = 截取客户区(历史);
    const 工具栏布局 钮 = 钮布局of(历史);
    ASSERT_EQ(钮.筛选钮数, 类别筛选表.size());
    HFONT 字体 = 造界面字体(GetDpiForWindow(历史));
    int 看得出 = 0;
    for (size_t i = 0; i < 钮.筛选钮数; ++i) {
      const 矩形 r = 钮.筛选钮[i];
      const auto 面 = [&](uint64_t n) {
        return 画按钮面(字体, r.右 - r.左, r.下 - r.上, 宽(std::string(类别筛选表[i].文) + " " + std::to_string(n)),
                        i == 选中 ? 0xFFFFFF : 类别筛选表[i].常色, i == 选中 ? 强调色 : 按钮色);
      };
      const 截图 期望 = 面(计数[i]);
      ASSERT_FALSE(期望.像素.empty());
      if (期望.像素 != 面(计数[i] + 1).像素) {
        ++看得出;
      } else {
        std::printf("the count on button %s is cut off\n", std::string(类别筛选表[i].文).c_str());
      }
      EXPECT_TRUE(含图(图, r.左, r.上, 期望)) << "button " << 类别筛选表[i].文 << " does not show " << 计数[i];
    }
    DeleteObject(字体);
    EXPECT_GE(看得出, 4) << "too few buttons show their count whole";
  }

  std::string 今日;
  std::vector<发出行> 发出;
  std::map<std::string, int64_t> 上次类型;
  uint32_t 种子 = 20261217;
  int 状态号 = 0;
};

TEST_F(当日记录, CtrlO打开当日记录_行时间任务与类别同实时所见_环外的行也在) {
  const int64_t 开始 = 现在毫秒();
  今日 = 日期文(取本地时刻(开始));
  const std::filesystem::path 文件 = 记录目录() / 日文件名(取本地时刻(开始));
  // Three tasks, the first beyond its ring of 1,000 lines before and after the others.
  const std::vector<std::pair<std::string, int>> 段们 = {
      {"btc-01", 1500}, {"eth-02", 350}, {"sol-03", 1200}, {"btc-01", 250}};
  for (const auto& [任务, n] : 段们) {
    换任务(任务);
    ASSERT_NO_FATAL_FAILURE(发行(任务, n));
  }
  按键('T', true);  // the live view's time column
  std::map<std::string, 实时所见> 实时;
  实时["btc-01"] = 看实时(true);
  for (const std::string 任务 : {"sol-03", "eth-02"}) {
    换任务(任务);
    实时[任务] = 看实时(false);
  }
  const int64_t 结束 = 现在毫秒();
  if (日期文(取本地时刻(结束)) != 今日) GTEST_SKIP() << "the day changed while the lines were sent";

  // The record reaches the disk within a second or so.
  ASSERT_TRUE(等到(
      [&] {
        std::ifstream in(文件, std::ios::binary);
        std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return s.find(" #" + std::to_string(发出.size() - 1) + "\"") != std::string::npos;
      },
      5000))
      << 文件.string();

  历史 = 打开记录(文件);
  ASSERT_NE(历史, nullptr) << "no history window";
  SetForegroundWindow(历史);

  // All tasks: every line sent, in order, with its task id; the line's own
  // time, or the moment it was read.
  std::vector<std::wstring> 全部;
  ASSERT_TRUE(等到([&] { return (全部 = 分行(复制文(true))).size() == 发出.size(); }, 10000))
      << 全部.size() << " rows of " << 发出.size();
  std::map<std::string, std::vector<std::wstring>> 任务行;  // per task: time and text, as the live view shows them
  int64_t 上个读时 = 0;
  for (size_t i = 0; i < 发出.size(); ++i) {
    const 发出行& 发 = 发出[i];
    std::wstring 时, 余;
    ASSERT_TRUE(拆时(全部[i], 时, 余)) << "row " << i << " has no time";
    ASSERT_EQ(余, 宽(发.任务) + L" " + 发.文) << "row " << i;
    if (!发.自时.empty()) {
      ASSERT_EQ(时, 发.自时) << "row " << i;
    } else {
      const int64_t t = 日内毫秒(时);
      const int64_t 始 = 日内毫秒(宽(时间列文(开始))), 末 = 日内毫秒(宽(时间列文(结束)));
      EXPECT_TRUE(t >= 始 && t <= 末 && t >= 上个读时) << "row " << i << " read at " << t;
      上个读时 = t;
    }
    任务行[发.任务].push_back(时 + L" " + 发.文);
  }

  // Each task as the live view showed it: its ring is the tail of what the
  // record holds, with the same times.
  for (const auto& [任务, 见] : 实时) {
    const std::vector<std::wstring>& 全 = 任务行[任务];
    ASSERT_EQ(见.全部.size(), std::min<size_t>(全.size(), 1000)) << 任务;
    const auto 异 = std::mismatch(见.全部.begin(), 见.全部.end(), 全.end() - 见.全部.size());
    EXPECT_TRUE(异.first == 见.全部.end())
        << 任务 << ": row " << (异.first - 见.全部.begin()) << " of the ring differs from the record";
  }

  // One task picked in the task list (types its first letter): no task ids,
  // and under each category filter every line of that category, beyond the
  // ring too, with the counts on the buttons.
  const std::string 任务 = "btc-01";
  const RECT 框 = [&] {
    const 布局 L = 布局of(历史);
    return RECT{L.行情条左距, 0, L.行情条左距 + 40, L.行情条高};
  }();
  左键单击(历史, POINT{(框.left + 框.right) / 2, (框.top + 框.bottom) / 2});
  打字(L"b");
  按键(VK_RETURN);
  ASSERT_TRUE(等到([&] { return 看历史(0) == 任务行[任务]; }, 3000)) << "the task list did not pick " << 任务;
  std::vector<uint64_t> 计数(类别筛选表.size(), 0);
  计数[0] = 任务行[任务].size();
  for (size_t c = 1; c < 类别筛选表.size(); ++c) {
    const size_t 全数 = 任务行[任务].size();
    std::vector<std::wstring> 期望;
    std::vector<size_t> 位;  // where each of them is among the task's lines
    for (size_t i = 0, k = 0; i < 发出.size(); ++i) {
      if (发出[i].任务 != 任务) continue;
      if (发出[i].类 & 类别筛选表[c].值) 期望.push_back(任务行[任务][k]), 位.push_back(k);
      ++k;
    }
    计数[c] = 期望.size();
    EXPECT_EQ(看历史(c), 期望) << 类别筛选表[c].文;
    // The live filter listed the newest 50 of them, those still in its ring.
    std::vector<std::wstring> 实期望;
    for (size_t j = 期望.size() - std::min<size_t>(期望.size(), 50); j < 期望.size(); ++j)
      if (位[j] + 1000 >= 全数) 实期望.push_back(期望[j]);
    EXPECT_EQ(实时[任务].各类[c - 1], 实期望) << 类别筛选表[c].文 << " in the live view";
  }
  看历史(0);
  核对按钮计数(计数, 0);
  EXPECT_EQ(查看->等待退出(0), -1) << "the viewer keeps running";
}

}  // namespace
}  // namespace judgelog::e2e
