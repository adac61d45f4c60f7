// What Explorer and the loader read from each program built here: the
// version resource and the manifest.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "support/viewer_harness_win.h"

namespace judgelog {
namespace {

std::wstring 程序路径(const wchar_t* 名) {
  const std::wstring 查看器 = e2e::查看器路径();
  return 查看器.substr(0, 查看器.find_last_of(L'\\') + 1) + 名 + L".exe";
}

std::wstring 串值(const std::vector<BYTE>& 块, const wchar_t* 键) {
  wchar_t* 值 = nullptr;
  UINT 长 = 0;
  const std::wstring 路 = std::wstring(L"\\StringFileInfo\\040904B0\\") + 键;
  if (!VerQueryValueW(块.data(), 路.c_str(), reinterpret_cast<void**>(&值), &长) || 值 == nullptr) return L"<none>";
  return std::wstring(值);
}

std::wstring 四段(DWORD 高, DWORD 低) {
  return std::to_wstring(HIWORD(高)) + L"." + std::to_wstring(LOWORD(高)) + L"." + std::to_wstring(HIWORD(低)) + L"." +
         std::to_wstring(LOWORD(低));
}

class 程序资源 : public ::testing::TestWithParam<const wchar_t*> {};

TEST_P(程序资源, 版本信息) {
  const std::wstring 路径 = 程序路径(GetParam());
  DWORD 句柄 = 0;
  const DWORD 大小 = GetFileVersionInfoSizeW(路径.c_str(), &句柄);
  ASSERT_GT(大小, 0u) << "no version resource, error " << GetLastError();
  std::vector<BYTE> 块(大小);
  ASSERT_TRUE(GetFileVersionInfoW(路径.c_str(), 0, 大小, 块.data()));
  VS_FIXEDFILEINFO* 固定 = nullptr;
  UINT 长 = 0;
  ASSERT_TRUE(VerQueryValueW(块.data(), L"\\", reinterpret_cast<void**>(&固定), &长));
  ASSERT_EQ(固定->dwSignature, 0xFEEF04BDu);
  const std::wstring 期望 = e2e::宽(JUDGELOG_EXPECTED_FILE_VERSION);
  EXPECT_EQ(四段(固定->dwFileVersionMS, 固定->dwFileVersionLS), 期望);
  EXPECT_EQ(四段(固定->dwProductVersionMS, 固定->dwProductVersionLS), 期望);
  EXPECT_EQ(串值(块, L"FileVersion"), 期望);
  EXPECT_EQ(串值(块, L"ProductVersion"), 期望);
  EXPECT_EQ(串值(块, L"ProductName"), L"judgelog");
  EXPECT_EQ(串值(块, L"OriginalFilename"), std::wstring(GetParam()) + L".exe");
  const std::wstring 描述 = 串值(块, L"FileDescription");
  EXPECT_NE(描述, L"<none>");
  EXPECT_FALSE(描述.empty());
}

TEST_P(程序资源, 清单声明每显示器DPI与公共控件6) {
  const std::wstring 路径 = 程序路径(GetParam());
  HMODULE 模块 = LoadLibraryExW(路径.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(模块, nullptr) << GetLastError();
  HRSRC 资源 = FindResourceW(模块, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(资源, nullptr) << "no manifest";
  const auto* 字 = static_cast<const char*>(LockResource(LoadResource(模块, 资源)));
  const std::string 清单(字, SizeofResource(模块, 资源));
  FreeLibrary(模块);
  EXPECT_NE(清单.find(">PerMonitorV2"), std::string::npos);
  EXPECT_NE(清单.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
  EXPECT_NE(清单.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos);  // Windows 10 and 11
}

INSTANTIATE_TEST_SUITE_P(程序, 程序资源, ::testing::Values(L"judgelog", L"engine_sim", L"pipe_writer"),
                         [](const auto& 例) {
                           const std::wstring 名 = 例.param;
                           return std::string(名.begin(), 名.end());
                         });

}  // namespace
}  // namespace judgelog
