#include "log/inbound_message.h"

#include <emmintrin.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "common/text.h"

namespace judgelog {
namespace {

// Marks each byte of w that equals c with its top bit. The lowest mark is
// always exact (a borrow can only add false marks above a true one), which is
// all the callers need: they want the first such byte.
constexpr uint64_t 字节标记(uint64_t w, unsigned char c) {
  constexpr uint64_t 各字节1 = 0x0101010101010101, 各字节高位 = 0x8080808080808080;
  const uint64_t x = w ^ (各字节1 * c);
  return (x - 各字节1) & ~x & 各字节高位;
}

// The eight bytes at s, the first in the lowest byte.
uint64_t 取八字节(const char* s) {
  static_assert(std::endian::native == std::endian::little, "the byte scans take the lowest byte as the first");
  uint64_t w;
  std::memcpy(&w, s, sizeof w);
  return w;
}

// Where the run of ASCII bytes from s[i] on ends (n when it reaches the end).
// Most text is ASCII in long runs, so it is checked eight bytes at a time.
size_t ASCII段尾(const char* s, size_t i, size_t n) {
  for (; i + 8 <= n; i += 8)
    if (const uint64_t 高位 = 取八字节(s + i) & 0x8080808080808080) return i + std::countr_zero(高位) / 8;
  while (i < n && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

// Stores a JSON string's bytes; every byte that is not part of valid UTF-8
// becomes U+FFFD on its own, so the record holds valid UTF-8 only.
void 存文本(std::string& 出, const char* str, size_t n) {
  const std::string_view 文(str, n);
  const auto* s = reinterpret_cast<const unsigned char*>(str);
  // Almost every text is valid: check it whole first, then copy it at once.
  size_t i = ASCII段尾(str, 0, n);
  while (i < n) {
    const size_t len = 有效序列长(文, i);
    if (len == 0) break;
    i = ASCII段尾(str, i + len, n);
  }
  if (i == n) {
    出.assign(str, n);
    return;
  }
  出.assign(str, i);
  while (i < n) {
    if (s[i] < 0x80) {
      出.push_back(static_cast<char>(s[i++]));
      continue;
    }
    const size_t len = 有效序列长(文, i);
    if (len == 0) {
      出.append("\xEF\xBF\xBD");
      ++i;
    } else {
      出.append(str + i, len);
      i += len;
    }
  }
}

enum class 字段 : unsigned char {
  无,  // a key the record does not know: its value is skipped
  类型,
  任务id,
  标题,
  片段,
  已开,
  上限,
  品种,
  平台,
  账号,
  缓存地址,
  缓存密码,
  开仓价差,
  方向,
  有开仓价差,
  文,
  色,
};

struct 键项 {
  std::string_view 键;
  字段 值;
};

constexpr 键项 消息键[] = {
    {"类型", 字段::类型},         {"任务id", 字段::任务id},
    {"标题", 字段::标题},         {"片段", 字段::片段},
    {"已开", 字段::已开},         {"上限", 字段::上限},
    {"品种", 字段::品种},         {"平台", 字段::平台},
    {"账号", 字段::账号},         {"缓存地址", 字段::缓存地址},
    {"缓存密码", 字段::缓存密码}, {"开仓价差", 字段::开仓价差},
    {"方向", 字段::方向},         {"有开仓价差", 字段::有开仓价差},
};
constexpr 键项 片段键[] = {{"文", 字段::文}, {"色", 字段::色}};

bool 同字母不计大小写(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ASCII小写(a[i]) != ASCII小写(b[i])) return false;
  }
  return true;
}

// Exact match first, then without regard to letter case. The keys' only
// letters are ASCII, and no other code point folds to them except the Kelvin
// sign and long s, which fold to k and s: ASCII folding is exact here.
template <size_t N>
字段 查键(const 键项 (&表)[N], std::string_view 键) {
  for (const auto& e : 表)
    if (e.键 == 键) return e.值;
  for (const auto& e : 表)
    if (同字母不计大小写(e.键, 键)) return e.值;
  return 字段::无;
}

bool 是文本字段(字段 f) {
  switch (f) {
    case 字段::类型:
    case 字段::任务id:
    case 字段::标题:
    case 字段::上限:
    case 字段::品种:
    case 字段::平台:
    case 字段::账号:
    case 字段::缓存地址:
    case 字段::缓存密码:
    case 字段::方向:
    case 字段::文:
    case 字段::色:
      return true;
    default:
      return false;
  }
}

// A JSON number's text (grammar already checked by the reader) to a double,
// correctly rounded. False when a double cannot hold it; a value too small
// for the smallest double becomes 0 (with its sign), as it rounds there.
bool 读数(std::string_view 文, double& 出) {
  const auto r = std::from_chars(文.data(), 文.data() + 文.size(), 出);
  if (r.ec == std::errc()) return r.ptr == 文.data() + 文.size();
  if (r.ec != std::errc::result_out_of_range) return false;
  // Out of range: too large or too small? The decimal exponent's sign tells.
  size_t i = 文.starts_with('-') ? 1 : 0;
  const bool 负 = i == 1;
  long 量级 = 0;  // position of the first non-zero digit relative to the point
  bool 见非零 = false;
  for (; i < 文.size() && 文[i] >= '0' && 文[i] <= '9'; ++i) {
    if (文[i] != '0') 见非零 = true;
    if (见非零) ++量级;
  }
  if (i < 文.size() && 文[i] == '.') {
    for (++i; i < 文.size() && 文[i] >= '0' && 文[i] <= '9'; ++i) {
      if (见非零) continue;
      if (文[i] != '0')
        见非零 = true;
      else
        --量级;
    }
  }
  long 指数 = 0;
  if (i < 文.size() && (文[i] == 'e' || 文[i] == 'E')) {
    ++i;
    const bool 指负 = i < 文.size() && 文[i] == '-';
    if (i < 文.size() && (文[i] == '-' || 文[i] == '+')) ++i;
    for (; i < 文.size() && 文[i] >= '0' && 文[i] <= '9'; ++i) 指数 = std::min(指数 * 10 + (文[i] - '0'), 100000L);
    if (指负) 指数 = -指数;
  }
  if (量级 + 指数 > 0) return false;  // beyond the largest double
  出 = 负 ? -0.0 : 0.0;
  return true;
}

bool 是十六进制位(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The code unit of an escape "\uXXXX" at s[i], or -1 when none stands there.
long 转义单元(std::string_view s, size_t i) {
  if (i + 6 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return -1;
  long v = 0;
  for (size_t k = i + 2; k < i + 6; ++k) {
    if (!是十六进制位(s[k])) return -1;
    const char c = s[k];
    v = v * 16 + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
  }
  return v;
}

bool 是数字(char c) { return c >= '0' && c <= '9'; }

// JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool 是JSON数(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  if (i >= t.size() || !是数字(t[i])) return false;
  if (t[i++] != '0')
    while (i < t.size() && 是数字(t[i])) ++i;
  if (i < t.size() && t[i] == '.') {
    if (++i >= t.size() || !是数字(t[i])) return false;
    while (i < t.size() && 是数字(t[i])) ++i;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i >= t.size() || !是数字(t[i])) return false;
    while (i < t.size() && 是数字(t[i])) ++i;
  }
  return i == t.size();
}

bool 是数字符(char c) { return 是数字(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// The run of number characters that starts at s[i].
std::string_view 数文(std::string_view s, size_t i) {
  size_t 终 = i + 1;
  while (终 < s.size() && 是数字符(s[终])) ++终;
  return s.substr(i, 终 - i);
}

// Marks each byte of w below 0x20, a control character; the lowest mark is
// exact, as with 字节标记.
constexpr uint64_t 控制字符标记(uint64_t w) {
  constexpr uint64_t 各字节1 = 0x0101010101010101, 各字节高位 = 0x8080808080808080;
  return (w - 各字节1 * 0x20) & ~w & 各字节高位;
}

bool 是控制字符(char c) { return static_cast<unsigned char>(c) < 0x20; }

// Where the plain text of a string body from s[i] on ends: at the next '"',
// '\\' or control character, or at s.size(). Most of a line is such text, so
// it is skipped eight bytes at a time.
size_t 串中文尾(std::string_view s, size_t i) {
  for (; i + 8 <= s.size(); i += 8) {
    const uint64_t w = 取八字节(s.data() + i);
    if (const uint64_t m = 字节标记(w, '"') | 字节标记(w, '\\') | 控制字符标记(w)) return i + std::countr_zero(m) / 8;
  }
  for (; i < s.size(); ++i)
    if (s[i] == '"' || s[i] == '\\' || 是控制字符(s[i])) return i;
  return s.size();
}

// The run of number characters at 行[i], outside any string: when it is a
// number, it becomes "0" padded with spaces in 读 and its start is kept in
// 数位; text that is no number is left for the reader to refuse. Returns the
// run's length.
size_t 换数(std::string_view 行, size_t i, std::string& 读, std::vector<size_t>& 数位) {
  const std::string_view 数 = 数文(行, i);
  if (是JSON数(数)) {
    数位.push_back(i);
    读[i] = '0';
    std::fill_n(读.begin() + static_cast<std::ptrdiff_t>(i + 1), 数.size() - 1, ' ');
  }
  return 数.size();
}

// What 预读 looks for in 64 bytes of a line; bit k stands for byte k.
struct 块掩码 {
  uint64_t 引号 = 0;
  uint64_t 控制 = 0;  // below 0x20
  uint64_t 数首 = 0;  // a digit or '-', where a number can start
};

块掩码 算块掩码(const char* p) {
  const __m128i 引号 = _mm_set1_epi8('"'), 最大控制 = _mm_set1_epi8(0x1F);
  const __m128i 零 = _mm_set1_epi8('0'), 九 = _mm_set1_epi8(9), 负 = _mm_set1_epi8('-');
  块掩码 m;
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const auto 位 = [k](__m128i t) {
      return static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(t))) << (16 * k);
    };
    m.引号 |= 位(_mm_cmpeq_epi8(v, 引号));
    m.控制 |= 位(_mm_cmpeq_epi8(_mm_max_epu8(v, 最大控制), 最大控制));
    const __m128i 距零 = _mm_sub_epi8(v, 零);  // a digit: 0-9 unsigned
    m.数首 |= 位(_mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(距零, 九), 距零), _mm_cmpeq_epi8(v, 负)));
  }
  return m;
}

