#include "quote/resp_reader.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "common/parse_integer.h"

namespace judgelog {

缓冲读取器::缓冲读取器(字节源& 源, size_t 容量) : 源_(源), 缓冲_(new char[容量]), 容量_(容量) {}

bool 缓冲读取器::补充(std::string& 错误) {
  始_ = 0;
  终_ = 源_.读(缓冲_.get(), 容量_, 错误);
  return 终_ > 0;
}

bool 缓冲读取器::读行(std::string& 行, size_t 上限, std::string& 错误, bool& 超长) {
  超长 = false;
  size_t 已读 = 0;
  for (;;) {
    if (始_ == 终_ && !补充(错误)) return false;
    const char* 起 = 缓冲_.get() + 始_;
    const size_t 有 = 终_ - 始_;
    const void* lf = std::memchr(起, '\n', 有);
    const size_t 取 = lf ? static_cast<size_t>(static_cast<const char*>(lf) - 起) + 1 : 有;
    if (已读 + 取 > 上限) {
      超长 = true;
      错误 = "line too long";
      return false;
    }
    行.append(起, 取);
    已读 += 取;
    始_ += 取;
    if (lf) return true;
  }
}

bool 缓冲读取器::读满(size_t n, std::string& 出, std::string& 错误) {
  while (n > 0) {
    if (始_ == 终_ && !补充(错误)) return false;
    const size_t 取 = std::min(n, 终_ - 始_);
    出.append(缓冲_.get() + 始_, 取);
    始_ += 取;
    n -= 取;
  }
  return true;
}

bool 缓冲读取器::跳过(size_t n, std::string& 错误) {
  while (n > 0) {
    if (始_ == 终_ && !补充(错误)) return false;
    const size_t 取 = std::min(n, 终_ - 始_);
    始_ += 取;
    n -= 取;
  }
  return true;
}

namespace {

// A bulk or list length; -1 is the null reply. Anything else that is not a
// count leaves the rest of the reply unaccounted for, so the stream is lost.
bool 读长度(std::string_view s, int64_t& n) { return 读整数(s, n) && n >= -1; }

struct 读状态 {
  explicit 读状态(缓冲读取器& r) : 读取器(r) {}
  缓冲读取器& 读取器;
  bool 须断开 = false;
  int64_t 元素 = 0;
  int64_t 字节 = 0;
  std::string 行;  // reused for every line of the reply
};

回复结果 错(std::string 文本) {
  回复结果 r;
  r.错误 = std::move(文本);
  r.出错 = true;
  return r;
}

回复结果 断(读状态& st, std::string 文本) {
  st.须断开 = true;
  return 错(std::move(文本));
}

回复结果 读值(读状态& st, int 层) {
  st.行.clear();
  std::string e;
  bool 超长 = false;
  if (!st.读取器.读行(st.行, static_cast<size_t>(最长批量), e, 超长)) {
    if (超长) return 断(st, std::string(回复超限前缀) + "行长超过 " + std::to_string(最长批量) + " 字节");
    return 断(st, std::move(e));
  }
  std::string_view 行 = st.行;
  while (!行.empty() && (行.back() == '\r' || 行.back() == '\n')) 行.remove_suffix(1);
  if (行.empty()) return 错(回复为空文本);

  const char 首 = 行.front();
  const std::string_view 余 = 行.substr(1);
  回复结果 r;
  switch (首) {
    case '+':
    case '-': {
      st.字节 += static_cast<int64_t>(余.size());
      if (st.字节 > 最大回复字节)
        return 断(st, std::string(回复超限前缀) + "回复总长超过 " + std::to_string(最大回复字节) + " 字节");
      if (首 == '-') return 错(std::string(余));
      r.值.类 = 回复值::种类::文本;
      r.值.文本.assign(余);
      return r;
    }
    case ':': {
      int64_t v = 0;
      if (!读整数(余, v)) v = 0;
      r.值.类 = 回复值::种类::整数;
      r.值.整数 = v;
      return r;
    }
    case '$': {
      int64_t n = 0;
      if (!读长度(余, n)) return 断(st, std::string(回复长度无效前缀) + std::string(行));
      if (n < 0) return r;
      if (n > 最长批量 || st.字节 + n > 最大回复字节) return 断(st, std::string(回复超限前缀) + std::string(行));
      st.字节 += n;
      r.值.类 = 回复值::种类::文本;
      // Grows with the bytes that arrive, not with the announced length.
      if (!st.读取器.读满(static_cast<size_t>(n), r.值.文本, e) || !st.读取器.跳过(2, e)) return 断(st, std::move(e));
      return r;
    }
    case '*': {
      int64_t n = 0;
      if (!读长度(余, n)) return 断(st, std::string(回复长度无效前缀) + std::string(行));
      if (n < 0) return r;
      if (n > 最多元素 || st.元素 + n > 最多元素) return 断(st, std::string(回复超限前缀) + std::string(行));
      if (层 >= 最深嵌套) return 断(st, std::string(回复超限前缀) + "嵌套超过 " + std::to_string(最深嵌套) + " 层");
      st.元素 += n;
      r.值.类 = 回复值::种类::列表;
      // An error element does not end the read: the rest of the list is read
      // too, so that the next reply starts where it should. The first error
      // is returned.
      回复结果 首错;
      for (int64_t i = 0; i < n; ++i) {
        回复结果 元 = 读值(st, 层 + 1);
        if (st.须断开) return 元;
        if (首错.有错()) continue;
        if (元.有错()) {
          首错 = std::move(元);
          r.值.列表.clear();
          continue;
        }
        r.值.列表.push_back(std::move(元.值));
      }
      if (首错.有错()) return 首错;
      return r;
    }
    default:
      return 错(std::string(回复不认识前缀) + std::string(行));
  }
}

}  // namespace

回复结果 读一个回复(缓冲读取器& 读取器, bool& 须断开) {
  读状态 st(读取器);
  回复结果 r = 读值(st, 0);
  须断开 = st.须断开;
  return r;
}

std::string 编码命令(std::span<const std::string_view> 参数) {
  std::string 出;
  size_t 需 = 16;
  for (auto a : 参数) 需 += a.size() + 24;
  出.reserve(std::max<size_t>(64, 需));
  char 数[24];
  auto 放数 = [&](char 前, size_t n) {
    出.push_back(前);
    const auto [p, ec] = std::to_chars(数, 数 + sizeof 数, n);
    (void)ec;
    出.append(数, p);
    出.append("\r\n", 2);
  };
  放数('*', 参数.size());
  for (auto a : 参数) {
    放数('$', a.size());
    出.append(a);
    出.append("\r\n", 2);
  }
  return 出;
}

}  // namespace judgelog
