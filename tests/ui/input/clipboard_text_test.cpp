// What a copy puts on the clipboard: text and the HTML layout.
#include "ui/input/clipboard_text.h"

#include <gtest/gtest.h>

#include <string>

namespace judgelog {
namespace {

size_t 头字段(const std::string& s, const std::string& 名) {
  const size_t at = s.find(名 + ":");
  EXPECT_NE(at, std::string::npos) << 名;
  return std::stoul(s.substr(at + 名.size() + 1, 10));
}

TEST(稿文本, 行间以回车换行连接) {
  EXPECT_EQ(稿文本({}), "");
  EXPECT_EQ(稿文本({{{{"a", 1}, {"b", 2}}}}), "ab");
  EXPECT_EQ(稿文本({{{{"a", 1}}, {}, {{"c", 3}}}}), "a\r\n\r\nc");
}

TEST(HTML剪贴板, 偏移指向文档与片段且每段带色) {
  const 复制稿 稿{{{{"开仓 <1>", 0x0000FF}, {"&\"x\"", 0x80DE4A}}, {{"ok", 0xFAA560}}}};
  const std::string s = 拼HTML剪贴板(稿, 0x1B1B1B);
  EXPECT_EQ(s.rfind("Version:0.9\r\n", 0), 0u);
  const size_t 文起 = 头字段(s, "StartHTML"), 文止 = 头字段(s, "EndHTML");
  const size_t 片起 = 头字段(s, "StartFragment"), 片止 = 头字段(s, "EndFragment");
  EXPECT_EQ(s.compare(文起, 6, "<html>"), 0);
  EXPECT_EQ(文止, s.size());
  EXPECT_EQ(s.substr(片起 - 20, 20), "<!--StartFragment-->");
  EXPECT_EQ(s.substr(片止, 19), "<!--EndFragment-->\r");
  const std::string 片 = s.substr(片起, 片止 - 片起);
  EXPECT_EQ(片,
            "<pre style=\"background:#1B1B1B;white-space:pre-wrap\">"
            "<span style=\"color:#FF0000\">开仓 &lt;1&gt;</span>"
            "<span style=\"color:#4ADE80\">&amp;&quot;x&quot;</span><br>"
            "<span style=\"color:#60A5FA\">ok</span></pre>");
}

}  // namespace
}  // namespace judgelog
