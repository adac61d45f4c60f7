#include "ui/paint/label_text.h"

#include "common/text.h"

namespace judgelog {

int32_t 文字宽(文本测量器* 测量器, std::u16string_view 文, const 布局& L) {
  if (文.empty()) return 0;
  if (测量器 != nullptr && 测量器->可用()) return 测量器->测宽(文.data(), 文.size());
  return L.工具栏无测量字宽 * static_cast<int32_t>(文.size());
}

void 提示字(绘图面& 面, int32_t x, int32_t y, std::string_view 文, uint32_t 色) {
  if (文.empty() || 含零字节(文)) return;
  面.画字(x, y, 转宽(文), 色);
}

}  // namespace judgelog
