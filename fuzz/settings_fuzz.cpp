// The settings file over arbitrary bytes: no crash, and whatever is read is
// written as a file that reads back to the same text (the unknown keys
// included), so a damaged file is mended by the first write.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* 数据, size_t 长) {
  const std::string_view 文(reinterpret_cast<const char*>(数据), 长);
  const std::string 写 = judgelog::写设置(judgelog::读设置(文));
  if (judgelog::写设置(judgelog::读设置(写)) != 写) std::abort();
  return 0;
}
