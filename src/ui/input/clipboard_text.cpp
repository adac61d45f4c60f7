#include "ui/input/clipboard_text.h"

#include "log/log_line.h"

namespace judgelog {
namespace {

void 追加转义(std::string& 出, const std::string& 文) {
  for (char c : 文) {
    switch (c) {
      case '&':
        出 += "&amp;";
        break;
      case '<':
        出 += "&lt;";
        break;
      case '>':
        出 += "&gt;";
        break;
      case '"':
        出 += "&quot;";
        break;
      case '\r':
        break;  // a line break inside a piece is kept by the \n alone
      default:
        出 += c;
    }
  }
}

// Ten-digit zero-padded offset, as the header fields are fixed-width.
std::string 十位(size_t n) {
  char 文[16];
  std::snprintf(文, sizeof 文, "%010zu", n);
  return 文;
}

}  // namespace

std::string 稿文本(const 复制稿& 稿) {
  std::string 文;
  for (size_t i = 0; i < 稿.行.size(); ++i) {
    if (i > 0) 文 += "\r\n";
    for (const 色段& 段 : 稿.行[i]) 文 += 段.文;
  }
  return 文;
}

std::string 拼HTML剪贴板(const 复制稿& 稿, uint32_t 底色) {
  std::string 片 = "<pre style=\"background:" + 色转文(底色) + ";white-space:pre-wrap\">";
  for (size_t i = 0; i < 稿.行.size(); ++i) {
    if (i > 0) 片 += "<br>";
    for (const 色段& 段 : 稿.行[i]) {
      if (段.文.empty()) continue;
      片 += "<span style=\"color:" + 色转文(段.色) + "\">";
      追加转义(片, 段.文);
      片 += "</span>";
    }
  }
  片 += "</pre>";
  const std::string 前 = "<html><body>\r\n<!--StartFragment-->";
  const std::string 后 = "<!--EndFragment-->\r\n</body></html>";

  // The header fields are fixed-width, so its length is known before the offsets.
  const auto 头 = [](size_t a, size_t b, size_t c, size_t d) {
    return "Version:0.9\r\nStartHTML:" + 十位(a) + "\r\nEndHTML:" + 十位(b) + "\r\nStartFragment:" + 十位(c) +
           "\r\nEndFragment:" + 十位(d) + "\r\n";
  };
  const size_t 文档起 = 头(0, 0, 0, 0).size();
  const size_t 片起 = 文档起 + 前.size();
  const size_t 片止 = 片起 + 片.size();
  const size_t 文档止 = 片止 + 后.size();
  return 头(文档起, 文档止, 片起, 片止) + 前 + 片 + 后;
}

}  // namespace judgelog
