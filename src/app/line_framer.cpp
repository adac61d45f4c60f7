#include "app/line_framer.h"

#include "common/byte_find.h"
#include "common/text.h"

namespace judgelog {

bool 是空白行(std::string_view 行) { return 修剪(行).empty(); }

void 行分帧器::喂入(const char* 数据, size_t 长度) {
  if (长度 == 0) return;
  // Search only the new bytes for LF: the unread rest holds none.
  size_t 查起 = 缓冲_.size();
  缓冲_.append(数据, 长度);
  if (开头_) {
    constexpr std::string_view 字节序标记 = "\xEF\xBB\xBF";
    const std::string_view 已有(缓冲_);
    // The mark may arrive split over reads: wait until it is whole or ruled out.
    if (已有.size() < 字节序标记.size() && 字节序标记.starts_with(已有)) return;
    开头_ = false;
    if (已有.starts_with(字节序标记)) 缓冲_.erase(0, 字节序标记.size());
    查起 = 0;
  }
  for (;;) {
    const size_t 距 = 找字节(std::string_view(缓冲_).substr(查起), '\n');
    if (距 == std::string_view::npos) break;
    const size_t 终 = 查起 + 距;
    const std::string_view 行(缓冲_.data() + 读位_, 终 - 读位_);
    读位_ = 终 + 1;
    查起 = 读位_;
    if (!是空白行(行)) 回调_(行);
  }
  if (读位_ == 缓冲_.size()) {
    缓冲_.clear();
    读位_ = 0;
  } else if (缓冲_.size() - 读位_ > 未完行上限) {
    缓冲_.clear();
    读位_ = 0;
  } else if (读位_ > 0) {
    缓冲_.erase(0, 读位_);
    读位_ = 0;
  }
}

}  // namespace judgelog
