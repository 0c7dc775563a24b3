// Screenshots of the window tests: a window as drawn (from its window's
// device context) or an area of the screen around it, saved as 24-bit
// BMP files; `colours` counts the distinct colours seen (up to 64), so that
// a test can tell a drawn window from an empty one.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace zwutltest {

inline bool SaveArea(HDC src, int x, int y, int w, int h, const char* path, int* colours) {
  HDC mem = CreateCompatibleDC(src);
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, w, h, src, x, y, SRCCOPY);
  GdiFlush();
  int stride = (w * 3 + 3) & ~3;
  std::vector<DWORD> seen;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      const BYTE* p = static_cast<BYTE*>(bits) + row * stride + col * 3;
      DWORD c = p[0] | (p[1] << 8) | (p[2] << 16);
      if (seen.size() < 64 && std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
  *colours = int(seen.size());
  BITMAPFILEHEADER fh{0x4D42, DWORD(sizeof fh + sizeof bi.bmiHeader + stride * h), 0, 0,
                      DWORD(sizeof fh + sizeof bi.bmiHeader)};
  FILE* f = fopen(path, "wb");
  bool ok = f && fwrite(&fh, sizeof fh, 1, f) && fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f) &&
            fwrite(bits, size_t(stride) * h, 1, f);
  if (f) fclose(f);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  return ok;
}

// The window as drawn.
inline bool SaveScreenshot(HWND wnd, const char* path, int* colours) {
  RECT rc;
  GetWindowRect(wnd, &rc);
  HDC src = GetWindowDC(wnd);
  bool ok = SaveArea(src, 0, 0, rc.right - rc.left, rc.bottom - rc.top, path, colours);
  ReleaseDC(wnd, src);
  return ok;
}

// The screen under the window and `extraRight` pixels beside it (popups
// the window owns).
inline bool SaveScreenArea(HWND wnd, int extraRight, const char* path, int* colours) {
  RECT rc;
  GetWindowRect(wnd, &rc);
  HDC screen = GetDC(nullptr);
  bool ok = SaveArea(screen, rc.left, rc.top, rc.right - rc.left + extraRight, rc.bottom - rc.top, path, colours);
  ReleaseDC(nullptr, screen);
  return ok;
}

}  // namespace zwutltest
