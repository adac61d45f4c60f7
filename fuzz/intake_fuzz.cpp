// Arbitrary bytes, cut into arbitrary chunks, through the line framer, the
// message batch (committed after each chunk, as the pipe server does after
// each read) and the handlers; afterwards the log state must still hold its
// invariants. Input layout: byte 0 sets the switches (bit 0 paused, bit 1
// selecting, bit 2 no window, bits 3-5 the category filter, bit 6 cap 100),
// byte 1 the client height / 4; then chunks, each a length byte (0-254) and
// that many bytes; a length byte of 255 toggles the pause switch instead.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/app_context.h"
#include "app/line_framer.h"
#include "app/message_router.h"
#include "support/fakes.h"
#include "ui/layout/layout.h"

namespace {

using namespace judgelog;

void 须(bool 条件) {
  if (!条件) std::abort();
}

void 查不变式(日志状态& s, int32_t 客户区高) {
  const auto& 活 = s.活;
  须(活.环数 >= 0 && 活.环数 <= 环容量 && 活.环头 >= 0 && 活.环头 < 环容量);
  for (int64_t j = 0; j < 活.环数; ++j) {
    须(s.取行(j) != nullptr);
    须(s.取行(j)->序 == 活.下次序 - 活.环数 + j);
  }
  std::vector<int64_t> 应;
  const int i = 类下标(s.类别筛选);
  const int64_t 起点 = i >= 0 ? 活.类起点[static_cast<size_t>(i)] : 0;
  for (int64_t j = 0; j < 活.环数; ++j) {
    const auto& L = s.取行(j);
    if (s.类别筛选 == 0 || ((L->类型 & s.类别筛选) != 0 && L->序 >= 起点)) 应.push_back(j);
  }
  须(s.显示序 == 应);
  for (size_t k = 0; k < 活.类序s.size(); ++k) {
    const auto& 列 = 活.类序s[k];
    须(static_cast<int64_t>(列.size()) <= s.每类上限);
    for (size_t m = 1; m < 列.size(); ++m) 须(列[m - 1] < 列[m]);
    if (!列.empty()) 须(活.类起点[k] == 列.front());
  }
  const int64_t 底 = 最大顶端(s.显示数(), 布局{}.可视行数(客户区高));
  须(活.视.顶端行() >= 0 && 活.视.顶端行() <= 底);
  须(!活.视.贴底() || 活.视.顶端行() == 底);
  须(s.存档.size() <= 存档上限 && s.存档.count(s.当前任务id) == 0 && s.存档时刻.size() == s.存档.size());
  for (const auto& [id, 档] : s.存档) 须(档.环数 >= 0 && 档.环数 <= 环容量);
  for (int64_t j = 0; j < 活.环数; ++j)
    for (const 日志片段 p : s.取行(j)->片段()) 须(!p.已量() || p.单位数() == 0 || p.前缀宽(p.单位数()) == p.宽());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  test::计数信使 信使;
  test::定宽测量器 测量(7);
  应用上下文 应用(信使, &测量);
  const uint8_t 开关 = data[0];
  应用.暂停.暂停 = 开关 & 1;
  应用.选区.选择中 = (开关 >> 1) & 1;
  信使.有窗口_ = (开关 & 4) == 0;
  const int 筛 = (开关 >> 3) & 7;
  const int32_t 高 = static_cast<int32_t>(data[1]) * 4;
  应用.区.高 = 高;
  {
    auto s = 应用.日志.访问();
    s->类别筛选 = 筛 < 6 ? (int64_t{1} << 筛) : (筛 == 6 ? 0 : 3);
  }
  if (开关 & 64) 应用.日志.设每类上限(100, 布局{}.可视行数(高));

  消息批 批;
  行分帧器 帧([&](std::string_view 行) { 批.处理(应用, 行); });
  size_t i = 2;
  while (i < size) {
    const uint8_t 长 = data[i++];
    if (长 == 255) {
      应用.暂停.暂停 = 应用.暂停.暂停.load() ^ 1;
      continue;
    }
    const size_t n = std::min<size_t>(长, size - i);
    帧.喂入(reinterpret_cast<const char*>(data + i), n);
    批.提交(应用);
    i += n;
  }
  查不变式(*应用.日志.访问(), 高);
  return 0;
}
