// Saving to targets the system refuses, on the real program through the Save
// As dialog: a very long path and a read-only file. The viewer keeps running
// and says why; a read-only file keeps its bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

// The visible dialog (Save As, a question or a message box) of the process.
HWND 对话框(DWORD 进程) {
  for (HWND w = FindWindowW(L"#32770", nullptr); w != nullptr; w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
    DWORD 号 = 0;
    GetWindowThreadProcessId(w, &号);
    if (号 == 进程 && IsWindowVisible(w)) return w;
  }
  return nullptr;
}

// The texts of the dialog's static controls, joined.
std::wstring 对话框文字(HWND 框) {
  std::wstring 文;
  EnumChildWindows(
      框,
      [](HWND c, LPARAM l) -> BOOL {
        wchar_t 类[32]{};
        GetClassNameW(c, 类, 32);
        if (std::wstring(类) == L"Static") {
          wchar_t t[2048]{};
          GetWindowTextW(c, t, 2048);
          *reinterpret_cast<std::wstring*>(l) += t;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&文));
  return 文;
}

std::string 读文件(const std::wstring& 路径) {
  std::string 出;
  FILE* f = _wfopen(路径.c_str(), L"rb");
  if (f == nullptr) return 出;
  char 缓[4096];
  for (size_t n; (n = fread(缓, 1, sizeof 缓, f)) > 0;) 出.append(缓, n);
  fclose(f);
  return 出;
}

class 保存被拒 : public 查看器测试 {
 protected:
  void SetUp() override {
    查看器测试::SetUp();
    if (HasFatalFailure()) return;
    wchar_t 临时[MAX_PATH]{};
    GetTempPathW(MAX_PATH, 临时);
    夹 = std::wstring(临时) + L"judgelog-save-refused\\";
    CreateDirectoryW(夹.c_str(), nullptr);
    ASSERT_TRUE(客户->写行(R"({"类型":"行","片段":[{"文":"一行","色":"#FFFFFF"}]})"));
    等待(300);
  }
  void TearDown() override {
    for (const std::wstring& f : 留下) {
      SetFileAttributesW(f.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(f.c_str());
    }
    RemoveDirectoryW(夹.c_str());
    查看器测试::TearDown();
  }
  // "保存日志…" from the log menu; the Save As dialog, or null.
  HWND 开另存为() {
    const HWND 窗口 = 查看->窗口();
    RECT 区{};
    GetClientRect(窗口, &区);
    右键单击(窗口, POINT{300, 区.bottom / 2});
    if (!等到([] { return FindWindowW(L"#32768", nullptr) != nullptr; }, 2000)) return nullptr;
    for (int i = 0; i < 9; ++i) 按键(VK_DOWN);
    按键(VK_RETURN);
    HWND 框 = nullptr;
    等到([&] { return (框 = 对话框(查看->进程号())) != nullptr; }, 5000);
    等待(300);
    return 框;
  }
  // Types the path over the suggested name and confirms.
  void 填路径(const std::wstring& 路径) {
    按键(VK_END);
    按键(VK_HOME, false, true);
    打字(路径);
    按键(VK_RETURN);
  }
  // Waits for a dialog whose text holds the words; answers a question on the
  // way with "yes". The text seen last, or empty.
  std::wstring 等消息含(const std::wstring& 词, int 毫秒 = 10000) {
    std::wstring 见;
    等到(
        [&] {
          HWND 框 = 对话框(查看->进程号());
          if (框 == nullptr) return false;
          见 = 对话框文字(框);
          return 见.find(词) != std::wstring::npos;
        },
        毫秒);
    return 见;
  }
  std::wstring 夹;
  std::vector<std::wstring> 留下;
};

TEST_F(保存被拒, 只读目标不被替换且给出原因) {
  const std::wstring 目标 = 夹 + L"read-only.txt";
  留下.push_back(目标);
  {
    FILE* f = _wfopen(目标.c_str(), L"wb");
    ASSERT_NE(f, nullptr);
    fputs("old", f);
    fclose(f);
  }
  ASSERT_TRUE(SetFileAttributesW(目标.c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_NE(开另存为(), nullptr) << "no Save As dialog";
  填路径(目标);
  // The dialog may first ask whether to replace the file: yes.
  等到(
      [&] {
        HWND 框 = 对话框(查看->进程号());
        if (框 == nullptr || 对话框文字(框).empty()) return false;
        if (对话框文字(框).find(宽("只读")) != std::wstring::npos) return true;
        按键('Y');
        return false;
      },
      5000);
  const std::wstring 见 = 等消息含(宽("只读"));
  EXPECT_NE(见.find(宽("只读")), std::wstring::npos) << "no message about the read-only file";
  EXPECT_EQ(读文件(目标), "old");
  EXPECT_EQ(GetFileAttributesW((目标 + 宽(".保存中.tmp")).c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(查看->等待退出(0), -1) << "the viewer keeps running";
  按键(VK_RETURN);  // closes the message box
}

TEST_F(保存被拒, 二百九十字符的路径不让查看器崩溃) {
  std::wstring 目标 = 夹;
  目标 += std::wstring(290 - 目标.size() - 4, L'a') + L".txt";
  ASSERT_EQ(目标.size(), 290u);
  留下.push_back(目标);
  ASSERT_NE(开另存为(), nullptr) << "no Save As dialog";
  填路径(目标);
  // Either the system takes the path and the file is written, or the viewer
  // says that it is too long; it never goes down.
  const bool 结束 = 等到(
      [&] {
        if (GetFileAttributesW(目标.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        HWND 框 = 对话框(查看->进程号());
        return 框 != nullptr && 对话框文字(框).find(宽("路径过长")) != std::wstring::npos;
      },
      10000);
  EXPECT_EQ(查看->等待退出(0), -1) << "the viewer ended";
  EXPECT_TRUE(结束) << "neither saved nor a message";
  if (GetFileAttributesW(目标.c_str()) != INVALID_FILE_ATTRIBUTES) {
    EXPECT_EQ(读文件(目标), "一行\r\n");
  }
  if (对话框(查看->进程号()) != nullptr) 按键(VK_RETURN);
}

}  // namespace
}  // namespace judgelog::e2e
