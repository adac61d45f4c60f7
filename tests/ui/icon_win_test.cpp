// The class icon as the system draws it: the face must stand upright.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "ui/paint/window_icon_win.h"

namespace judgelog {
namespace {

// A 32 × 32 top-down 32-bit bitmap in a memory context, read back as 0x00RRGGBB.
class 位图画布 {
 public:
  位图画布() {
    BITMAPINFO 信息{};
    信息.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    信息.bmiHeader.biWidth = 32;
    信息.bmiHeader.biHeight = -32;
    信息.bmiHeader.biPlanes = 1;
    信息.bmiHeader.biBitCount = 32;
    信息.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    位图_ = CreateDIBSection(dc_, &信息, DIB_RGB_COLORS, reinterpret_cast<void**>(&位_), nullptr, 0);
    旧_ = SelectObject(dc_, 位图_);
  }
  ~位图画布() {
    SelectObject(dc_, 旧_);
    DeleteObject(位图_);
    DeleteDC(dc_);
  }
  位图画布(const 位图画布&) = delete;
  位图画布& operator=(const 位图画布&) = delete;

  bool 可用() const { return 位_ != nullptr; }
  HDC dc() const { return dc_; }
  uint32_t 像素(int x, int y) const {
    GdiFlush();
    return 位_[y * 32 + x] & 0xFFFFFF;
  }

 private:
  HDC dc_ = nullptr;
  HBITMAP 位图_ = nullptr;
  HGDIOBJ 旧_ = nullptr;
  uint32_t* 位_ = nullptr;
};

TEST(窗口图标, 系统画出的脸是正的耳朵在上) {
  HICON 图标 = 造窗口图标();
  ASSERT_NE(图标, nullptr);
  位图画布 布;
  ASSERT_TRUE(布.可用());
  ASSERT_TRUE(DrawIconEx(布.dc(), 0, 0, 图标, 32, 32, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(布.像素(0, 0), 0x8C4E2Fu);    // the lighter brown of row 0 at the top
  EXPECT_EQ(布.像素(31, 31), 0x3F2316u);  // the darker brown at the bottom
  EXPECT_EQ(布.像素(8, 3), 0xEFF3F7u);    // an ear near the top
  EXPECT_EQ(布.像素(8, 5), 0x8FA9B9u);
  EXPECT_EQ(布.像素(16, 21), 0x928CE8u);  // the nose below the eyes
  EXPECT_EQ(布.像素(16, 24), 0x4A3C7Au);  // and the mouth below it
  DestroyIcon(图标);
}

}  // namespace
}  // namespace judgelog