// Bit k set when an odd number of bits at or below k are set in x.
constexpr uint64_t 前缀异或(uint64_t x) {
  for (int n = 1; n < 64; n *= 2) x ^= x << n;
  return x;
}

// 预读 for a line without a backslash, 64 bytes at a time. Without escapes a
// string runs from a quote to the next one, so the running parity of the
// quotes tells which bytes are inside strings; the result is that of the
// byte-by-byte walk below.
bool 无转义预读(std::string_view 行, std::string& 读, std::vector<size_t>& 数位) {
  uint64_t 串内进位 = 0;  // all ones when the block before ended inside a string
  size_t 已过 = 0;        // where the last number's run ended
  for (size_t 基 = 0; 基 < 行.size(); 基 += 64) {
    const char* p = 行.data() + 基;
    char 尾块[64];
    if (行.size() - 基 < 64) {
      // The last block, padded with spaces: nothing 预读 looks for.
      std::memset(尾块, ' ', sizeof 尾块);
      std::memcpy(尾块, p, 行.size() - 基);
      p = 尾块;
    }
    const 块掩码 m = 算块掩码(p);
    const uint64_t 串内 = 前缀异或(m.引号) ^ 串内进位;  // an opening quote counts as inside
    串内进位 = 0 - (串内 >> 63);
    if ((m.控制 & 串内) != 0) return false;
    for (uint64_t 数 = m.数首 & ~串内; 数 != 0; 数 &= 数 - 1) {
      const size_t i = 基 + static_cast<size_t>(std::countr_zero(数));
      if (i >= 已过) 已过 = i + 换数(行, i, 读, 数位);  // else inside the run of a number before
    }
  }
  return true;
}

