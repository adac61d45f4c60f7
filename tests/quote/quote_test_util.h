#pragma once
// Helpers shared by the quote tests.
#include <string>
#include <vector>

#include "quote/resp_reader.h"

namespace judgelog::test {

// A reply as compact text: nil, "text", 42, [a,b].
inline std::string 描述(const 回复值& v) {
  switch (v.类) {
    case 回复值::种类::无:
      return "nil";
    case 回复值::种类::整数:
      return std::to_string(v.整数);
    case 回复值::种类::文本: {
      std::string s = "\"";
      for (unsigned char c : v.文本) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
          s.push_back(static_cast<char>(c));
        } else {
          static const char* 十六 = "0123456789abcdef";
          s += "\\x";
          s.push_back(十六[c >> 4]);
          s.push_back(十六[c & 15]);
        }
      }
      return s + "\"";
    }
    case 回复值::种类::列表: {
      std::string s = "[";
      for (size_t i = 0; i < v.列表.size(); ++i) s += (i ? "," : "") + 描述(v.列表[i]);
      return s + "]";
    }
  }
  return "?";
}

// Hands out the given pieces, one per read (a read may take less than a
// piece), then fails as a closed stream would.
class 分块源 : public 字节源 {
 public:
  explicit 分块源(std::vector<std::string> 块) : 块_(std::move(块)) {}
  size_t 读(char* 缓冲, size_t n, std::string& 错误) override {
    ++读次数;
    while (块号_ < 块_.size() && 位_ == 块_[块号_].size()) ++块号_, 位_ = 0;
    if (块号_ == 块_.size()) {
      错误 = 读完文本;
      return 0;
    }
    const std::string& b = 块_[块号_];
    const size_t 取 = std::min(n, b.size() - 位_);
    b.copy(缓冲, 取, 位_);
    位_ += 取;
    return 取;
  }
  int 读次数 = 0;
  static constexpr const char* 读完文本 = "source exhausted";

 private:
  std::vector<std::string> 块_;
  size_t 块号_ = 0;
  size_t 位_ = 0;
};

}  // namespace judgelog::test
