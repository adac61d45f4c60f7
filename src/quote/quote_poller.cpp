#include "quote/quote_poller.h"

#include <algorithm>
#include <unordered_set>

#include "quote/leg_quotes.h"

namespace judgelog {

扫描结果 扫行情键(极简缓存& 客户端) {
  扫描结果 出;
  出.键.reserve(32);
  std::unordered_set<std::string> 见过;
  for (const char* 模式 : 行情键模式) {
    std::string 游标 = "0";
    for (int 次 = 0; 次 < 每模式最多扫描; ++次) {
      回复结果 r = 客户端.命令({"SCAN", 游标, "MATCH", 模式, "COUNT", "500"});
      if (r.有错()) {
        扫描结果 错;
        错.错误 = std::move(r.错误);
        错.出错 = true;
        return 错;
      }
      if (!r.值.是列表() || r.值.列表.size() < 2) break;
      if (r.值.列表[0].是文本()) 游标 = r.值.列表[0].文本;
      if (r.值.列表[1].是列表()) {
        for (回复值& 元 : r.值.列表[1].列表) {
          if (!元.是文本() || 元.文本.empty() || 见过.contains(元.文本)) continue;
          见过.insert(元.文本);
          出.键.push_back(std::move(元.文本));
        }
      }
      if (游标 == "0" || 游标.empty()) break;
    }
  }
  return 出;
}

std::vector<std::string> 选候选键(const std::vector<std::string>& 键, std::string_view 品种) {
  const std::string 规 = 品种规范(品种);
  std::vector<std::string> 候选;
  for (const std::string& k : 键) {
    const size_t 冒号 = k.rfind(':');
    const std::string 尾 =
        品种规范(冒号 == std::string::npos ? std::string_view(k) : std::string_view(k).substr(冒号 + 1));
    if (规.empty() || 尾.starts_with(规)) {
      候选.push_back(k);
      if (候选.size() == 最多匹配候选) break;
    }
  }
  if (!候选.empty()) return 候选;
  // No key names the symbol: read some keys and let the records' own symbol decide.
  return {键.begin(), 键.begin() + static_cast<std::ptrdiff_t>(std::min(键.size(), 最多兜底候选))};
}

namespace {

行情快照 状态快照(std::string 品种, std::string 说明) {
  行情快照 s;
  s.品种 = std::move(品种);
  s.说明 = std::move(说明);
  return s;
}

}  // namespace

void 刷新一次行情(行情共享& 共享, 极简缓存& 客户端, 键缓存& 缓存) {
  const 行情目标 目标 = 共享.取行情目标();
  if (目标.品种.empty()) {
    共享.置行情(状态快照({}, 等待任务说明));
    return;
  }
  if (客户端.地址 != 目标.地址 || 客户端.密码 != 目标.密码) {
    客户端.关闭();
    客户端.地址 = 目标.地址;
    客户端.密码 = 目标.密码;
    缓存 = {};
  }
  if (!客户端.确保连接()) {
    共享.置行情(状态快照(目标.品种, 客户端.上次失败() == 连接失败::拒绝密码 ? std::string(缓存拒绝密码说明)
                                                                            : 缓存未连接说明 + 目标.地址));
    return;
  }
  const auto 现在 = std::chrono::steady_clock::now();
  if (缓存.键.empty() || 现在 - 缓存.扫描时刻 > 键缓存寿命) {
    扫描结果 扫 = 扫行情键(客户端);
    if (扫.出错) {
      客户端.关闭();
      // A server that wants a password we did not send refuses every command.
      共享.置行情(状态快照(目标.品种, 扫.错误.starts_with("NOAUTH") ? 缓存拒绝密码说明 : "行情：缓存读取失败"));
      return;
    }
    缓存.键 = std::move(扫.键);
    缓存.扫描时刻 = std::chrono::steady_clock::now();
  }
  const std::vector<std::string> 候选 = 选候选键(缓存.键, 目标.品种);
  if (候选.empty()) {
    共享.置行情(状态快照(目标.品种, "行情：缓存里没有 " + 目标.品种 + " 的报价"));
    return;
  }
  行情快照 s = 查双腿行情(客户端, 候选, 目标.品种);
  记腿变化(缓存.腿变化, s, 现在时刻());
  if (!s.有价) {
    共享.置行情(状态快照(目标.品种, "行情：等待 " + 目标.品种 + " 报价…"));
    return;
  }
  算两向价差(s);
  共享.置行情(s);
}

std::chrono::milliseconds 算等待(int32_t 间隔毫秒, std::chrono::steady_clock::duration 已用) {
  const auto 间隔 = std::chrono::milliseconds(std::max(间隔毫秒, 最短间隔毫秒));
  const auto 等 = std::chrono::ceil<std::chrono::milliseconds>(间隔 - 已用);
  return std::max(等, std::chrono::milliseconds(最短等待毫秒));
}

void 轮询一轮(行情共享& 共享, 轮询控制& 控制, 重绘请求器& 重绘, 极简缓存& 客户端, 键缓存& 缓存) {
  const int32_t 间隔 = 控制.间隔毫秒.load();
  const auto 起 = std::chrono::steady_clock::now();
  try {
    // Paused: keep the rhythm and the connection, leave the cache alone, and
    // show that what is on screen no longer moves.
    if (控制.暂停.load() == 0) {
      刷新一次行情(共享, 客户端, 缓存);
    } else {
      共享.设暂停显示(true);
    }
    // A new snapshot asked for its own repaint when it changed what is shown;
    // the age of a stale leg changes with time alone.
    const 时刻 现在 = 现在时刻();
    if (缓存.陈旧闸.变了(共享.取快照(), 现在)) 重绘.请求重绘();
  } catch (...) {
    // Out of memory or of threads: the quote feed must not end the process.
    // Start over with a new connection; the next round reports what it finds.
    客户端.关闭();
    缓存 = {};
  }
  共享.等待唤醒(算等待(间隔, std::chrono::steady_clock::now() - 起));
}

void 起行情轮询(行情共享& 共享, 轮询控制& 控制, 重绘请求器& 重绘) {
  极简缓存 客户端;
  键缓存 缓存;
  for (;;) 轮询一轮(共享, 控制, 重绘, 客户端, 缓存);
}

}  // namespace judgelog
