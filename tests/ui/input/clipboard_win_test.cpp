// The clipboard: Unicode text exactly as built, the coloured HTML form beside
// it, nothing touched for texts that cannot be copied, the clipboard closed
// on every path.
#include "ui/input/clipboard_win.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

namespace judgelog {
namespace {

class 剪贴板 : public ::testing::Test {
 protected:
  void SetUp() override {
    窗口_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(窗口_, nullptr);
  }
  void TearDown() override { DestroyWindow(窗口_); }

  void 放哨兵(const std::wstring& 文) {
    ASSERT_TRUE(OpenClipboard(窗口_));
    EmptyClipboard();
    const size_t 字节 = (文.size() + 1) * sizeof(wchar_t);
    HGLOBAL m = GlobalAlloc(GMEM_MOVEABLE, 字节);
    std::memcpy(GlobalLock(m), 文.c_str(), 字节);
    GlobalUnlock(m);
    SetClipboardData(CF_UNICODETEXT, m);
    CloseClipboard();
  }
  std::wstring 读文本() {
    std::wstring 文;
    if (!OpenClipboard(窗口_)) return L"<busy>";
    if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
      文 = static_cast<const wchar_t*>(GlobalLock(h));
      GlobalUnlock(h);
    }
    CloseClipboard();
    return 文;
  }
  std::string 读HTML() {
    std::string 文;
    const UINT 格式 = RegisterClipboardFormatW(L"HTML Format");
    if (!OpenClipboard(窗口_)) return "<busy>";
    if (HANDLE h = GetClipboardData(格式)) {
      文 = static_cast<const char*>(GlobalLock(h));
      GlobalUnlock(h);
    }
    CloseClipboard();
    return 文;
  }

  HWND 窗口_ = nullptr;
};

TEST_F(剪贴板, 文本与带色HTML) {
  const 复制稿 稿{{{{"开仓 a<b", 0x80DE4A}, {" 平仓", 0xFAA560}}, {}, {{"x\xF0\x9D\x84\x9E", 0x0000FF}}}};
  ASSERT_TRUE(复制到剪贴板(窗口_, 稿));
  EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
  EXPECT_EQ(读文本(), L"开仓 a<b 平仓\r\n\r\nx\U0001D11E");
  const std::string html = 读HTML();
  EXPECT_NE(html.find("<span style=\"color:#4ADE80\">开仓 a&lt;b</span>"), std::string::npos) << html;
  EXPECT_NE(html.find("<span style=\"color:#60A5FA\"> 平仓</span>"), std::string::npos) << html;
  EXPECT_NE(html.find("<span style=\"color:#FF0000\">x\xF0\x9D\x84\x9E</span>"), std::string::npos) << html;
  EXPECT_EQ(html, 拼HTML剪贴板(稿));
}

TEST_F(剪贴板, 不能复制的文本不动剪贴板) {
  struct 例 {
    const char* 名;
    复制稿 稿;
  } 例们[] = {
      {"无行", {}},
      {"一行空文本", {{{}}}},
      {"含零字节", {{{{std::string("a\0b", 3), 0}}}}},
  };
  for (const auto& e : 例们) {
    放哨兵(L"哨兵");
    EXPECT_FALSE(复制到剪贴板(窗口_, e.稿)) << e.名;
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr) << e.名;
    EXPECT_EQ(读文本(), L"哨兵") << e.名;
  }
}

TEST_F(剪贴板, 被占用时放弃且不留开着) {
  放哨兵(L"哨兵");
  HANDLE 已开 = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE 放手 = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread 占用者([&] {
    HWND 别的 = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    const BOOL 开了 = OpenClipboard(别的);
    SetEvent(已开);
    WaitForSingleObject(放手, 10000);
    if (开了) CloseClipboard();
    DestroyWindow(别的);
  });
  WaitForSingleObject(已开, 10000);
  EXPECT_FALSE(复制到剪贴板(窗口_, {{{{"新文本", 0}}}}));
  SetEvent(放手);
  占用者.join();
  EXPECT_EQ(读文本(), L"哨兵");
  // Free again: the next copy goes through.
  EXPECT_TRUE(复制到剪贴板(窗口_, {{{{"新文本", 0}}}}));
  EXPECT_EQ(读文本(), L"新文本");
  CloseHandle(已开);
  CloseHandle(放手);
}

}  // namespace
}  // namespace judgelog
