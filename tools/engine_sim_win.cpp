// The engine simulator: feeds the viewer as the hedging engine does, so the
// viewer can be seen working, and a trader's session replayed, without the
// engine.
//
//   engine_sim replay FILE [--rate N] [--wait S]
//   engine_sim live [--cache HOST:PORT] [--password P] [--rate N] [--quote-rate N]
//                   [--seed N] [--task-lines N] [--seconds S] [--wait S]
//   engine_sim stress [--seconds N] [--wait S]
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/build_settings.h"
#include "common/product_texts.h"
#include "common/text.h"
#include "log/inbound_message.h"
#include "log/line_time.h"
#include "sim/engine_messages.h"
#include "sim/live_session.h"
#include "sim/pipe_client_win.h"
#include "sim/quote_writer.h"

namespace {

using namespace judgelog;
using namespace judgelog::sim;
using 钟 = std::chrono::steady_clock;

std::atomic<bool> 停{false};

BOOL WINAPI 控制台处理(DWORD 事件) {
  if (事件 == CTRL_C_EVENT || 事件 == CTRL_BREAK_EVENT || 事件 == CTRL_CLOSE_EVENT) {
    停 = true;
    return TRUE;
  }
  return FALSE;
}

__attribute__((format(printf, 1, 2))) void 说(const char* 格式, ...) {
  va_list 参;
  va_start(参, 格式);
  std::vfprintf(stdout, 格式, 参);
  va_end(参);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void 报错(const std::string& 文) {
  std::fprintf(stderr, "engine_sim: %s\n", 文.c_str());
  std::fflush(stderr);
}

void 睡到(钟::time_point t) {
  // Short steps, so Ctrl+C is answered at once.
  while (!停) {
    const auto 现 = 钟::now();
    if (现 >= t) return;
    std::this_thread::sleep_for(std::min<钟::duration>(t - 现, std::chrono::milliseconds(50)));
  }
}

std::string 管道错误文(DWORD e) {
  if (e == ERROR_FILE_NOT_FOUND) return "the viewer's pipe is not there: is judgelog.exe running?";
  if (e == ERROR_PIPE_BUSY) return "the viewer's pipe is busy: another engine is connected to it";
  return "cannot open the viewer's pipe (system error " + std::to_string(e) + ")";
}

// Tries until connected, for up to 等待秒 (negative: no limit). Says once
// why it waits; false after the limit, with the reason printed.
bool 等待管道(管道写端& 管道, int 等待秒) {
  const auto 止 = 钟::now() + std::chrono::seconds(等待秒 < 0 ? 0 : 等待秒);
  DWORD 上次 = 0;
  while (!停) {
    const DWORD e = 管道.试连接();
    if (e == 0) return true;
    if (e != 上次) {
      说("waiting for the viewer: %s", 管道错误文(e).c_str());
      上次 = e;
    }
    if (等待秒 >= 0 && 钟::now() >= 止) {
      报错(管道错误文(e) + " (waited " + std::to_string(等待秒) + " s)");
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// ---------------------------------------------------------------- replay

struct 回放批 {
  std::string 字节;
  size_t 首行 = 0;  // line number in the file, from 1
  size_t 行数 = 0;
  std::vector<std::string> 现状行;  // context and status lines in it, in order
};

class 回放器 {
 public:
  回放器(管道写端& 管道, int 等待秒) : 管道_(管道), 等待秒_(等待秒) {}

  // Writes the batch, waiting for a restarted viewer and writing the batch
  // again from its first line when the pipe breaks. False when no viewer
  // came back in time, or on Ctrl+C.
  bool 送(const 回放批& 批) {
    for (;;) {
      if (停) return false;
      if (!管道_.已连接()) {
        if (!等待管道(管道_, 等待秒_)) return false;
        if (断过_) {
          说("reconnected; resending from line %llu", static_cast<unsigned long long>(批.首行));
          ++重连次数;
          // The new viewer knows no task yet: without the context its lines would be dropped.
          if (!补发现状()) continue;
        }
      }
      if (管道_.写(批.字节)) {
        记现状(批);
        return true;
      }
      说("the viewer's pipe broke before line %llu was delivered; waiting for the viewer to come back",
         static_cast<unsigned long long>(批.首行));
      管道_.关闭();
      断过_ = true;
    }
  }

  size_t 重连次数 = 0;

 private:
  bool 补发现状() {
    std::string 字节;
    if (!上下文_.empty()) 字节 += 上下文_ + "\n";
    if (!状态_.empty()) 字节 += 状态_ + "\n";
    if (字节.empty() || 管道_.写(字节)) return true;
    管道_.关闭();
    return false;
  }
  void 记现状(const 回放批& 批) {
    for (const auto& 行 : 批.现状行) {
      if (!解码器_.解码(行)) continue;
      if (解码器_.消息().LeiXing == "上下文") {
        上下文_ = 行;
        状态_.clear();
      } else if (解码器_.消息().LeiXing == "状态") {
        状态_ = 行;
      }
    }
  }

  管道写端& 管道_;
  int 等待秒_;
  bool 断过_ = false;
  std::string 上下文_;
  std::string 状态_;
  消息解码器 解码器_;
};

bool 读文件(const std::wstring& 路径, std::string& 出) {
  FILE* f = _wfopen(路径.c_str(), L"rb");
  if (f == nullptr) return false;
  char 块[1 << 16];
  size_t n;
  while ((n = std::fread(块, 1, sizeof 块, f)) > 0) 出.append(块, n);
  std::fclose(f);
  return true;
}

// A cheap look for the two types a restarted viewer needs again.
bool 像现状行(std::string_view 行) {
  return 行.find("上下文") != std::string_view::npos || 行.find("状态") != std::string_view::npos;
}

int 回放(const std::wstring& 文件, double 速率, int 等待秒) {
  std::string 全文;
  if (!读文件(文件, 全文)) {
    报错("cannot read " + 转窄(std::u16string(文件.begin(), 文件.end())));
    return 2;
  }
  管道写端 管道;
  if (!等待管道(管道, 等待秒)) return 1;
  回放器 放(管道, 等待秒);

  constexpr size_t 块上限 = 64 * 1024;
  const auto 间隔 = 速率 > 0 ? std::chrono::duration_cast<钟::duration>(std::chrono::duration<double>(1.0 / 速率))
                             : 钟::duration::zero();
  auto 下次 = 钟::now();
  回放批 批;
  size_t 送出 = 0;
  auto 发批 = [&]() -> bool {
    if (批.行数 == 0) return true;
    if (!放.送(批)) return false;
    送出 += 批.行数;
    批 = 回放批{};
    return true;
  };

  size_t 行号 = 0;
  size_t 起 = 0;
  while (起 < 全文.size() && !停) {
    size_t 终 = 全文.find('\n', 起);
    if (终 == std::string::npos) 终 = 全文.size();
    const std::string_view 原(全文.data() + 起, 终 - 起);
    起 = 终 + 1;
    ++行号;
    回放行 行 = 整理回放行(原);
    if (行.空行) continue;
    if (行.延迟毫秒) {
      if (!发批()) return 1;
      睡到(钟::now() +
           std::chrono::duration_cast<钟::duration>(std::chrono::duration<double, std::milli>(*行.延迟毫秒)));
      下次 = 钟::now();
    } else if (速率 > 0) {
      睡到(下次);
    }
    if (批.行数 == 0) 批.首行 = 行号;
    批.字节 += 行.字节;
    批.字节 += '\n';
    ++批.行数;
    if (像现状行(行.字节)) 批.现状行.push_back(行.字节);
    // Paced lines go one by one; the rest in whole-line blocks of up to 64 KiB.
    if (速率 > 0 || 批.字节.size() >= 块上限) {
      if (!发批()) return 1;
      下次 += 间隔;
    } else if (起 < 全文.size()) {
      const size_t 下行终 = 全文.find('\n', 起);
      const size_t 下行长 = (下行终 == std::string::npos ? 全文.size() : 下行终) - 起 + 1;
      if (批.字节.size() + 下行长 > 块上限 && !发批()) return 1;
    }
  }
  if (!发批()) return 1;
  if (停) return 130;
  if (!管道.冲刷()) 说("note: the viewer went away before it had read the last lines");
  管道.关闭();
  说("replayed %llu lines%s", static_cast<unsigned long long>(送出),
     放.重连次数 ? (" (the viewer restarted " + std::to_string(放.重连次数) +
                    " time(s); nothing written after a restart was lost)")
                       .c_str()
                 : "");
  return 0;
}

// ---------------------------------------------------------------- live

struct 实时选项 {
  std::optional<std::string> 缓存;
  std::optional<std::string> 密码;
  double 速率 = 5;
  double 报价速率 = 10;
  uint64_t 种子 = 0;
  bool 有种子 = false;
  int 每任务条数 = 150;
  double 秒数 = 0;
  int 等待秒 = 30;
};

int 实时(const 实时选项& o) {
  实时会话::选项 so;
  so.种子 = o.有种子 ? o.种子 : static_cast<uint64_t>(现在毫秒());
  // The context names the cache only when the user chose one, so the
  // viewer's own defaults apply to a default demo.
  so.缓存地址 = o.缓存.value_or("");
  so.缓存密码 = o.密码.value_or("");
  so.每任务条数 = o.每任务条数;
  实时会话 会话(so);

  const std::string 缓存地址 = o.缓存.value_or(默认缓存地址);
  报价写入器 写入(缓存地址, o.密码.value_or(默认缓存密码));
  const bool 写报价 = o.报价速率 > 0;

  管道写端 管道;
  if (!等待管道(管道, o.等待秒)) return 1;
  std::string 品种们;
  for (const auto& t : 实时会话::任务表()) 品种们 += (品种们.empty() ? "" : ", ") + t.品.品种;
  说("live session: %.3g lines/s into the viewer's pipe; quotes of %s into the cache at %s %.3g times/s; Ctrl+C stops",
     o.速率, 品种们.c_str(), 缓存地址.c_str(), o.报价速率);

  const auto 始 = 钟::now();
  const auto 行间隔 = std::chrono::duration_cast<钟::duration>(std::chrono::duration<double>(1.0 / o.速率));
  const auto 报价间隔 =
      std::chrono::duration_cast<钟::duration>(std::chrono::duration<double>(写报价 ? 1.0 / o.报价速率 : 1.0));
  auto 下行 = 始;
  auto 下报价 = 始;
  auto 下次试管道 = 始;
  std::string 待发;
  bool 断了 = false;
  std::string 上次缓存错;
  bool 说过格式 = false;
  long long 行数 = 0, 报价数 = 0;

  while (!停) {
    const auto 现 = 钟::now();
    if (o.秒数 > 0 && 现 - 始 >= std::chrono::duration<double>(o.秒数)) break;
    会话.推进到(std::chrono::duration_cast<std::chrono::milliseconds>(现 - 始).count());

    if (写报价 && 现 >= 下报价) {
      下报价 += 报价间隔;
      if (下报价 < 现) 下报价 = 现 + 报价间隔;  // after a stall, no burst of stale quotes
      std::string 错;
      const auto s = 写入.写(会话.报价(现在毫秒()), 错);
      if (s == 报价写入器::状况::密码被拒) {
        报错(错);
        return 1;
      }
      if (s == 报价写入器::状况::好) {
        ++报价数;
        if (!上次缓存错.empty()) 说("the cache at %s answers again", 缓存地址.c_str());
        上次缓存错.clear();
        if (!说过格式 && !写入.文档未知()) {
          说("quotes go into the cache as %s",
             写入.写文档() ? "strings and JSON documents" : "strings (the cache offers no JSON documents)");
          说过格式 = true;
        }
      } else if (错 != 上次缓存错) {
        报错(错 + (s == 报价写入器::状况::连不上 ? "; retrying" : ""));
        上次缓存错 = 错;
      }
    }

    if (现 >= 下行) {
      if (!管道.已连接() && 现 >= 下次试管道) {
        下次试管道 = 现 + std::chrono::milliseconds(250);
        if (管道.试连接() == 0 && 断了) {
          说("the viewer is back; sending the current task again");
          std::string 现状;
          for (const auto& m : 会话.现状消息()) 现状 += m + "\n";
          if (!管道.写(现状)) 管道.关闭();
          断了 = !管道.已连接();
        }
      }
      if (管道.已连接()) {
        if (待发.empty()) 待发 = 会话.下一条() + "\n";
        if (管道.写(待发)) {
          待发.clear();
          ++行数;
          下行 += 行间隔;
          if (下行 < 现) 下行 = 现 + 行间隔;
        } else {
          管道.关闭();
          if (!断了) 说("the viewer went away; waiting for it to come back");
          断了 = true;
        }
      }
    }
    auto 下 = 下行;
    if (写报价 && 下报价 < 下) 下 = 下报价;
    if (!管道.已连接() && 下次试管道 < 下) 下 = 下次试管道;
    睡到(下);
  }
  说("live session ended: %lld messages, %lld quote rounds", 行数, 报价数);
  return 0;
}

// ---------------------------------------------------------------- stress

std::wstring 查看器标题() {
  HWND w = FindWindowW(窗口类名, nullptr);
  if (w == nullptr) return L"";
  wchar_t 文[1024]{};
  GetWindowTextW(w, 文, 1024);
  return 文;
}

int 压测(double 秒数, int 等待秒) {
  // Lines of one task, as the live engine writes them.
  实时会话::选项 so;
  so.种子 = 7;
  so.每任务条数 = 1 << 30;
  实时会话 会话(so);
  std::string 开头;
  for (const auto& m : 会话.现状消息()) 开头 += m + "\n";
  const std::string 任务id = 实时会话::任务表()[会话.当前任务下标()].任务id;
  std::vector<std::string> 块;
  std::vector<long> 块行数;
  std::string 当前;
  long 当前行 = 0;
  消息解码器 解码;
  for (int i = 0; 块.size() < 64; ++i) {
    会话.推进到(i * 150LL);
    std::string m = 会话.下一条();
    if (!解码.解码(m) || 解码.消息().LeiXing != "行") continue;
    m += '\n';
    if (当前.size() + m.size() > 64 * 1024) {
      块.push_back(std::move(当前));
      块行数.push_back(当前行);
      当前.clear();
      当前行 = 0;
    }
    当前 += m;
    ++当前行;
  }

  管道写端 管道;
  if (!等待管道(管道, 等待秒)) return 1;
  if (!管道.写(开头)) {
    报错("the viewer's pipe broke");
    return 1;
  }
  说("stress: writing lines in 64 KiB blocks for %.3g s", 秒数);
  const auto 始 = 钟::now();
  const auto 止 = 始 + std::chrono::duration_cast<钟::duration>(std::chrono::duration<double>(秒数));
  long long 行数 = 0;
  double 字节 = 0;
  for (size_t i = 0; 钟::now() < 止 && !停; i = (i + 1) % 块.size()) {
    if (!管道.写(块[i])) {
      报错("the viewer's pipe broke during the run");
      return 1;
    }
    行数 += 块行数[i];
    字节 += static_cast<double>(块[i].size());
  }
  const double 写秒 = std::chrono::duration<double>(钟::now() - 始).count();
  // Messages are handled in pipe order: once the viewer's title shows this
  // status, every line before it has been handled.
  const std::string 标记数 = std::to_string(900000 + (现在毫秒() % 99999));
  管道.写("{\"类型\":\"状态\",\"任务id\":\"" + 任务id + "\",\"已开\":" + 标记数 + ",\"上限\":\"stress\"}\n");
  const std::wstring 标记 = L"已开 " + std::wstring(标记数.begin(), 标记数.end());
  double 处理秒 = -1;
  for (const auto 限 = 钟::now() + std::chrono::seconds(120); 钟::now() < 限 && !停;) {
    if (查看器标题().find(标记) != std::wstring::npos) {
      处理秒 = std::chrono::duration<double>(钟::now() - 始).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  管道.关闭();
  说("stress: %lld lines (%.1f MB) written in %.2f s: %.0f lines/s, %.1f MB/s", 行数, 字节 / 1e6, 写秒, 行数 / 写秒,
     字节 / 写秒 / 1e6);
  if (处理秒 > 0)
    说("stress: the viewer had handled them all after %.2f s: %.0f lines/s", 处理秒, 行数 / 处理秒);
  else
    说("stress: the viewer's title did not show the end marker within 120 s");
  return 0;
}

// ---------------------------------------------------------------- arguments

void 用法() {
  std::fprintf(stderr,
               "usage:\n"
               "  engine_sim replay FILE [--rate N] [--wait S]\n"
               "      sends a recorded session (JSON lines) into the viewer's pipe; a line's\n"
               "      member \"延迟\" (milliseconds to wait before it) is taken off before sending;\n"
               "      --rate sends N lines per second; waits for a restarted viewer and resends\n"
               "  engine_sim live [--cache HOST:PORT] [--password P] [--rate N] [--quote-rate N]\n"
               "                  [--seed N] [--task-lines N] [--seconds S] [--wait S]\n"
               "      a made-up live session: tasks, decisions, status (N lines/s, default 5), and\n"
               "      both legs' quotes written into the cache (N rounds/s, default 10; 0: none);\n"
               "      the cache defaults to the viewer's default address and password\n"
               "  engine_sim stress [--seconds N] [--wait S]\n"
               "      writes lines as fast as the pipe takes them and reports lines per second\n"
               "  --wait S: how long to wait for the viewer's pipe (default 30; -1: no limit)\n");
}

bool 取数(const std::vector<std::string>& a, size_t& i, double& 出) {
  if (i + 1 >= a.size()) return false;
  char* 尾 = nullptr;
  出 = std::strtod(a[++i].c_str(), &尾);
  return 尾 != nullptr && *尾 == '\0' && 出 >= -1;
}

}  // namespace

int main() {
  SetConsoleCtrlHandler(控制台处理, TRUE);
  // Arguments as the system holds them, so file names in any script survive.
  int 数 = 0;
  LPWSTR* 宽参 = CommandLineToArgvW(GetCommandLineW(), &数);
  std::vector<std::wstring> 原参;
  std::vector<std::string> a;
  for (int i = 1; 宽参 != nullptr && i < 数; ++i) {
    原参.emplace_back(宽参[i]);
    const std::wstring& w = 原参.back();
    a.push_back(转窄(std::u16string(w.begin(), w.end())));
  }
  if (宽参 != nullptr) LocalFree(宽参);
  if (a.empty()) {
    用法();
    return 2;
  }
  const std::string 模式 = a[0];
  int 等待秒 = 30;
  if (模式 == "replay") {
    std::optional<std::wstring> 文件;
    double 速率 = 0;
    for (size_t i = 1; i < a.size(); ++i) {
      double v = 0;
      if (a[i] == "--rate" && 取数(a, i, v) && v >= 0) {
        速率 = v;
      } else if (a[i] == "--wait" && 取数(a, i, v)) {
        等待秒 = static_cast<int>(v);
      } else if (!文件 && a[i].rfind("--", 0) != 0) {
        文件 = 原参[i];
      } else {
        用法();
        return 2;
      }
    }
    if (!文件) {
      用法();
      return 2;
    }
    return 回放(*文件, 速率, 等待秒);
  }
  if (模式 == "live") {
    实时选项 o;
    for (size_t i = 1; i < a.size(); ++i) {
      double v = 0;
      if (a[i] == "--cache" && i + 1 < a.size()) {
        o.缓存 = a[++i];
      } else if (a[i] == "--password" && i + 1 < a.size()) {
        o.密码 = a[++i];
      } else if (a[i] == "--rate" && 取数(a, i, v) && v > 0) {
        o.速率 = v;
      } else if (a[i] == "--quote-rate" && 取数(a, i, v) && v >= 0) {
        o.报价速率 = v;
      } else if (a[i] == "--seed" && 取数(a, i, v) && v >= 0) {
        o.种子 = static_cast<uint64_t>(v);
        o.有种子 = true;
      } else if (a[i] == "--task-lines" && 取数(a, i, v) && v >= 1) {
        o.每任务条数 = static_cast<int>(v);
      } else if (a[i] == "--seconds" && 取数(a, i, v) && v >= 0) {
        o.秒数 = v;
      } else if (a[i] == "--wait" && 取数(a, i, v)) {
        o.等待秒 = static_cast<int>(v);
      } else {
        用法();
        return 2;
      }
    }
    return 实时(o);
  }
  if (模式 == "stress") {
    double 秒数 = 10;
    for (size_t i = 1; i < a.size(); ++i) {
      double v = 0;
      if (a[i] == "--seconds" && 取数(a, i, v) && v > 0) {
        秒数 = v;
      } else if (a[i] == "--wait" && 取数(a, i, v)) {
        等待秒 = static_cast<int>(v);
      } else {
        用法();
        return 2;
      }
    }
    return 压测(秒数, 等待秒);
  }
  用法();
  return 2;
}
