#include "log/message_encoder.h"

#include <rapidjson/internal/dtoa.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/byte_copy.h"
#include "common/local_time.h"
#include "common/per_thread.h"
#include "log/line_time.h"

namespace judgelog {
namespace {

// The bytes a JSON string cannot hold as they are: the quote, the backslash
// and the control characters. Everything else, UTF-8 included, goes as is.
bool 须转义(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// Bytes from the start of 文 that need no escape.
size_t 不转义长(std::string_view 文) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i 引 = _mm_set1_epi8('"');
  const __m128i 斜 = _mm_set1_epi8('\\');
  const __m128i 控 = _mm_set1_epi8(0x1F);
  for (; i + 16 <= 文.size(); i += 16) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(文.data() + i));
    // A byte no greater than 0x1F is its own maximum with 0x1F.
    const __m128i 坏 = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(s, 引), _mm_cmpeq_epi8(s, 斜)),
                                    _mm_cmpeq_epi8(_mm_max_epu8(s, 控), 控));
    if (const int 位 = _mm_movemask_epi8(坏); 位 != 0)
      return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(位)));
  }
#endif
  while (i < 文.size() && !须转义(static_cast<unsigned char>(文[i]))) ++i;
  return i;
}

// Writes into a buffer already large enough for what it is given: an
// escaped text takes at most six bytes for each of its own.
class 笔 {
 public:
  explicit 笔(char* p) : 起_(p), p_(p) {}
  size_t 已写() const { return static_cast<size_t>(p_ - 起_); }
  void 字(char c) { *p_++ = c; }
  void 文(std::string_view s) {
    拷字节(p_, s.data(), s.size());
    p_ += s.size();
  }
  // s as it stands between a JSON string's quotes: the short escapes where
  // JSON has them, \u00XX for the other control characters.
  void 串内(std::string_view s) {
    for (;;) {
      const size_t n = 不转义长(s);
      文(s.substr(0, n));
      if (n == s.size()) return;
      const unsigned char c = static_cast<unsigned char>(s[n]);
      s.remove_prefix(n + 1);
      字('\\');
      switch (c) {
        case '"':
        case '\\':
          字(static_cast<char>(c));
          break;
        case '\b':
          字('b');
          break;
        case '\t':
          字('t');
          break;
        case '\n':
          字('n');
          break;
        case '\f':
          字('f');
          break;
        case '\r':
          字('r');
          break;
        default: {
          static constexpr char 十六[] = "0123456789ABCDEF";
          文("u00");
          字(十六[c >> 4]);
          字(十六[c & 15]);
        }
      }
    }
  }
  void 串(std::string_view s) {
    字('"');
    串内(s);
    字('"');
  }
  // A member after the first begins ,"键": (keys are this file's own texts
  // and need no escape).
  void 键(std::string_view k) {
    文(",\"");
    文(k);
    文("\":");
  }
  void 文员(std::string_view k, std::string_view 值) {
    键(k);
    串(值);
  }
  void 整数员(std::string_view k, int64_t 值) {
    键(k);
    p_ = std::to_chars(p_, p_ + 24, 值).ptr;
  }
  // Whole numbers go out without a fraction, as the engine writes counts; a
  // value JSON cannot hold is left out, so the viewer sees its default.
  // Other numbers in their shortest form that reads back the same.
  void 数员(std::string_view k, double 值) {
    if (!std::isfinite(值)) return;
    if (值 == std::trunc(值) && std::fabs(值) < 9.0e15) {
      整数员(k, static_cast<int64_t>(值));
      return;
    }
    键(k);
    p_ = rapidjson::internal::dtoa(值, p_);
  }

 private:
  char* 起_;
  char* p_;
};

void 写类员(笔& w, int64_t 类) { w.整数员("类", 类); }

