#include "ui/paint/follow_badge_view.h"

#include "common/text.h"
#include "ui/paint/label_text.h"

namespace judgelog {
namespace {

constexpr uint32_t 标记字色 = 0xFFFFFF;

}  // namespace

未跟随标记稿 取未跟随标记(日志模型& 日志, const 布局& L, int32_t w, int32_t h, 文本测量器* 测量器) {
  bool 贴底 = true;
  bool 下有行 = false;
  int64_t 新增 = 0;
  {
    auto 态 = 日志.访问();
    贴底 = 态->活.视.贴底();
    下有行 = 态->活.视.顶端行() < 态->底端(L.可视行数(h));
    新增 = 态->未跟随新增数();
  }
  未跟随标记稿 稿;
  if (贴底 || !下有行) return 稿;
  稿.文 = 未跟随标记文(新增);
  稿.位 = 排未跟随标记(L, w, h, 文字宽(测量器, 转宽(稿.文), L), 贴底, 下有行);
  return 稿;
}

void 画未跟随标记(绘图面& 面, const 布局& L, const 未跟随标记稿& 稿) {
  if (!稿.位.显示) return;
  面.填充(稿.位.框, 画刷::强调);
  提示字(面, 稿.位.框.左 + L.标记内边距, 稿.位.框.上, 稿.文, 标记字色);
}

}  // namespace judgelog
