// The line path: one 行 message becomes a classified, measured log line at
// the end of the ring; a following view moves to it unless the user is
// selecting, any other keeps showing the lines it showed.
#include <atomic>
#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "app/handlers.h"
#include "common/per_thread.h"
#include "log/inbound_message.h"
#include "log/line_limits.h"
#include "log/line_time.h"
#include "log/remeasure.h"
#include "ui/layout/layout.h"

namespace judgelog {
namespace {

int64_t 现在纳秒() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// UTF-16 units of valid UTF-8: one per sequence, two for a four-byte one.
size_t UTF16单位数(std::string_view s) {
  size_t n = 0;
  for (const char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if ((b & 0xC0) != 0x80) n += b >= 0xF0 ? 2 : 1;
  }
  return n;
}

// The longest prefix of s within n bytes that does not cut a UTF-8 sequence.
std::string_view 截到(std::string_view s, size_t n) {
  if (s.size() <= n) return s;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

// Scratch storage of the thread that makes lines ready, reused from line to line.
struct 行草稿 {
  std::string 合文;
  行构建器 构;
  struct 段 {
    std::u16string_view 码;
    uint32_t 色;
  };
  std::vector<段> 段们;
};

// True when nobody but 行 holds the line, so that it may be written. The
// count is read relaxed; the fence after it makes the reads of whoever let go
// of the line last happen before our writes. ThreadSanitizer does not model
// fences, so its build always makes a new line instead.
bool 可再填(const std::shared_ptr<日志行>& 行) {
#if defined(__SANITIZE_THREAD__)
  (void)行;
  return false;
#else
  if (行 == nullptr || 行.use_count() != 1) return false;
  std::atomic_thread_fence(std::memory_order_acquire);
  return true;
#endif
}

}  // namespace

bool 计忽略行(暂停状态& 暂停, int64_t 现在) {
  暂停.忽略数.fetch_add(1);
  int64_t 上次 = 暂停.忽略重绘时刻.load();
  if (现在 - 上次 < 忽略重绘间隔纳秒) return false;
  return 暂停.忽略重绘时刻.compare_exchange_strong(上次, 现在);
}

bool 备行(应用上下文& 应用, const 消息解码器& 解码器, 备好行& 出, int64_t 读时刻毫秒) {
  if (应用.暂停.暂停.load() == 1) {
    if (计忽略行(应用.暂停, 现在纳秒())) 应用.重绘.请求重绘();
    return false;
  }

  // Pieces, measuring and classification need no lock. The decoder has the
  // texts as UTF-8 and UTF-16 already: nothing is converted again here.
  static 每线程<行草稿> 草稿们;
  行草稿& 草 = 草稿们.取();
  草.合文.clear();
  草.构.清空();
  草.段们.clear();
  const 入站消息& 消息 = 解码器.记录();
  const std::span<const 片段文域> 文们 = 解码器.片段文();
  size_t 余量 = 每行字节上限;
  // While the texts lie in the decoder's buffer one after another from its
  // start, their joined text is a prefix of it and need not be copied.
  bool 连续 = true;
  size_t 合长 = 0;
  for (size_t k = 0; k < 文们.size(); ++k) {
    if (余量 == 0) break;
    const 片段文域& d = 文们[k];
    const std::string_view 全文 = 解码器.文字节(d);
    const std::string_view 文 = 截到(全文, 余量);
    // Once a segment is cut, nothing after it is kept.
    余量 = 文.size() < 全文.size() ? 0 : 余量 - 文.size();
    if (连续 && d.起8 != 合长) {
      连续 = false;
      草.合文.assign(解码器.文字节区(合长));
    }
    合长 += 文.size();
    if (!连续) 草.合文 += 文;
    // A text holding a zero unit keeps no units at all.
    std::u16string_view 码 = 解码器.文码(d);
    if (d.首零 < 文.size()) {
      码 = {};
    } else if (文.size() < 全文.size()) {
      码 = 码.substr(0, UTF16单位数(文));
    }
    草.段们.push_back({码, 解析色(消息.PianDuan[k].Se)});
  }
  // Units that lie one after another in the decoder's buffer go into the
  // line in one copy.
  bool 码连续 = true;
  for (size_t k = 1; k < 草.段们.size() && 码连续; ++k) {
    const std::u16string_view a = 草.段们[k - 1].码, b = 草.段们[k].码;
    码连续 = !a.empty() && !b.empty() && a.data() + a.size() == b.data();
  }
  if (码连续 && !草.段们.empty()) {
    const std::u16string_view 首 = 草.段们.front().码, 末 = 草.段们.back().码;
    草.构.加码(std::u16string_view(首.data(), static_cast<size_t>(末.data() + 末.size() - 首.data())));
    for (const auto& d : 草.段们) 草.构.加段(static_cast<uint32_t>(d.码.size()), d.色);
  } else {
    for (const auto& d : 草.段们) 草.构.加片段(d.码, d.色);
  }
  const std::string_view 合文 = 连续 ? 解码器.文字节区(合长) : std::string_view(草.合文);
  // A line the ring let go earlier, now held by nobody else, is filled again:
  // under Wine every heap call costs several times what it does natively.
  if (可再填(出.行)) {
    草.构.造量好的行到(*出.行, 应用.测量器);
  } else {
    出.行 = std::make_shared<日志行>(草.构.造量好的行(应用.测量器));
  }
  出.行->时间 = 行时刻(消息, 读时刻毫秒);
  出.任务id = 消息.RenWuID;
  // The text's part of the category now, so the log lock is held only for
  // the inheriting and the push.
  出.类 = 看文类型(合文);
  return true;
}

void 存行(应用上下文& 应用, std::span<备好行> 行们) {
  size_t 存了 = 0;
  size_t i = 0;
  while (i < 行们.size()) {
    // Rows from the client size once per hold of the lock, not once per line.
    const int64_t 可视 = 可视行数(应用.区);
    {
      auto 态 = 应用.日志.访问();
      for (; i < 行们.size(); ++i) {
        备好行& 备 = 行们[i];
        // The font can change (a DPI change) while lines are measured: the lock
        // is let go and the line measured again, so that every stored line has
        // the widths of the font current when it was stored.
        if (!量度有效(*备.行, 应用.测量器)) break;
        // A line for another task is dropped before it can touch 上次类型:
        // it stays in its entry.
        if (态->是他任务(备.任务id)) continue;
        std::shared_ptr<日志行> 行 = std::move(备.行);
        行->类型 = 定行类型(备.类, 态->活.上次类型);
        // A view the trader scrolled away from, or is selecting in, keeps its lines.
        const int64_t 原顶序 = 态->顶端序();
        // The line the full ring let go takes the stored one's place in the
        // entry: released, or filled again, outside the lock. Lines are made
        // non-const and only shared as const, so writing it later is sound.
        备.行 = std::const_pointer_cast<日志行>(态->压入行(std::move(行)));
        态->保持视图(原顶序, 可视, 应用.选区.选择中.load() == 0);
        ++存了;
      }
    }
    if (i < 行们.size()) *行们[i].行 = 重测行(*行们[i].行, 应用.测量器);
  }
  if (存了 > 0) 应用.重绘.请求重绘();
}

}  // namespace judgelog
