#pragma once
// A fixed run of bytes in a larger one, sixty-four positions at a time, either
// way: the history's find goes over whole day files at the speed the disk
// reads them.
#include <cstddef>
#include <string>
#include <string_view>

namespace judgelog {

enum class 字母比较 { 区分大小写, 不分大小写 };

// A text to look for, made ready once for many searches. Without case, ASCII
// letters match in either case (the fold of ASCII小写) and every other byte,
// UTF-8 included, only itself.
class 串查找器 {
 public:
  explicit 串查找器(std::string_view 词, 字母比较 比 = 字母比较::区分大小写);

  size_t 长() const { return 词_.size(); }
  // Position of the first match at or after 起, or std::string_view::npos.
  // An empty text is found at 起.
  size_t 找(std::string_view 字节, size_t 起 = 0) const;
  // Position of the last match that ends at or before 止 (at most the size),
  // or std::string_view::npos. An empty text is found at 止.
  size_t 反找(std::string_view 字节, size_t 止) const;

 private:
  bool 在此(const char* p) const;

  std::string 词_;  // folded when case does not count
  bool 折_ = false;
  // The first and the last byte are tested sixteen positions at once; a
  // letter's is or-ed with 0x20 first when case does not count.
  char 首_ = 0, 尾_ = 0;
  char 首或_ = 0, 尾或_ = 0;
};

// Position of the first 词 in 字节 at or after 起, exact bytes, or
// std::string_view::npos. An empty 词 is found at 起.
size_t 找串(std::string_view 字节, std::string_view 词, size_t 起 = 0);

// Lines of 字节 (ended by '\n', the last one perhaps not) holding a match.
size_t 计含串行(std::string_view 字节, const 串查找器& 查);

}  // namespace judgelog
