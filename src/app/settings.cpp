#include "app/settings.h"

#include <algorithm>
#include <array>
#include <span>
#include <variant>

#include "common/parse_integer.h"
#include "common/text.h"
#include "log/engine_watch.h"
#include "ui/input/menus.h"

namespace judgelog {
namespace {

// The kinds of value a setting holds; each reaches its field through a
// function, so a row of the table names both key and field.
struct 开关键 {
  bool& (*字段)(设置&);
};
// A switch another thread reads while it runs (recording).
struct 原子开关键 {
  原子开关& (*字段)(设置&);
};
struct 选择键 {
  int64_t& (*字段)(设置&);
  std::span<const int64_t> 可选;
};
struct 文本键 {
  std::string& (*字段)(设置&);
};
struct 框键 {
  std::optional<窗口框>& (*字段)(设置&);
};

struct 设置键 {
  std::string_view 名;
  std::variant<开关键, 原子开关键, 选择键, 文本键, 框键> 类;
};

// Every set of the six category bits: the alert choices take any of them.
constexpr auto 类别组合 = [] {
  std::array<int64_t, 64> 值{};
  for (size_t i = 0; i < 值.size(); ++i) 值[i] = static_cast<int64_t>(i);
  return 值;
}();

// Every remembered setting, in the order the file lists them. A new choice
// is one row here (its field beside the others in 窗口选项).
const std::array 键表{设置键{"window", 框键{[](设置 & s) -> auto& {return s.窗口;
}  // namespace
}  // namespace judgelog
}
, 设置键{"always_on_top", 开关键{[](设置 & s) -> auto& {return s.选项.置顶;
}
}
}
, 设置键{"line_times", 开关键{[](设置 & s) -> auto& {return s.选项.显示时间;
}
}
}
, 设置键{"record_to_disk", 原子开关键{[](设置 & s) -> auto& {return s.选项.记录到磁盘;
}
}
}
, 设置键{"poll_interval_ms", 选择键{[](设置 & s) -> auto& {return s.轮询间隔毫秒;
}
, 间隔选项
}
}
, 设置键{"per_category_cap", 选择键{[](设置 & s) -> auto& {return s.每类上限;
}
, 上限选项
}
}
, 设置键{"last_save_folder", 文本键{[](设置 & s) -> auto& {return s.选项.上次保存目录;
}
}
}
, 设置键{"alert_categories", 选择键{[](设置 & s) -> auto& {return s.选项.提醒类别;
}
, 类别组合
}
}
, 设置键{"alert_engine", 开关键{[](设置 & s) -> auto& {return s.选项.提醒引擎;
}
}
}
, 设置键{"silence_limit_s", 选择键{[](设置 & s) -> auto& {return s.选项.静默限秒;
}
, 静默限选项
}
}
,
}
;

static_assert(键表.size() + 最多未知项 <= ini最多项, "a file written must read back whole");

// "x,y,width,height", each a decimal integer within the limits.
std::optional<窗口框> 读框(std::string_view 文) {
  std::array<int64_t, 4> 数{};
  for (size_t i = 0; i < 数.size(); ++i) {
    const size_t 逗号 = i + 1 < 数.size() ? 文.find(',') : 文.size();
    if (逗号 == std::string_view::npos || !读整数(修剪(文.substr(0, 逗号)), 数[i])) return std::nullopt;
    文.remove_prefix(std::min(逗号 + 1, 文.size()));
  }
  const auto 坐标内 = [](int64_t v) { return v >= -记住框最大值 && v <= 记住框最大值; };
  const auto 边内 = [](int64_t v) { return v >= 记住框最小边 && v <= 记住框最大值; };
  if (!坐标内(数[0]) || !坐标内(数[1]) || !边内(数[2]) || !边内(数[3])) return std::nullopt;
  return 窗口框{static_cast<int32_t>(数[0]), static_cast<int32_t>(数[1]), static_cast<int32_t>(数[2]),
                static_cast<int32_t>(数[3])};
}

// False leaves the field at its default.
bool 读值(设置& s, const 设置键& 键, std::string_view 文) {
  return std::visit(
      [&](const auto& 类) -> bool {
        using T = std::decay_t<decltype(类)>;
        if constexpr (std::is_same_v<T, 开关键>) {
          if (文 != "0" && 文 != "1") return false;
          类.字段(s) = 文 == "1";
        } else if constexpr (std::is_same_v<T, 原子开关键>) {
          if (文 != "0" && 文 != "1") return false;
          类.字段(s).store(文 == "1" ? 1 : 0);
        } else if constexpr (std::is_same_v<T, 选择键>) {
          int64_t v = 0;
          if (!读整数(文, v) || std::find(类.可选.begin(), 类.可选.end(), v) == 类.可选.end()) return false;
          类.字段(s) = v;
        } else if constexpr (std::is_same_v<T, 文本键>) {
          类.字段(s) = std::string(文);
        } else {
          const auto 框 = 读框(文);
          if (!框) return false;
          类.字段(s) = 框;
        }
        return true;
      },
      键.类);
}

// Nothing when the setting has no value to write.
std::optional<std::string> 写值(设置& s, const 设置键& 键) {
  return std::visit(
      [&](const auto& 类) -> std::optional<std::string> {
        using T = std::decay_t<decltype(类)>;
        if constexpr (std::is_same_v<T, 开关键>) {
          return 类.字段(s) ? "1" : "0";
        } else if constexpr (std::is_same_v<T, 原子开关键>) {
          return 类.字段(s).load() != 0 ? "1" : "0";
        } else if constexpr (std::is_same_v<T, 选择键>) {
          return std::to_string(类.字段(s));
        } else if constexpr (std::is_same_v<T, 文本键>) {
          // A text the file cannot hold (it came from the system, not the
          // file) is not remembered rather than written damaged.
          if (!可作ini值(类.字段(s))) return std::nullopt;
          return 类.字段(s);
        } else {
          const auto& 框 = 类.字段(s);
          if (!框) return std::nullopt;
          return std::to_string(框->x) + "," + std::to_string(框->y) + "," + std::to_string(框->宽) + "," +
                 std::to_string(框->高);
        }
      },
      键.类);
}

const 设置键* 找键(std::string_view 名) {
  const auto it = std::find_if(键表.begin(), 键表.end(), [&](const 设置键& 键) { return 键.名 == 名; });
  return it == 键表.end() ? nullptr : &*it;
}

}  // namespace

设置 读设置(std::string_view 文) {
  设置 s;
  for (ini项& 项 : 解析ini(文)) {
    if (const 设置键* 键 = 找键(项.键)) {
      读值(s, *键, 项.值);
    } else if (s.其他项.size() < 最多未知项) {
      s.其他项.push_back(std::move(项));
    }
  }
  return s;
}

std::string 写设置(const 设置& 值) {
  设置 s = 值;
  std::vector<ini项> 项;
  for (const 设置键& 键 : 键表) {
    if (auto 文 = 写值(s, 键)) 项.push_back({std::string(键.名), std::move(*文)});
  }
  for (const ini项& 其他 : s.其他项) {
    if (找键(其他.键) == nullptr && 可作ini值(其他.值)) 项.push_back(其他);
  }
  return 写ini(项, "judgelog 的设置：查看器在选择改变时和退出时重写此文件");
}

}  // namespace judgelog
