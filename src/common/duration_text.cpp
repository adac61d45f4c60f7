#include "common/duration_text.h"

namespace judgelog {

std::string 时长文(int64_t 秒) {
  if (秒 < 0) 秒 = 0;
  if (秒 < 60) return std::to_string(秒) + "秒";
  if (秒 < 3600) return std::to_string(秒 / 60) + "分";
  return std::to_string(秒 / 3600) + "小时";
}

}  // namespace judgelog