// Bytes enough for the message's line: every text escaped at its longest,
// and room for the keys, numbers and punctuation.
size_t 上界(const 入站消息& m, std::span<const std::string_view> 文们) {
  size_t n = m.LeiXing.size() + m.RenWuID.size() + m.BiaoTi.size() + m.PinZhong.size() + m.PingTai.size() +
             m.ZhangHao.size() + m.HuanCunURL.size() + m.HuanCunMi.size() + m.FangXiang.size() + m.ShangXian.size();
  for (size_t k = 0; k < m.PianDuan.size(); ++k)
    n += (文们.empty() ? m.PianDuan[k].Wen.size() : 文们[k].size()) + m.PianDuan[k].Se.size();
  return 6 * n + 64 * m.PianDuan.size() + 512;
}

}  // namespace

std::string 编码消息(const 入站消息& m) { return 编码消息(m, {}); }

std::string 编码消息(const 入站消息& m, const 记录附注& 附注) {
  std::string 出;
  编码消息到(出, m, 附注);
  return 出;
}

void 编码消息到(std::string& 出, const 入站消息& m, const 记录附注& 附注, 记录位置* 位,
                std::span<const std::string_view> 文们) {
  // Written into a buffer kept from message to message, then appended in one
  // copy: the threads that make record lines encode every message.
  static 每线程<std::string> 缓们;
  std::string& 缓 = 缓们.取();
  if (const size_t 需 = 上界(m, 文们); 缓.size() < 需) 缓.resize(需);
  笔 w(缓.data());
  w.文("{\"类型\":");
  w.串(m.LeiXing);
  w.文(",\"任务id\":\"");
  const size_t 任务起 = w.已写();
  w.串内(m.RenWuID);
  const size_t 任务止 = w.已写();
  w.字('"');
  size_t 类处 = w.已写();
  if (m.LeiXing == "行") {
    // The message's own time, else the moment it was read, when the caller gives one.
    if (const int64_t 时 = 行时刻(m, 附注.读时刻); 时 != 无行时间) {
      char 文[时间文长];
      w.文员("时间", 时间文到(取本地时刻(时), 文));
    }
    类处 = w.已写();
    if (附注.类 >= 0) 写类员(w, 附注.类);
    w.文(",\"片段\":[");
    for (size_t k = 0; k < m.PianDuan.size(); ++k) {
      const 入站片段& 段 = m.PianDuan[k];
      w.文(k == 0 ? "{\"文\":" : ",{\"文\":");
      w.串(文们.empty() ? std::string_view(段.Wen) : 文们[k]);
      w.文员("色", 段.Se);
      w.字('}');
    }
    w.字(']');
  } else if (m.LeiXing == "上下文") {
    w.文员("标题", m.BiaoTi);
    w.文员("品种", m.PinZhong);
    w.文员("平台", m.PingTai);
    w.文员("账号", m.ZhangHao);
    if (!m.HuanCunURL.empty()) w.文员("缓存地址", m.HuanCunURL);
    if (!m.HuanCunMi.empty()) w.文员("缓存密码", m.HuanCunMi);
    w.数员("开仓价差", m.KaiCangJiaCha);
    w.文员("方向", m.FangXiang);
    w.文(m.YouKaiCang ? ",\"有开仓价差\":true" : ",\"有开仓价差\":false");
  } else if (m.LeiXing == "状态") {
    w.数员("已开", m.YiKai);
    w.文员("上限", m.ShangXian);
  }
  w.字('}');
  出.append(缓.data(), w.已写());
  if (位 != nullptr) {
    位->任务起 = static_cast<uint32_t>(任务起);
    位->任务长 = static_cast<uint32_t>(任务止 - 任务起);
    位->类处 = static_cast<uint32_t>(类处);
  }
}

void 加类员(std::string& 出, int64_t 类) {
  char 缓[48];
  笔 w(缓);
  写类员(w, 类);
  出.append(缓, w.已写());
}

std::string 串内文(std::string_view 文) {
  std::string 出(6 * 文.size(), '\0');
  笔 w(出.data());
  w.串内(文);
  出.resize(w.已写());
  return 出;
}

}  // namespace judgelog
