#pragma once
// One coloured log line and its pieces. Immutable once made; shared by the
// ring, task archives and readers (painting, copying) through shared_ptr.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace judgelog {

class 文本测量器;

// Category bits; bit i belongs to category index i.
inline constexpr int64_t 类_开仓 = 1;
inline constexpr int64_t 类_平仓 = 2;
inline constexpr int64_t 类_ERR = 4;
inline constexpr int64_t 类_开仓成功 = 8;
inline constexpr int64_t 类_平仓成功 = 16;
inline constexpr int64_t 类_过滤 = 32;
inline constexpr int 类别数 = 6;

struct 日志片段 {
  std::vector<char16_t> 码;   // UTF-16 units and one closing 0; empty when the text held a NUL
  int32_t 宽 = 0;             // whole width in pixels; 0 when not measured
  std::vector<int32_t> 字宽;  // prefix widths, one per entry of 码; empty when not measured
  uint32_t 色 = 0;            // COLORREF 0x00BBGGRR

  // Unit count without the closing 0 (0 for an empty 码).
  int64_t 单位数() const { return 码.empty() ? 0 : static_cast<int64_t>(码.size()) - 1; }
};

struct 日志行 {
  std::vector<日志片段> 片段;
  int64_t 类型 = 0;     // category bits, base type included
  int64_t 序 = 0;       // sequence number given by the push
  uint64_t 字体代 = 0;  // the measurer's font count read before the pieces were measured
};

using 行指针 = std::shared_ptr<const 日志行>;

inline constexpr uint32_t 默认色 = 0xE6E6E6;  // light grey, for colour texts that do not parse

// Colour text "#RRGGBB" / "RRGGBB" (trimmed) to COLORREF; light grey otherwise.
uint32_t 解析色(std::string_view 色文);
// COLORREF to "#RRGGBB", the form the engine sends and web pages take.
std::string 色转文(uint32_t 色);
// Builds one piece: UTF-16 text, colour, widths through the measurer (may be null).
日志片段 造片段(std::string_view 文, std::string_view 色文, 文本测量器* 测量器);
// The same, converting through scratch storage that the caller reuses from
// piece to piece, so that each piece allocates only its own exact-size lists.
日志片段 造片段(std::string_view 文, std::string_view 色文, 文本测量器* 测量器, std::vector<char16_t>& 草稿);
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
