#pragma once
// Cuts the pipe's byte stream into lines: LF ends a line (a CR before it
// stays), blank lines are skipped, an unfinished line longer than 1 MiB is
// thrown away. One framer lives exactly as long as one connection, so it
// also drops a UTF-8 byte-order mark that opens the connection: writers that
// put one first would otherwise lose their first line, usually the context.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace judgelog {

// An unfinished line is held up to this many bytes: far beyond any real
// message, small enough that a client without newlines cannot grow memory.
inline constexpr size_t 未完行上限 = 1 << 20;

class 行分帧器 {
 public:
  using 行回调 = std::function<void(std::string_view)>;
  explicit 行分帧器(行回调 回调) : 回调_(std::move(回调)) {}

  // Appends bytes and hands on every complete non-blank line, in order.
  void 喂入(const char* 数据, size_t 长度);
  size_t 未完字节() const { return 缓冲_.size(); }

 private:
  // Hands on the lines of 新 straight from the caller's bytes: only the start
  // of a line that a later read finishes is copied.
  void 切行(std::string_view 新);
  void 交出(std::string_view 行) const;

  行回调 回调_;
  std::string 缓冲_;  // the start of an unfinished line, or of a byte-order mark
  bool 开头_ = true;  // until the first bytes have shown whether a mark opens the stream
};

// True when the line holds nothing but ASCII and Unicode white space.
bool 是空白行(std::string_view 行);

}  // namespace judgelog
