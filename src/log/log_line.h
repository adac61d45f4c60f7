#pragma once
// One coloured log line and its pieces. Immutable once stored; shared by the
// ring, task archives and readers (painting, copying) through shared_ptr.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_measurer.h"

namespace judgelog {

// Category bits; bit i belongs to category index i.
inline constexpr int64_t 类_开仓 = 1;
inline constexpr int64_t 类_平仓 = 2;
inline constexpr int64_t 类_ERR = 4;
inline constexpr int64_t 类_开仓成功 = 8;
inline constexpr int64_t 类_平仓成功 = 16;
inline constexpr int64_t 类_过滤 = 32;
inline constexpr int 类别数 = 6;

// One segment of a stored line: a view into its line's storage, valid while
// the line lives.
class 日志片段 {
 public:
  日志片段() = default;  // no units, width 0
  // 前缀 points at the widths after units 1..n, of 宽字节 bytes each (2 or 4),
  // or is null when the segment was not measured.
  日志片段(std::u16string_view 码, int32_t 宽, uint32_t 色, const void* 前缀, int 宽字节)
      : 码_(码.data()), 前缀_(前缀), 数_(static_cast<uint32_t>(码.size())), 宽_(宽), 色_(色), 宽字节_(宽字节) {}

  std::u16string_view 码() const { return {码_, 数_}; }  // UTF-16 units
  int64_t 单位数() const { return 数_; }
  int32_t 宽() const { return 宽_; }   // whole width in pixels; 0 when not measured
  uint32_t 色() const { return 色_; }  // COLORREF 0x00BBGGRR
  bool 已量() const { return 前缀_ != nullptr; }
  // Width of the first i units, 1 <= i <= 单位数(); only when 已量().
  int32_t 前缀宽(int64_t i) const {
    if (宽字节_ == 2) return static_cast<const uint16_t*>(前缀_)[i - 1];
    return static_cast<const int32_t*>(前缀_)[i - 1];
  }

 private:
  const char16_t* 码_ = nullptr;
  const void* 前缀_ = nullptr;
  uint32_t 数_ = 0;
  int32_t 宽_ = 0;
  uint32_t 色_ = 0;
  int 宽字节_ = 4;
};

class 日志行;

// The segments of a line, indexed and iterated by value.
class 片段表 {
 public:
  explicit 片段表(const 日志行& 行) : 行_(&行) {}
  size_t size() const;
  bool empty() const { return size() == 0; }
  日志片段 operator[](size_t i) const;
  日志片段 back() const { return (*this)[size() - 1]; }

  class 迭代器 {
   public:
    迭代器(const 片段表* 表, size_t i) : 表_(表), i_(i) {}
    日志片段 operator*() const { return (*表_)[i_]; }
    迭代器& operator++() { return ++i_, *this; }
    bool operator==(const 迭代器& o) const { return i_ == o.i_; }

   private:
    const 片段表* 表_;
    size_t i_;
  };
  迭代器 begin() const { return {this, 0}; }
  迭代器 end() const { return {this, size()}; }

 private:
  const 日志行* 行_;
};

// A line keeps its segments, their units and their widths in one block of
// its own: a thousand lines in each of nine logs stay a few allocations
// each, and the widths take 2 bytes each whenever they fit.
class 日志行 {
 public:
  int64_t 类型 = 0;     // category bits, base type included
  int64_t 序 = 0;       // sequence number given by the push
  uint64_t 字体代 = 0;  // the measurer's font count read before the pieces were measured

  // Move-only: a stored line is shared through 行指针, never copied.
  日志行() = default;
  日志行(const 日志行&) = delete;
  日志行& operator=(const 日志行&) = delete;
  日志行(日志行&&) noexcept = default;
  日志行& operator=(日志行&&) noexcept = default;

  片段表 片段() const { return 片段表(*this); }
  // Bytes of the block that holds the segments.
  size_t 块字节() const;