// Prepares a line for the reader, which refuses two things that we decide
// ourselves. An escaped surrogate half without its partner becomes
// "\ufffd" (one replacement, as for an invalid byte). Every number becomes
// "0" padded with spaces, where it starts kept in 数位 for 读数 to judge:
// the reader range-checks numbers before any handler sees them. Both keep
// the line's length. 读 is the reader's copy of 行, changed here in place.
// False when a string holds a raw control character: the reader's SSE2 scan
// in this RapidJSON version lets 0x1A-0x1F through (it compares with 0x19),
// so that refusal is made here.
bool 预读(std::string_view 行, std::string& 读, std::vector<size_t>& 数位) {
  数位.clear();
  // Most lines have no escape at all: they take the faster way.
  if (std::memchr(行.data(), '\\', 行.size()) == nullptr) return 无转义预读(行, 读, 数位);
  bool 串内 = false;
  for (size_t i = 0; i < 行.size(); ++i) {
    if (串内) i = 串中文尾(行, i);
    if (i == 行.size()) break;
    const char c = 行[i];
    if (串内) {
      if (c == '"') {
        串内 = false;
        continue;
      }
      if (是控制字符(c)) return false;
      // A backslash.
      const long u = 转义单元(行, i);
      if (u >= 0xD800 && u <= 0xDBFF) {
        const long 后 = 转义单元(行, i + 6);
        if (后 >= 0xDC00 && 后 <= 0xDFFF) {
          i += 11;  // a proper pair
          continue;
        }
      }
      if (u >= 0xD800 && u <= 0xDFFF) 读.replace(i, 6, "\\ufffd");
      i += u >= 0 ? 5 : 1;  // past the escape (a bad one is the reader's to refuse)
      continue;
    }
    if (c == '"') {
      串内 = true;
      continue;
    }
    if (c == '-' || 是数字(c)) i += 换数(行, i, 读, 数位) - 1;
  }
  return true;
}

}  // namespace

