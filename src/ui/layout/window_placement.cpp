#include "ui/layout/window_placement.h"

#include <algorithm>

#include "ui/layout/dpi_scaling.h"

namespace judgelog {
namespace {

// Moves [起, 起 + 长) the least that puts it inside [下界, 上界), its length no
// more than the room.
int32_t 夹入(int32_t 起, int32_t 长, int32_t 下界, int32_t 上界) {
  return static_cast<int32_t>(std::max<int64_t>(下界, std::min<int64_t>(起, static_cast<int64_t>(上界) - 长)));
}

}  // namespace

窗口框 适入工作区(const 窗口框& 框, const 矩形& 工作区) {
  const int32_t 区宽 = std::max(工作区.右 - 工作区.左, 0);
  const int32_t 区高 = std::max(工作区.下 - 工作区.上, 0);
  const int32_t 宽 = std::clamp(框.宽, 0, 区宽);
  const int32_t 高 = std::clamp(框.高, 0, 区高);
  return {夹入(框.x, 宽, 工作区.左, 工作区.右), 夹入(框.y, 高, 工作区.上, 工作区.下), 宽, 高};
}

窗口框 开窗框(const 矩形& 工作区, uint32_t dpi) {
  const int32_t 宽 = 按DPI缩放(窗口宽, dpi);
  const int32_t 高 = 按DPI缩放(窗口高, dpi);
  const int64_t x = static_cast<int64_t>(工作区.右) - 宽 - 按DPI缩放(窗口右距, dpi);
  const int64_t y = static_cast<int64_t>(工作区.上) + 按DPI缩放(窗口上距, dpi);
  const auto 限 = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  return 适入工作区({限(x), 限(y), 宽, 高}, 工作区);
}

}  // namespace judgelog
