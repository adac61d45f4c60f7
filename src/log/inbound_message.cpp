#include "log/inbound_message.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/hex_digit.h"
#include "common/text.h"
#include "common/utf8_valid.h"
#include "log/line_time.h"
#include "log/message_fields.h"

namespace judgelog {
namespace {

using 字段 = 消息字段;

// JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, from
// p; returns where the number ends, or null when none stands there.
const char* 数尾(const char* p, const char* e) {
  const auto 数字 = [&](const char* q) { return q < e && *q >= '0' && *q <= '9'; };
  if (p < e && *p == '-') ++p;
  if (!数字(p)) return nullptr;
  if (*p++ != '0')
    while (数字(p)) ++p;
  if (p < e && *p == '.') {
    if (!数字(++p)) return nullptr;
    while (数字(p)) ++p;
  }
  if (p < e && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < e && (*p == '+' || *p == '-')) ++p;
    if (!数字(p)) return nullptr;
    while (数字(p)) ++p;
  }
  return p;
}

// The code unit of the four hex digits at p, or -1.
long 四位十六进制(const char* p, const char* e) {
  if (e - p < 4) return -1;
  long v = 0;
  for (int k = 0; k < 4; ++k) {
    const int d = 十六进制值(p[k]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

// Appends cp as UTF-8 at w8 and, when w16 is given, as UTF-16 at w16.
template <bool 要16>
void 放码点(char32_t cp, char*& w8, char16_t*& w16) {
  if (cp < 0x80) {
    *w8++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *w8++ = static_cast<char>(0xC0 | (cp >> 6));
    *w8++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *w8++ = static_cast<char>(0xE0 | (cp >> 12));
    *w8++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *w8++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *w8++ = static_cast<char>(0xF0 | (cp >> 18));
    *w8++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *w8++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *w8++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  if constexpr (要16) {
    if (cp >= 0x10000) {
      *w16++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      *w16++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      *w16++ = static_cast<char16_t>(cp);
    }
  }
}

}  // namespace

// Segments kept for reuse between lines. A real line has a handful; the
// storage of a line with more is released, so that one huge line does not
// pin its memory in the pipe thread for good.
constexpr size_t 留用片段上限 = 64;

// The reader and the state machine over where in the record it is.
struct 消息解码器::内部 {
  enum class 处 : unsigned char { 根, 消息, 片段组, 片段 };

  入站消息* 消息 = nullptr;
  std::vector<入站片段> 备用;  // segments of earlier lines, kept for their storage
  // Segments of this line so far. The record's segments stay in place from
  // line to line and are filled again; those left over go to 备用 when the
  // line is done.
  size_t 已用片段 = 0;
  std::vector<片段文域> 域;  // the texts of the kept segments, by index
  bool 在弃片段 = false;     // in a segment past the limit
  处 在 = 处::根;
  字段 待值 = 字段::无;  // the field whose value comes next
  int 深度 = 0;
  int 跳过深度 = 0;  // > 0 while inside a value under an unknown key

  // The line being read.
  const char* p = nullptr;
  const char* e = nullptr;
  // Texts land here: a string of n bytes gives at most 3n bytes of UTF-8 (an
  // invalid byte becomes three) and at most n units of UTF-16. Kept segment
  // texts stay, one after another; every other string is decoded past them
  // and copied out. 16 spare at the end for whole-block stores.
  std::unique_ptr<char[]> 八;
  std::unique_ptr<char16_t[]> 十六;
  size_t 容 = 0;  // the line length both are sized for
  size_t 八长 = 0;
  size_t 十六长 = 0;

  void 备缓冲(size_t n) {
    if (n <= 容 && 容 <= std::max<size_t>(n, 64 * 1024)) return;
    容 = std::max<size_t>(n, 1024);
    n = 容;
    八 = std::make_unique_for_overwrite<char[]>(3 * n + 16);
    十六 = std::make_unique_for_overwrite<char16_t[]>(n + 16);
  }

  void 重置(入站消息& m) {
    消息 = &m;
    if (m.PianDuan.size() + 备用.size() > 留用片段上限) {
      // A line of very many segments: let its storage go instead of keeping it.
      m.PianDuan = {};
      备用 = {};
      域 = {};
    }
    已用片段 = 0;
    m.LeiXing.clear(), m.RenWuID.clear(), m.BiaoTi.clear(), m.ShangXian.clear();
    m.PinZhong.clear(), m.PingTai.clear(), m.ZhangHao.clear(), m.HuanCunURL.clear();
    m.HuanCunMi.clear(), m.FangXiang.clear();
    m.YiKai = 0, m.KaiCangJiaCha = 0, m.YouKaiCang = false;
    m.ShiJian = 无行时间;
    在 = 处::根, 待值 = 字段::无, 深度 = 0, 跳过深度 = 0;
    在弃片段 = false;
    八长 = 0, 十六长 = 0;
  }

  std::string* 文本位(字段 f) {
    if (f == 字段::色) return 在弃片段 ? nullptr : &消息->PianDuan[已用片段 - 1].Se;
    return 消息文本位(*消息, f);
  }

  void 新片段() {
    // Past the limit a segment is still read and type-checked, but not kept.
    在弃片段 = 已用片段 >= 每行片段上限;
    if (在弃片段) return;
    std::vector<入站片段>& 段们 = 消息->PianDuan;
    if (已用片段 == 段们.size()) {
      if (备用.empty()) {
        段们.emplace_back();
      } else {
        段们.push_back(std::move(备用.back()));
        备用.pop_back();
      }
    }
    if (域.size() < 段们.size()) 域.resize(段们.size());
    入站片段& 段 = 段们[已用片段];
    段.Se.clear();
    域[已用片段] = {static_cast<uint32_t>(八长), 0, static_cast<uint32_t>(十六长), 0, UINT32_MAX};
    ++已用片段;
  }

  // The line is read: the record keeps exactly its own segments.
  void 收尾() {
    std::vector<入站片段>& 段们 = 消息->PianDuan;
    while (段们.size() > 已用片段) {
      备用.push_back(std::move(段们.back()));
      段们.pop_back();
    }
  }

  // ---- the state machine, fed by the reader below ----

  // Where the string value that comes next goes.
  enum class 去向 : unsigned char { 丢, 文本, 片段文, 时间, 错 };

  去向 串去向() const {
    if (跳过深度 > 0) return 去向::丢;
    switch (在) {
      case 处::根:
      case 处::片段组:
        return 去向::错;  // a bare string, or a string element of 片段
      case 处::消息:
      case 处::片段:
        if (待值 == 字段::无) return 去向::丢;
        if (待值 == 字段::文) return 在弃片段 ? 去向::丢 : 去向::片段文;
        if (待值 == 字段::时间) return 去向::时间;
        return 是文本字段(待值) ? 去向::文本 : 去向::错;
    }
    return 去向::错;
  }

  // A value other than a string arrived. 种 says which kind for the type checks.
  enum class 种 : unsigned char { 空, 真假, 数 };

  bool 标量(种 k, bool b, std::string_view 数文) {
    if (跳过深度 > 0) return true;
    switch (在) {
      case 处::根:
        return k == 种::空;  // a bare null is the empty record; any other scalar fails
      case 处::片段组:
        if (k != 种::空) return false;  // an element must be a segment object
        新片段();                       // null: a segment whose fields stay empty
        return true;
      case 处::消息:
      case 处::片段: {
        const 字段 f = 待值;
        待值 = 字段::无;
        if (f == 字段::无) return true;
        if (f == 字段::时间) {
          // A bad time is no time: the line keeps the moment it was read.
          消息->ShiJian = k == 种::数 ? 解析行时间数(数文) : 无行时间;
          return true;
        }
        if (f == 字段::文) {
          if (k != 种::空) return false;
          if (!在弃片段) 域[已用片段 - 1].字节 = 0, 域[已用片段 - 1].单位 = 0, 域[已用片段 - 1].首零 = UINT32_MAX;
          return true;
        }
        if (是文本字段(f)) {
          if (k != 种::空) return false;
          if (std::string* t = 文本位(f)) t->clear();
          return true;
        }
        if (f == 字段::已开 || f == 字段::开仓价差) {
          double& x = f == 字段::已开 ? 消息->YiKai : 消息->KaiCangJiaCha;
          if (k == 种::空) return x = 0, true;
          return k == 种::数 && 读JSON数(数文, x);
        }
        if (f == 字段::有开仓价差) {
          if (k == 种::空) return 消息->YouKaiCang = false, true;
          if (k != 种::真假) return false;
          消息->YouKaiCang = b;
          return true;
        }
        // 片段
        if (k == 种::空) {
          已用片段 = 0;
          return true;
        }
        return false;
      }
    }
    return false;
  }

  bool 进容器(bool 是对象) {
    if (++深度 > JSON嵌套上限) return false;
    if (跳过深度 > 0) return ++跳过深度, true;
    switch (在) {
      case 处::根:
        if (!是对象) return false;
        在 = 处::消息;
        return true;
      case 处::片段组:
        if (!是对象) return false;
        新片段();
        在 = 处::片段;
        return true;
      case 处::消息:
      case 处::片段: {
        const 字段 f = 待值;
        待值 = 字段::无;
        if (f == 字段::无) return 跳过深度 = 1, true;
        if (f == 字段::时间) return 消息->ShiJian = 无行时间, 跳过深度 = 1, true;
        if (f != 字段::片段 || 是对象) return false;
        // A repeated 片段 replaces the earlier one.
        已用片段 = 0;
        在 = 处::片段组;
        return true;
      }
    }
    return false;
  }

  bool 出容器() {
    --深度;
    if (跳过深度 > 0) return --跳过深度, true;
    switch (在) {
      case 处::片段:
        在 = 处::片段组;
        break;
      case 处::片段组:
        在 = 处::消息;
        break;
      case 处::消息:
        在 = 处::根;
        break;
      case 处::根:
        return false;
    }
    return true;
  }

  void 键(std::string_view k) {
    if (跳过深度 > 0) return;
    待值 = 在 == 处::消息 ? 查消息键(k) : 查片段键(k);
  }

  // ---- the reader ----

  void 跳空白() {
    while (p < e && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
  }

  // Reads the string whose opening quote is just behind p: escapes undone,
  // every byte that is not part of valid UTF-8 made U+FFFD, written as UTF-8
  // at w8 and, with 要16, as UTF-16 at w16. 首零 gets the UTF-8 offset of the
  // first zero unit, if any. False on a malformed string.
  template <bool 要16>
  bool 读串(char*& w8, char16_t*& w16, uint32_t& 首零) {
    char* const 起8 = w8;
    for (;;) {
#if defined(__SSE2__)
      // Sixteen bytes at a time up to the next quote, backslash, control
      // character or non-ASCII byte; the bytes are stored whole and the
      // write positions then moved only past the plain ones.
      while (e - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i 特 =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
                         _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));  // also every byte >= 0x80
        const auto m = static_cast<uint32_t>(_mm_movemask_epi8(特));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(w8), v);
        if constexpr (要16) {
          const __m128i 零 = _mm_setzero_si128();
          _mm_storeu_si128(reinterpret_cast<__m128i*>(w16), _mm_unpacklo_epi8(v, 零));
          _mm_storeu_si128(reinterpret_cast<__m128i*>(w16 + 8), _mm_unpackhi_epi8(v, 零));
        }
        const int k = m == 0 ? 16 : std::countr_zero(m);
        p += k, w8 += k;
        if constexpr (要16) w16 += k;
        if (m != 0) break;
      }
#endif
      if (p >= e) return false;  // no closing quote
      const auto c = static_cast<unsigned char>(*p);
      if (c == '"') {
        ++p;
        return true;
      }
      if (c < 0x20) return false;  // a raw control character
      if (c < 0x80 && c != '\\') {
        *w8++ = static_cast<char>(c);
        if constexpr (要16) *w16++ = c;
        ++p;
        continue;
      }
      if (c == '\\') {
        if (e - p < 2) return false;
        char32_t cp;
        switch (p[1]) {
          case '"':
          case '\\':
          case '/':
            cp = static_cast<unsigned char>(p[1]);
            break;
          case 'b':
            cp = '\b';
            break;
          case 'f':
            cp = '\f';
            break;
          case 'n':
            cp = '\n';
            break;
          case 'r':
            cp = '\r';
            break;
          case 't':
            cp = '\t';
            break;
          case 'u': {
            const long u = 四位十六进制(p + 2, e);
            if (u < 0) return false;
            p += 6;
            cp = static_cast<char32_t>(u);
            if (u >= 0xD800 && u <= 0xDBFF && e - p >= 2 && p[0] == '\\' && p[1] == 'u') {
              const long 低 = 四位十六进制(p + 2, e);
              if (低 >= 0xDC00 && 低 <= 0xDFFF) {
                cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (static_cast<char32_t>(低) - 0xDC00);
                p += 6;
              }
            }
            // A surrogate half without its partner costs one U+FFFD.
            if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
            if (cp == 0 && 首零 == UINT32_MAX) 首零 = static_cast<uint32_t>(w8 - 起8);
            放码点<要16>(cp, w8, w16);
            continue;
          }
          default:
            return false;
        }
        p += 2;
        放码点<要16>(cp, w8, w16);
        continue;
      }
      // Three-byte characters (CJK) one after another, without going back to
      // the block scan for each.
      while (e - p >= 3) {
        const auto b0 = static_cast<unsigned char>(p[0]);
        const auto b1 = static_cast<unsigned char>(p[1]);
        const auto b2 = static_cast<unsigned char>(p[2]);
        if (b0 < 0xE1 || b0 > 0xEF || b0 == 0xED || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) break;
        w8[0] = p[0], w8[1] = p[1], w8[2] = p[2];
        w8 += 3;
        if constexpr (要16) *w16++ = static_cast<char16_t>((b0 & 0x0F) << 12 | (b1 & 0x3F) << 6 | (b2 & 0x3F));
        p += 3;
      }
      if (p >= e || static_cast<unsigned char>(*p) < 0x80) continue;
      // A byte from 0x80 on: one whole valid sequence, or U+FFFD for this byte.
      const auto 首 = static_cast<unsigned char>(*p);
      const size_t len = 有效序列长(std::string_view(p, static_cast<size_t>(e - p)), 0);
      if (len == 0) {
        放码点<要16>(0xFFFD, w8, w16);
        ++p;
        continue;
      }
      static constexpr unsigned char 首位[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
      char32_t cp = 首 & 首位[len];
      for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(p[k]) & 0x3F);
      for (size_t k = 0; k < len; ++k) *w8++ = p[k];
      if constexpr (要16) {
        if (cp >= 0x10000) {
          *w16++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
          *w16++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
          *w16++ = static_cast<char16_t>(cp);
        }
      }
      p += len;
    }
  }

  // From q, the first quote, backslash or control character; 高 tells
  // whether a byte from 0x80 on came before it.
  const char* 找串特(const char* q, bool& 高) const {
    unsigned 或 = 0;
#if defined(__SSE2__)
    const __m128i 最大控制 = _mm_set1_epi8(0x1F);
    while (e - q >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
      const __m128i 特 =
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
                       _mm_cmpeq_epi8(_mm_max_epu8(v, 最大控制), 最大控制));
      const auto m = static_cast<uint32_t>(_mm_movemask_epi8(特));
      const auto h = static_cast<uint32_t>(_mm_movemask_epi8(v));
      if (m != 0) {
        或 |= h & ((m & (0 - m)) - 1);  // the high bytes before the special one
        高 = 或 != 0;
        return q + std::countr_zero(m);
      }
      或 |= h;
      q += 16;
    }
#endif
    for (; q < e; ++q) {
      const auto c = static_cast<unsigned char>(*q);
      if (c == '"' || c == '\\' || c < 0x20) break;
      或 |= c & 0x80;
    }
    高 = 或 != 0;
    return q;
  }

  // The string at p (behind its opening quote) as it stands in the line,
  // when it needs no decoding: no escape, and (unless 任意字节) valid UTF-8.
  // False leaves p where it was, for the decoding reader.
  bool 读原串(std::string_view& 出, bool 任意字节) {
    bool 高 = false;
    const char* q = 找串特(p, 高);
    if (q >= e || *q != '"') return false;
    出 = std::string_view(p, static_cast<size_t>(q - p));
    if (高 && !任意字节 && 有效UTF8长(出) != 出.size()) return false;
    p = q + 1;
    return true;
  }

  // A string that is read to be looked at and dropped, or copied out: past
  // the kept texts, which it does not move.
  bool 读暂串(std::string_view& 出) {
    char* w8 = 八.get() + 八长;
    char16_t* w16 = nullptr;
    uint32_t 零 = UINT32_MAX;
    if (!读串<false>(w8, w16, 零)) return false;
    出 = std::string_view(八.get() + 八长, static_cast<size_t>(w8 - (八.get() + 八长)));
    return true;
  }

  bool 读串值() {
    ++p;  // the opening quote
    switch (串去向()) {
      case 去向::错:
        return false;
      case 去向::丢: {
        std::string_view t;
        待值 = 字段::无;
        return 读原串(t, true) || 读暂串(t);
      }
      case 去向::文本: {
        std::string_view t;
        if (!读原串(t, false) && !读暂串(t)) return false;
        if (std::string* s = 文本位(待值)) s->assign(t.data(), t.size());
        待值 = 字段::无;
        return true;
      }
      case 去向::时间: {
        std::string_view t;
        if (!读原串(t, false) && !读暂串(t)) return false;
        消息->ShiJian = 解析行时间文(t);
        待值 = 字段::无;
        return true;
      }
      case 去向::片段文: {
        片段文域& d = 域[已用片段 - 1];
        char* w8 = 八.get() + 八长;
        char16_t* w16 = 十六.get() + 十六长;
        uint32_t 零 = UINT32_MAX;
        if (!读串<true>(w8, w16, 零)) return false;
        d.起8 = static_cast<uint32_t>(八长);
        d.起16 = static_cast<uint32_t>(十六长);
        d.字节 = static_cast<uint32_t>(w8 - 八.get() - 八长);
        d.单位 = static_cast<uint32_t>(w16 - 十六.get() - 十六长);
        d.首零 = 零;
        八长 += d.字节, 十六长 += d.单位;
        待值 = 字段::无;
        return true;
      }
    }
    return false;
  }

  bool 读字面(std::string_view w) {
    if (static_cast<size_t>(e - p) < w.size() || std::memcmp(p, w.data(), w.size()) != 0) return false;
    p += w.size();
    return true;
  }

  bool 读值() {
    if (p >= e) return false;
    switch (*p) {
      case '"':
        return 读串值();
      case '{': {
        ++p;
        if (!进容器(true)) return false;
        跳空白();
        if (p < e && *p == '}') return ++p, 出容器();
        for (;;) {
          if (p >= e || *p != '"') return false;
          ++p;
          // A key with bytes that are not UTF-8 matches no field, decoded or not.
          std::string_view k;
          if (!读原串(k, true) && !读暂串(k)) return false;
          键(k);
          跳空白();
          if (p >= e || *p != ':') return false;
          ++p;
          跳空白();
          if (!读值()) return false;
          跳空白();
          if (p >= e) return false;
          if (*p == '}') return ++p, 出容器();
          if (*p != ',') return false;
          ++p;
          跳空白();
        }
      }
      case '[': {
        ++p;
        if (!进容器(false)) return false;
        跳空白();
        if (p < e && *p == ']') return ++p, 出容器();
        for (;;) {
          if (!读值()) return false;
          跳空白();
          if (p >= e) return false;
          if (*p == ']') return ++p, 出容器();
          if (*p != ',') return false;
          ++p;
          跳空白();
        }
      }
      case 't':
        return 读字面("true") && 标量(种::真假, true, {});
      case 'f':
        return 读字面("false") && 标量(种::真假, false, {});
      case 'n':
        return 读字面("null") && 标量(种::空, false, {});
      default: {
        const char* 尾 = 数尾(p, e);
        if (尾 == nullptr) return false;
        const std::string_view 文(p, static_cast<size_t>(尾 - p));
        p = 尾;
        return 标量(种::数, false, 文);
      }
    }
  }
};

消息解码器::消息解码器() : 内_(std::make_unique<内部>()) {}
消息解码器::~消息解码器() = default;

bool 消息解码器::解码(std::string_view 行) {
  // No raw zero byte may stand anywhere in JSON text.
  if (含零字节(行)) return false;
  内部& 内 = *内_;
  内.重置(消息_);
  内.备缓冲(行.size());
  内.p = 行.data();
  内.e = 行.data() + 行.size();
  内.跳空白();
  bool 成 = 内.读值();
  if (成) {
    内.跳空白();
    成 = 内.p == 内.e;  // the value alone on its line
  }
  内.收尾();
  文待填_ = true;
  return 成;
}

const 入站消息& 消息解码器::消息() const {
  if (文待填_) {
    for (size_t k = 0; k < 消息_.PianDuan.size(); ++k) {
      const std::string_view t = 文字节(内_->域[k]);
      消息_.PianDuan[k].Wen.assign(t.data(), t.size());
    }
    文待填_ = false;
  }
  return 消息_;
}

std::span<const 片段文域> 消息解码器::片段文() const { return {内_->域.data(), 消息_.PianDuan.size()}; }

std::string_view 消息解码器::文字节(const 片段文域& d) const { return {内_->八.get() + d.起8, d.字节}; }

std::u16string_view 消息解码器::文码(const 片段文域& d) const { return {内_->十六.get() + d.起16, d.单位}; }

std::string_view 消息解码器::文字节区(size_t n) const { return {内_->八.get(), n}; }

bool 解码消息(std::string_view 行, 入站消息& 出) {
  消息解码器 d;
  if (!d.解码(行)) return false;
  出 = d.消息();
  return true;
}

}  // namespace judgelog
