#include "log/remeasure.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "log/log_model.h"

namespace judgelog {
namespace {

// Every ring slot of the live task and of the archives.
template <class F>
void 各行槽(日志状态& 态, F&& f) {
  for (行指针& 行 : 态.活.环形) f(行);
  for (auto& [id, 档] : 态.存档)
    for (行指针& 行 : 档.环形) f(行);
}

}  // namespace

size_t 重测全部行(日志模型& 模型, 文本测量器* 测量器) {
  size_t 总数 = 0;
  // A line pushed while this runs carries the current font count (the push
  // checks it under the lock), so a second pass finds nothing unless the
  // font changed again.
  for (;;) {
    std::vector<行指针> 旧行;
    {
      auto 态 = 模型.访问();
      std::unordered_set<const 日志行*> 见过;
      各行槽(*态, [&](const 行指针& 行) {
        if (行 && !量度有效(*行, 测量器) && 见过.insert(行.get()).second) 旧行.push_back(行);
      });
    }
    if (旧行.empty()) return 总数;
    std::unordered_map<const 日志行*, 行指针> 新行;
    新行.reserve(旧行.size());
    for (const 行指针& 行 : 旧行) 新行.emplace(行.get(), std::make_shared<const 日志行>(重测行(*行, 测量器)));
    {
      auto 态 = 模型.访问();
      各行槽(*态, [&](行指针& 行) {
        if (!行) return;
        if (auto it = 新行.find(行.get()); it != 新行.end()) 行 = it->second;
      });
    }
    总数 += 旧行.size();
    // The old lines are released here, after the lock.
  }
}

}  // namespace judgelog