 private:
  friend class 片段表;
  friend class 行构建器;
  struct 段头 {
    uint32_t 起;  // first unit in the line's units
    uint32_t 数 : 31;
    uint32_t 已量 : 1;
    int32_t 宽;
    uint32_t 色;
  };
  const 段头* 头() const { return reinterpret_cast<const 段头*>(块_.get()); }
  const char16_t* 码区() const;
  const void* 宽区() const;
  static size_t 码区偏移(uint32_t 段数);
  static size_t 宽区偏移(uint32_t 段数, uint32_t 单位数);
  static size_t 块长(uint32_t 段数, uint32_t 单位数, uint8_t 宽字节);

  std::unique_ptr<std::byte[]> 块_;
  uint32_t 段数_ = 0;
  uint32_t 单位数_ = 0;
  uint32_t 块容_ = 0;   // bytes allocated for the block, at least its 块长; 0 when unknown
  uint8_t 宽字节_ = 0;  // 0: nothing measured; else 2 or 4 bytes per width
};

// Builds lines: segments are gathered in reusable storage, measured, then
// copied into one exact block. Keep one per thread and reuse it.
class 行构建器 {
 public:
  void 清空();
  // The engine's text (UTF-8) and colour text. A text holding a zero byte
  // keeps no units at all: nothing of it is drawn or copied.
  void 加片段(std::string_view 文, std::string_view 色文);
  // UTF-16 units and a colour as they stand.
  void 加片段(std::u16string_view 码, uint32_t 色);
  // A segment with its widths given: 前缀宽 holds n + 1 prefix widths from 0,
  // or nothing when the segment is not measured.
  void 加片段(std::u16string_view 码, uint32_t 色, int32_t 宽, std::span<const int32_t> 前缀宽);
  // Units appended for the segments that 加段 then adds in order, each over
  // its count of them: a line whose texts lie one after another is copied
  // once, not segment by segment.
  void 加码(std::u16string_view 码);
  void 加段(uint32_t 单位数, uint32_t 色);
  // Measures every segment that has units; nothing without a usable measurer.
  void 量(文本测量器* 测量器);
  日志行 造行() const;
  // Makes the line in place of 行, whatever it held, keeping its block when
  // the new one fits with little to spare: a line the ring let go can be
  // filled again without going back to the heap.
  void 造行到(日志行& 行) const;
  // Measures and makes the line, tagged with the measurer's font count read
  // before measuring: a font change meanwhile leaves the line out of date.
  日志行 造量好的行(文本测量器* 测量器);
  void 造量好的行到(日志行& 行, 文本测量器* 测量器);

 private:
  struct 段 {
    uint32_t 起 = 0;
    uint32_t 数 = 0;
    int32_t 宽 = 0;
    uint32_t 色 = 0;
    bool 已量 = false;
  };
  std::vector<段> 段_;
  std::vector<char16_t> 码_;
  // Per unit, at its index + 1: the segment's width up to and including it.
  std::vector<int32_t> 宽_;
  std::vector<量段> 量段_;  // the segments handed to the measurer
  bool 有量_ = false;       // some segment is measured
  bool 窄_ = true;          // every width fits 2 bytes
  void 记宽(std::span<const int32_t> 宽);
};

using 行指针 = std::shared_ptr<const 日志行>;

inline constexpr uint32_t 默认色 = 0xE6E6E6;  // light grey, for colour texts that do not parse

// Colour text "#RRGGBB" / "RRGGBB" (trimmed) to COLORREF; light grey otherwise.
uint32_t 解析色(std::string_view 色文);
// COLORREF to "#RRGGBB", the form the engine sends and web pages take.
std::string 色转文(uint32_t 色);
// The measurer's font count, 0 without a measurer.
uint64_t 字体代(const 文本测量器* 测量器);
// The same line with every piece measured again under the measurer's current
// font, tagged with the font count read first.
日志行 重测行(const 日志行& 行, 文本测量器* 测量器);
// Base type 0, 1 or 2 from the first "[" of the joined text.
int64_t 判类型(std::string_view 文);
// The bits 4, 8, 16, 32 that the joined text earns with the given base type.
int64_t 判附加类型(std::string_view 文, int64_t 基类型);

}  // namespace judgelog