// Segments kept for reuse between lines. A real line has a handful; the
// storage of a line with more is released, so that one huge line does not
// pin its memory in the pipe thread for good.
constexpr size_t 留用片段上限 = 64;

// The SAX handler: a small state machine over where in the record the reader is.
struct 消息解码器::内部 {
  enum class 处 : unsigned char { 根, 消息, 片段组, 片段 };

  rapidjson::Reader 读者;
  入站消息* 消息 = nullptr;
  std::vector<入站片段> 备用;  // segments of earlier lines, kept for their storage
  入站片段 弃片段;             // takes the fields of segments past the limit
  bool 在弃片段 = false;
  std::string 副本;          // the line as the reader sees it, parsed in place
  std::vector<size_t> 数位;  // where each number of the line starts
  size_t 下个数 = 0;
  std::string_view 原行;
  处 在 = 处::根;
  字段 待值 = 字段::无;  // the field whose value comes next
  int 深度 = 0;
  int 跳过深度 = 0;  // > 0 while inside a value under an unknown key

  void 重置(入站消息& m) {
    消息 = &m;
    if (m.PianDuan.size() + 备用.size() > 留用片段上限) {
      // A line of very many segments: let its storage go instead of keeping it.
      m.PianDuan = {};
      备用 = {};
    }
    for (auto& s : m.PianDuan) 备用.push_back(std::move(s));
    m.PianDuan.clear();
    m.LeiXing.clear(), m.RenWuID.clear(), m.BiaoTi.clear(), m.ShangXian.clear();
    m.PinZhong.clear(), m.PingTai.clear(), m.ZhangHao.clear(), m.HuanCunURL.clear();
    m.HuanCunMi.clear(), m.FangXiang.clear();
    m.YiKai = 0, m.KaiCangJiaCha = 0, m.YouKaiCang = false;
    在 = 处::根, 待值 = 字段::无, 深度 = 0, 跳过深度 = 0;
    在弃片段 = false, 下个数 = 0;
  }

  std::string* 文本位(字段 f) {
    auto& m = *消息;
    switch (f) {
      case 字段::类型:
        return &m.LeiXing;
      case 字段::任务id:
        return &m.RenWuID;
      case 字段::标题:
        return &m.BiaoTi;
      case 字段::上限:
        return &m.ShangXian;
      case 字段::品种:
        return &m.PinZhong;
      case 字段::平台:
        return &m.PingTai;
      case 字段::账号:
        return &m.ZhangHao;
      case 字段::缓存地址:
        return &m.HuanCunURL;
      case 字段::缓存密码:
        return &m.HuanCunMi;
      case 字段::方向:
        return &m.FangXiang;
      case 字段::文:
        return 在弃片段 ? &弃片段.Wen : &m.PianDuan.back().Wen;
      case 字段::色:
        return 在弃片段 ? &弃片段.Se : &m.PianDuan.back().Se;
      default:
        return nullptr;
    }
  }

  void 新片段() {
    // Past the limit a segment is still read and type-checked, but not kept.
    在弃片段 = 消息->PianDuan.size() >= 每行片段上限;
    if (在弃片段) return;
    if (备用.empty()) {
      消息->PianDuan.emplace_back();
      return;
    }
    消息->PianDuan.push_back(std::move(备用.back()));
    备用.pop_back();
    消息->PianDuan.back().Wen.clear();
    消息->PianDuan.back().Se.clear();
  }

