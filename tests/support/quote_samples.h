#pragma once
// Sample quotes for painting tests and benchmarks.
#include "quote/quote_types.h"

namespace judgelog::test {

// A leg holding a quote.
inline 腿行情 有价腿(const char* 名称, double 买价, double 卖价, double 买量 = 0, double 卖量 = 0) {
  腿行情 l;
  l.名称 = 名称;
  l.买价 = 买价;
  l.卖价 = 卖价;
  l.买量 = 买量;
  l.卖量 = 卖量;
  l.有价 = true;
  return l;
}

}  // namespace judgelog::test
