#include "common/ini_text.h"

#include <algorithm>

#include "common/text.h"
#include "common/utf8_valid.h"

namespace judgelog {
namespace {

bool 有控制符(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t') || u == 0x7F;
  });
}

bool 干净行(std::string_view 行) { return 有效UTF8长(行) == 行.size() && !有控制符(行); }

}  // namespace

bool 可作ini值(std::string_view 值) { return 值.size() <= ini最长行 - 1 && 干净行(值) && 修剪(值) == 值; }

std::vector<ini项> 解析ini(std::string_view 文) {
  constexpr std::string_view BOM = "\xEF\xBB\xBF";
  if (文.starts_with(BOM)) 文.remove_prefix(BOM.size());
  std::vector<ini项> 项;
  while (!文.empty() && 项.size() < ini最多项) {
    const size_t 尾 = 文.find('\n');
    std::string_view 行 = 文.substr(0, 尾);
    文.remove_prefix(尾 == std::string_view::npos ? 文.size() : 尾 + 1);
    if (行.ends_with('\r')) 行.remove_suffix(1);
    if (行.size() > ini最长行 || !干净行(行)) continue;
    行 = 修剪(行);
    if (行.empty() || 行.front() == ';' || 行.front() == '#' || 行.front() == '[') continue;
    const size_t 等号 = 行.find('=');
    if (等号 == std::string_view::npos) continue;
    const std::string_view 键 = 修剪(行.substr(0, 等号));
    if (键.empty()) continue;
    if (std::any_of(项.begin(), 项.end(), [&](const ini项& 旧) { return 旧.键 == 键; })) continue;
    项.push_back({std::string(键), std::string(修剪(行.substr(等号 + 1)))});
  }
  return 项;
}

std::string 写ini(const std::vector<ini项>& 项, std::string_view 注释) {
  std::string 出;
  if (!注释.empty()) 出.append("; ").append(注释).append("\r\n");
  for (const ini项& 一 : 项) 出.append(一.键).append("=").append(一.值).append("\r\n");
  return 出;
}

}  // namespace judgelog