  // A scalar value arrived. 种 says which kind for the type checks.
  enum class 种 : unsigned char { 空, 真假, 数, 文 };

  bool 标量(种 k, bool b, const char* s, size_t n) {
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
        if (是文本字段(f)) {
          std::string* t = 文本位(f);
          if (k == 种::空) return t->clear(), true;
          if (k != 种::文) return false;
          存文本(*t, s, n);
          return true;
        }
        if (f == 字段::已开 || f == 字段::开仓价差) {
          double& x = f == 字段::已开 ? 消息->YiKai : 消息->KaiCangJiaCha;
          if (k == 种::空) return x = 0, true;
          return k == 种::数 && 读数(std::string_view(s, n), x);
        }
        if (f == 字段::有开仓价差) {
          if (k == 种::空) return 消息->YouKaiCang = false, true;
          if (k != 种::真假) return false;
          消息->YouKaiCang = b;
          return true;
        }
        // 片段
        if (k == 种::空) {
          for (auto& seg : 消息->PianDuan) 备用.push_back(std::move(seg));
          消息->PianDuan.clear();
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
        if (f != 字段::片段 || 是对象) return false;
        // A repeated 片段 replaces the earlier one.
        for (auto& seg : 消息->PianDuan) 备用.push_back(std::move(seg));
        消息->PianDuan.clear();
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

  // RapidJSON handler interface. Numbers arrive as their text
  // (kParseNumbersAsStringsFlag): the reader's own conversion is not used.
  bool Null() { return 标量(种::空, false, nullptr, 0); }
  bool Bool(bool b) { return 标量(种::真假, b, nullptr, 0); }
  bool Int(int) { return false; }
  bool Uint(unsigned) { return false; }
  bool Int64(int64_t) { return false; }
  bool Uint64(uint64_t) { return false; }
  bool Double(double) { return false; }
  bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
    // 预读 made every number "0"; anything else is a number it did not see.
    if (n != 1 || *s != '0' || 下个数 >= 数位.size()) return false;
    const std::string_view 文 = 数文(原行, 数位[下个数++]);
    return 标量(种::数, false, 文.data(), 文.size());
  }
  bool String(const char* s, rapidjson::SizeType n, bool) { return 标量(种::文, false, s, n); }
  bool StartObject() { return 进容器(true); }
  bool Key(const char* s, rapidjson::SizeType n, bool) {
    if (跳过深度 > 0) return true;
    const std::string_view 键(s, n);
    待值 = 在 == 处::消息 ? 查键(消息键, 键) : 查键(片段键, 键);
    return true;
  }
  bool EndObject(rapidjson::SizeType) { return 出容器(); }
  bool StartArray() { return 进容器(false); }
  bool EndArray(rapidjson::SizeType) { return 出容器(); }
};

消息解码器::消息解码器() : 内_(std::make_unique<内部>()) {}
消息解码器::~消息解码器() = default;

bool 消息解码器::解码(std::string_view 行) {
  // No raw zero byte may stand anywhere in JSON text; the reader's stream
  // would take it for the end of the line.
  if (std::memchr(行.data(), '\0', 行.size()) != nullptr) return false;
  内部& 内 = *内_;
  内.重置(消息_);
  内.原行 = 行;
  // The reader parses in place from its own copy, so that it need not copy
  // each string onto its stack first. Its SSE2 scans load aligned 16-byte
  // blocks, which may reach up to 15 bytes past the closing zero byte: the
  // spare capacity keeps those loads inside the copy's storage.
  内.副本.reserve(行.size() + 16);
  内.副本.assign(行);
  bool 成 = 预读(行, 内.副本, 内.数位);
  if (成) {
    rapidjson::InsituStringStream 流(内.副本.data());
    // Numbers as text: 读数 alone judges them, with correct rounding.
    constexpr unsigned 方式 = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    成 = !内.读者.Parse<方式>(流, 内).IsError();
  }
  // A huge line's scratch storage is not kept for good.
  if (内.副本.capacity() > 64 * 1024) 内.副本 = {};
  if (内.数位.capacity() > 4096) 内.数位 = {};
  return 成;
}

bool 解码消息(std::string_view 行, 入站消息& 出) {
  消息解码器 d;
  if (!d.解码(行)) return false;
  出 = d.消息();
  return true;
}

}  // namespace judgelog
