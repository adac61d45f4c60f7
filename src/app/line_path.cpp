// The line path: one 行 message becomes a classified, measured log line at
// the end of the ring; a following view moves to it unless the user is
// selecting, any other keeps showing the lines it showed.
#include <chrono>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "app/handlers.h"
#include "log/inbound_message.h"
#include "ui/layout/layout.h"

namespace judgelog {
namespace {

int64_t 现在纳秒() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// Text kept of one line. A real decision line is a few hundred bytes; each
// byte costs up to 6 bytes in the ring (UTF-16 plus prefix widths), so this
// keeps 1,000 lines in 9 logs under half a GiB whatever the engine sends.
constexpr size_t 每行字节上限 = 8 * 1024;

// The longest prefix of s within n bytes that does not cut a UTF-8 sequence.
std::string_view 截到(std::string_view s, size_t n) {
  if (s.size() <= n) return s;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

// Scratch storage of the pipe thread, reused from line to line.
struct 行草稿 {
  std::string 合文;
  std::vector<char16_t> 码;
};

}  // namespace

bool 计忽略行(暂停状态& 暂停, int64_t 现在) {
  暂停.忽略数.fetch_add(1);
  int64_t 上次 = 暂停.忽略重绘时刻.load();
  if (现在 - 上次 < 忽略重绘间隔纳秒) return false;
  return 暂停.忽略重绘时刻.compare_exchange_strong(上次, 现在);
}

void 处理行消息(应用上下文& 应用, const 入站消息& 消息) {
  if (应用.暂停.暂停.load() == 1) {
    if (计忽略行(应用.暂停, 现在纳秒())) 应用.重绘.请求重绘();
    return;
  }

  // Pieces, measuring and classification need no lock.
  thread_local 行草稿 草;
  草.合文.clear();
  auto 行 = std::make_shared<日志行>();
  行->片段.reserve(消息.PianDuan.size());
  size_t 余量 = 每行字节上限;
  for (const 入站片段& s : 消息.PianDuan) {
    if (余量 == 0) break;
    const std::string_view 文 = 截到(s.Wen, 余量);
    // Once a segment is cut, nothing after it is kept.
    余量 = 文.size() < s.Wen.size() ? 0 : 余量 - 文.size();
    草.合文 += 文;
    行->片段.push_back(造片段(文, s.Se, 应用.测量器, 草.码));
  }
  const int64_t 自类型 = 判类型(草.合文);
  // With its own base type the line's bits are known now; a line that will
  // inherit gets both success tests here and keeps the one its inherited
  // base type allows, so the log lock is held only for the push.
  const int64_t 附加 = 判附加类型(草.合文, 自类型 != 0 ? 自类型 : 类_开仓 | 类_平仓);

  行指针 被挤出;  // released after the lock
  {
    auto 态 = 应用.日志.访问();
    // A line for another task is dropped before it can touch 上次类型.
    if (态->是他任务(消息.RenWuID)) return;
    int64_t 基 = 自类型;
    if (基 != 0) {
      态->活.上次类型 = 基;
    } else {
      基 = 态->活.上次类型;
    }
    int64_t 位 = 附加 & (类_ERR | 类_过滤);
    if ((基 & 类_开仓) != 0) 位 |= 附加 & 类_开仓成功;
    if ((基 & 类_平仓) != 0) 位 |= 附加 & 类_平仓成功;
    行->类型 = 基 | 位;
    // A view the trader scrolled away from, or is selecting in, keeps its lines.
    const int64_t 原顶序 = 态->顶端序();
    被挤出 = 态->压入行(std::move(行));
    态->保持视图(原顶序, 可视行数(应用.区.客户区高()), 应用.选区.选择中.load() == 0);
  }
  应用.重绘.请求重绘();
}

}  // namespace judgelog
