#include "app/line_framer.h"

#include "common/byte_find.h"
#include "common/text.h"

namespace judgelog {

bool 是空白行(std::string_view 行) { return 修剪(行).empty(); }

void 行分帧器::交出(std::string_view 行) const {
  if (!是空白行(行)) 回调_(行);
}

void 行分帧器::喂入(const char* 数据, size_t 长度) {
  if (长度 == 0) return;
  if (!开头_) {
    切行(std::string_view(数据, 长度));
    return;
  }
  缓冲_.append(数据, 长度);
  constexpr std::string_view 字节序标记 = "\xEF\xBB\xBF";
  const std::string_view 已有(缓冲_);
  // The mark may arrive split over reads: wait until it is whole or ruled out.
  if (已有.size() < 字节序标记.size() && 字节序标记.starts_with(已有)) return;
  开头_ = false;
  std::string 首 = std::move(缓冲_);
  缓冲_.clear();
  切行(std::string_view(首).substr(首.starts_with(字节序标记) ? 字节序标记.size() : 0));
}

void 行分帧器::切行(std::string_view 新) {
  size_t 起 = 0;
  // A held start ends at the first LF of the new bytes (it holds none itself).
  if (!缓冲_.empty()) {
    const size_t 距 = 找字节(新, '\n');
    if (距 == std::string_view::npos) {
      缓冲_.append(新);
      if (缓冲_.size() > 未完行上限) 缓冲_.clear();
      return;
    }
    缓冲_.append(新.substr(0, 距));
    交出(缓冲_);
    缓冲_.clear();
    起 = 距 + 1;
  }
  for (;;) {
    const size_t 距 = 找字节(新.substr(起), '\n');
    if (距 == std::string_view::npos) break;
    交出(新.substr(起, 距));
    起 += 距 + 1;
  }
  if (新.size() - 起 <= 未完行上限) 缓冲_.assign(新.substr(起));
}

}  // namespace judgelog
