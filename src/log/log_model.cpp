#include "log/log_model.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace judgelog {

int 类下标(int64_t f) {
  for (int i = 0; i < 类别数; ++i)
    if (f == (int64_t{1} << i)) return i;
  return -1;
}

行指针 日志状态::压入行(std::shared_ptr<日志行> 行) {
  const int64_t 序 = 活.下次序++;
  const int64_t 类型 = 行->类型;
  行->序 = 序;
  行指针 旧;
  if (活.环数 >= 环容量) {
    旧 = std::exchange(活.环形[static_cast<size_t>(活.环头)], std::move(行));
    活.环头 = (活.环头 + 1) % 环容量;
  } else {
    活.环形[static_cast<size_t>((活.环头 + 活.环数) % 环容量)] = std::move(行);
    ++活.环数;
  }
  for (int i = 0; i < 类别数; ++i) {
    if ((类型 & (int64_t{1} << i)) == 0) continue;
    auto& 列 = 活.类序s[static_cast<size_t>(i)];
    列.push_back(序);
    while (static_cast<int64_t>(列.size()) > 每类上限) 列.pop_front();
    活.类起点[static_cast<size_t>(i)] = 列.front();
  }
  重建显示序();
  return 旧;
}

行指针 日志状态::压入行(日志行 行) { return 压入行(std::make_shared<日志行>(std::move(行))); }

void 日志状态::重建显示序() {
  if (显示序.capacity() < static_cast<size_t>(环容量)) 显示序.reserve(static_cast<size_t>(环容量));
  const int64_t f = 类别筛选;
  if (f == 0) {
    // Without a filter the order is 0 … 环数 - 1. An ascending order whose
    // last entry equals its index already is such a prefix: keep it and
    // write only the new tail (nothing at all once the ring is full).
    size_t 留 = 显示序.size();
    if (留 > 0 && 显示序[留 - 1] != static_cast<int64_t>(留 - 1)) 留 = 0;
    if (留 > static_cast<size_t>(活.环数)) 留 = static_cast<size_t>(活.环数);
    显示序.resize(static_cast<size_t>(活.环数));
    std::iota(显示序.begin() + static_cast<ptrdiff_t>(留), 显示序.end(), static_cast<int64_t>(留));
    return;
  }
  显示序.clear();
  const int i = 类下标(f);
  if (i >= 0) {
    // A category list holds every line of its category from its first entry
    // on (entries leave only from the front), and the ring holds the
    // consecutive numbers from 下次序 - 环数: so the lines that pass are the
    // list's entries still in the ring, found without touching the lines.
    const int64_t 首序 = 活.下次序 - 活.环数;
    for (const int64_t 序 : 活.类序s[static_cast<size_t>(i)])
      if (序 >= 首序) 显示序.push_back(序 - 首序);
    return;
  }
  // A filter that is no single category bit: test every line.
  for (int64_t j = 0; j < 活.环数; ++j)
    if ((取行(j)->类型 & f) != 0) 显示序.push_back(j);
}

void 日志状态::清空日志() {
  // The ring's slots stay: 环数 = 0 hides them, and the next lines overwrite them.
  活.环头 = 0;
  活.环数 = 0;
  活.视 = {};
  显示序.clear();
  活.上次类型 = 0;
  活.状态尾巴.clear();
  for (auto& 列 : 活.类序s) 列.clear();
  活.类起点.fill(0);
  活.下次序 = 0;
  活.号 = ++日志号源;
}

void 日志状态::设上限已锁(int64_t n) {
  if (n <= 0) return;
  每类上限 = n;
  for (int i = 0; i < 类别数; ++i) {
    auto& 列 = 活.类序s[static_cast<size_t>(i)];
    while (static_cast<int64_t>(列.size()) > n) 列.pop_front();
    if (!列.empty()) 活.类起点[static_cast<size_t>(i)] = 列.front();
  }
  重建显示序();
}

