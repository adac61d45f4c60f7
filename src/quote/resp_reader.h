#pragma once
// Reading replies of the Redis serialization protocol over any byte source,
// so that tests and the fuzzer feed bytes without a socket; and building
// requests.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace judgelog {

// Every limit a server's reply could otherwise push without bound. A quote
// record is a few hundred bytes and a key name far less, and a SCAN with
// COUNT 500 answers a few hundred keys nested two deep; the bounds leave a
// wide margin over that and still keep a broken or hostile server from
// exhausting memory or the stack.
inline constexpr int64_t 最长批量 = 4 << 20;       // bytes of one bulk string, and of one reply line
inline constexpr int64_t 最多元素 = 1 << 18;       // list elements of one reply, all levels together
inline constexpr int 最深嵌套 = 8;                 // lists within lists
inline constexpr int64_t 最大回复字节 = 32 << 20;  // all text bytes of one reply together

inline constexpr size_t 读缓冲字节 = 65536;

struct 回复值 {
  enum class 种类 : uint8_t { 无, 文本, 整数, 列表 };
  种类 类 = 种类::无;
  std::string 文本;
  int64_t 整数 = 0;
  std::vector<回复值> 列表;

  bool 是文本() const { return 类 == 种类::文本; }
  bool 是列表() const { return 类 == 种类::列表; }
};

// A reply or an error; on error the value is nothing.
struct 回复结果 {
  回复值 值;
  std::string 错误;  // a server's error text may be empty, hence the flag
  bool 出错 = false;
  bool 有错() const { return 出错; }
};

// Where reply bytes come from: a socket, or bytes a test hands over.
class 字节源 {
 public:
  virtual ~字节源() = default;
  // Reads 1..n bytes; 0 means failure (end of stream included) with 错误 set.
  virtual size_t 读(char* 缓冲, size_t n, std::string& 错误) = 0;
};

// Buffered reading over a byte source, so that a reply of many short lines
// costs few reads from the source.
class 缓冲读取器 {
 public:
  explicit 缓冲读取器(字节源& 源, size_t 容量 = 读缓冲字节);
  缓冲读取器(const 缓冲读取器&) = delete;
  缓冲读取器& operator=(const 缓冲读取器&) = delete;

  // Appends one line, LF included, to 行. Fails with the source's error, or
  // with 超长 set when no LF comes within 上限 bytes.
  bool 读行(std::string& 行, size_t 上限, std::string& 错误, bool& 超长);
  // Appends exactly n bytes to 出, growing it as the bytes arrive.
  bool 读满(size_t n, std::string& 出, std::string& 错误);
  // Drops exactly n bytes.
  bool 跳过(size_t n, std::string& 错误);

 private:
  bool 补充(std::string& 错误);

  字节源& 源_;
  std::unique_ptr<char[]> 缓冲_;
  size_t 容量_;
  size_t 始_ = 0;
  size_t 终_ = 0;
};

// Reads one reply. 须断开 comes back true when the stream can no longer be
// trusted (a transport failure, a reply beyond the bounds, a bulk or list
// length that is not a count or is negative other than -1): the caller must
// drop the connection. Server errors, empty lines and unknown lines leave the
// stream in step.
回复结果 读一个回复(缓冲读取器& 读取器, bool& 须断开);

// The request as an array of bulk strings, built in one buffer.
std::string 编码命令(std::span<const std::string_view> 参数);

inline constexpr const char* 回复为空文本 = "缓存回复为空";
inline constexpr const char* 回复不认识前缀 = "缓存回复不认识：";
inline constexpr const char* 回复超限前缀 = "缓存回复超出上限：";
inline constexpr const char* 回复长度无效前缀 = "缓存回复长度无效：";

}  // namespace judgelog
