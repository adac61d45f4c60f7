// Reply reading over arbitrary bytes: no crash, no unbounded allocation, and
// every reply either ends the stream or leaves it in step for the next one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "quote/resp_reader.h"

namespace {

// Hands the input out in small, uneven pieces so that every refill path runs.
class 切片源 : public judgelog::字节源 {
 public:
  切片源(const uint8_t* d, size_t n) : d_(d), n_(n) {}
  size_t 读(char* 缓冲, size_t n, std::string& 错误) override {
    if (位_ == n_) {
      错误 = "end";
      return 0;
    }
    const size_t 片 = 1 + (位_ * 7 + n_) % 13;
    size_t 取 = n < 片 ? n : 片;
    if (取 > n_ - 位_) 取 = n_ - 位_;
    for (size_t i = 0; i < 取; ++i) 缓冲[i] = static_cast<char>(d_[位_ + i]);
    位_ += 取;
    return 取;
  }

 private:
  const uint8_t* d_;
  size_t n_;
  size_t 位_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  切片源 源(data, size);
  judgelog::缓冲读取器 r(源, 64);
  for (int i = 0; i < 64; ++i) {
    bool 断 = false;
    const judgelog::回复结果 got = judgelog::读一个回复(r, 断);
    if (got.有错() && got.值.类 != judgelog::回复值::种类::无) __builtin_trap();
    if (断) break;
  }
  return 0;
}
