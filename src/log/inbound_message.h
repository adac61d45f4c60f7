#pragma once
// The engine's inbound message record and its decoder. One JSON object per
// line, read in one pass straight into the record: no document tree, and a
// segment's text is checked, unescaped and turned into UTF-16 in the same
// pass that finds its end.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace judgelog {

struct 入站片段 {
  std::string Wen;  // "文": the segment's text
  std::string Se;   // "色": colour "RRGGBB" or "#RRGGBB"
};

struct 入站消息 {
  std::string LeiXing;             // "类型"
  std::string RenWuID;             // "任务id"
  std::string BiaoTi;              // "标题"
  std::vector<入站片段> PianDuan;  // "片段"
  double YiKai = 0;                // "已开"; negative: no count given
  std::string ShangXian;           // "上限"
  std::string PinZhong;            // "品种"
  std::string PingTai;             // "平台"
  std::string ZhangHao;            // "账号"
  std::string HuanCunURL;          // "缓存地址"
  std::string HuanCunMi;           // "缓存密码"
  double KaiCangJiaCha = 0;        // "开仓价差"
  std::string FangXiang;           // "方向"
  bool YouKaiCang = false;         // "有开仓价差"
};

// Deepest nesting of arrays and objects a line may have. A message nests
// three levels (message, 片段, segment); 64 leaves ample room for nested
// values under keys the viewer does not know, while keeping the reader's
// recursive descent far from the pipe thread's stack limit.
inline constexpr int JSON嵌套上限 = 64;

// Segments kept of one line; later ones are read and checked, then dropped.
// A real line has under ten. Each kept segment costs 16 bytes in the log even
// when empty, so 32 add half a KiB to the 48 KiB that a line's 8 KiB of text
// can cost: 1,000 lines in each of 9 logs then stay under 463 MiB (README,
// "Limits").
inline constexpr size_t 每行片段上限 = 32;

// Where a kept segment's text lies in the decoder's buffers: its UTF-8 (every
// invalid byte already U+FFFD) and the same text as UTF-16.
struct 片段文域 {
  uint32_t 起8 = 0;            // first byte in 文字节区()
  uint32_t 字节 = 0;           // UTF-8 bytes
  uint32_t 起16 = 0;           // first unit in 文码区()
  uint32_t 单位 = 0;           // UTF-16 units
  uint32_t 首零 = UINT32_MAX;  // byte offset of the first zero (an escaped NUL), or none
};

// Decodes lines into one reused record, so that after the first few lines
// decoding allocates nothing but what the texts outgrow. Not thread-safe:
// one decoder per thread.
class 消息解码器 {
 public:
  消息解码器();
  ~消息解码器();
  消息解码器(const 消息解码器&) = delete;
  消息解码器& operator=(const 消息解码器&) = delete;

  // Decodes one line. False when the line is not a decodable message; the
  // record's content is then unspecified.
  bool 解码(std::string_view 行);
  // The whole record, segment texts included (copied out of the buffers on
  // the first call after a line).
  const 入站消息& 消息() const;
  // The record without its segments' 文 (stale): the line path reads those
  // from 片段文() instead of copying them.
  const 入站消息& 记录() const { return 消息_; }
  // One entry per segment of 记录().PianDuan.
  std::span<const 片段文域> 片段文() const;
  std::string_view 文字节(const 片段文域& d) const;
  std::u16string_view 文码(const 片段文域& d) const;
  // The UTF-8 buffer from its start, n bytes: the joined text of the
  // segments when their texts lie there in order, one after another.
  std::string_view 文字节区(size_t n) const;

  struct 内部;  // the reader's state, kept between lines

 private:
  mutable 入站消息 消息_;
  mutable bool 文待填_ = false;
  std::unique_ptr<内部> 内_;
};

// One-off decoding into a fresh record (tests, tools).
bool 解码消息(std::string_view 行, 入站消息& 出);

}  // namespace judgelog
