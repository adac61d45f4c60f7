#pragma once
// The reference decoder: the earlier form of 消息解码器, RapidJSON's SAX
// reader over a prepared copy of the line. Tests compare the product's
// one-pass decoder with it.
#include <memory>
#include <string_view>

#include "log/inbound_message.h"

namespace judgelog::test {

class 参照解码器 {
 public:
  参照解码器();
  ~参照解码器();
  参照解码器(const 参照解码器&) = delete;
  参照解码器& operator=(const 参照解码器&) = delete;

  bool 解码(std::string_view 行);
  const 入站消息& 消息() const { return 消息_; }

  struct 内部;

 private:
  入站消息 消息_;
  std::unique_ptr<内部> 内_;
};

}  // namespace judgelog::test