void 日志模型::设每类上限(int64_t n, int64_t 可视) {
  if (n <= 0) return;
  auto 态 = 访问();
  const int64_t 原顶序 = 态->顶端序();
  态->设上限已锁(n);
  态->保持视图(原顶序, 可视);
}

void 日志状态::设筛选(int64_t 值, int64_t 可视) {
  类别筛选 = 值;
  重建显示序();
  跟随最新(可视);
}

int64_t 日志状态::底端(int64_t 可视) const { return 最大顶端(显示数(), 可视); }

void 日志状态::跟随最新(int64_t 可视) {
  活.视.顶_ = 底端(可视);
  活.视.贴底_ = true;
}

void 日志状态::滚到(int64_t t, int64_t 可视) {
  const int64_t 底 = 底端(可视);
  活.视.顶_ = std::clamp<int64_t>(t, 0, 底);
  活.视.贴底_ = 活.视.顶_ >= 底;
}

void 日志状态::停止跟随() { 活.视.贴底_ = false; }

显示位 日志状态::序之位(行序 s) const {
  const int64_t 偏 = s.值 - 首序().值;
  return 显示位{std::lower_bound(显示序.begin(), 显示序.end(), 偏) - 显示序.begin()};
}

显示位 日志状态::所在位(行序 s) const {
  const 显示位 p = 序之位(s);
  return p.值 < 显示数() && 位之序(p) == s ? p : 显示位{-1};
}

std::vector<行指针> 日志状态::显示行快照() const {
  std::vector<行指针> 出;
  出.reserve(显示序.size());
  for (const int64_t k : 显示序) 出.push_back(取行(k));
  return 出;
}

int64_t 日志状态::顶端序() const {
  const int64_t p = 活.视.顶_;
  if (p < 0 || p >= 显示数()) return -1;
  return 位之序(显示位{p}).值;
}

void 日志状态::保持视图(int64_t 原顶序, int64_t 可视, bool 可跟随) {
  if (活.视.贴底_ && 可跟随) {
    跟随最新(可视);
    return;
  }
  // The line's position, or that of the next newer line once it has left.
  if (原顶序 >= 0) 活.视.顶_ = 序之位(行序{原顶序}).值;
  滚到(活.视.顶_, 可视);
}

void 日志状态::夹紧视图(int64_t 可视) {
  if (活.视.贴底_) {
    跟随最新(可视);
  } else {
    滚到(活.视.顶_, 可视);
  }
}

任务存档 日志状态::存现场() const { return 活; }

void 日志状态::修剪存档() {
  while (存档.size() > 存档上限) {
    auto 最旧 = 存档.end();
    uint64_t 最旧时刻 = 0;
    for (auto it = 存档.begin(); it != 存档.end(); ++it) {
      if (it->first == 当前任务id) continue;  // the archive just saved stays
      const uint64_t t = 存档时刻[it->first];
      if (最旧 == 存档.end() || t < 最旧时刻) 最旧 = it, 最旧时刻 = t;
    }
    if (最旧 == 存档.end()) return;
    存档时刻.erase(最旧->first);
    存档.erase(最旧);
  }
}

void 日志状态::复原现场(任务存档 档, int64_t 可视) {
  活 = std::move(档);
  重建显示序();
  夹紧视图(可视);
}

void 日志状态::切换任务(const std::string& id, int64_t 可视) {
  if (id == 当前任务id) return;
  if (!当前任务id.empty()) {
    存档.insert_or_assign(当前任务id, 存现场());
    存档时刻[当前任务id] = ++存档计数;
    修剪存档();
  }
  if (auto it = 存档.find(id); it != 存档.end()) {
    任务存档 档 = std::move(it->second);
    存档.erase(it);
    存档时刻.erase(id);
    复原现场(std::move(档), 可视);
  } else {
    清空日志();
  }
  当前任务id = id;
}

}  // namespace judgelog
