#pragma once
// A small "key=value" text, read so that no file, however damaged or
// hostile, gives more than a bounded list of clean entries: what the viewer's
// settings file is made of.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace judgelog {

struct ini项 {
  std::string 键;
  std::string 值;
  friend bool operator==(const ini项&, const ini项&) = default;
};

// A line longer than this (bytes, without its line end) is skipped whole.
inline constexpr size_t ini最长行 = 4096;
// Entries past this many are ignored, so a rewritten file stays small.
inline constexpr size_t ini最多项 = 256;

// The entries in file order. Lines end with LF or CRLF; a leading UTF-8 BOM
// is dropped; key and value are trimmed. Skipped: empty lines, comments
// (";" or "#" first), section lines ("[…]"), lines without "=" or with an
// empty key, lines that are too long, not UTF-8 or hold a control character
// other than tab. A key seen again keeps its first value, as the system's own
// reader of such files does.
std::vector<ini项> 解析ini(std::string_view 文);

// One "key=value" line per entry, CRLF ends, after the optional comment line
// ("; " in front).
std::string 写ini(const std::vector<ini项>& 项, std::string_view 注释 = {});

// A text that can stand as a value: UTF-8, no control characters other
// than tab, no longer than a line may be, no white space at either end.
bool 可作ini值(std::string_view 值);

}  // namespace judgelog
