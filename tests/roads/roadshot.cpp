// A road's screenshots: an area of the screen saved as a PNG file through
// the system's imaging component (a step's picture is a few dozen
// kilobytes, where a bitmap of the screen is four megabytes), with the
// count of the distinct colours seen so a road can tell a drawn window from
// an empty one.
#include "roadshot.h"

#include <wincodec.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace road {

namespace {

template <class T>
struct Released {
  T* p = nullptr;
  ~Released()
  {
    if (p)
      p->Release();
  }
  T** operator&() { return &p; }
  T* operator->() const { return p; }
};

}  // namespace

std::vector<DWORD> ScreenPixels(const RECT& area)
{
  const int w = area.right - area.left, h = area.bottom - area.top;
  std::vector<DWORD> pixels(size_t(w) * size_t(h));
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    memcpy(pixels.data(), bits, pixels.size() * sizeof(DWORD));
    SelectObject(memory, old);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  for (DWORD& pixel : pixels)
    pixel &= 0xFFFFFF;
  return pixels;
}

std::vector<DWORD> StillPixels(const RECT& area, DWORD ms)
{
  std::vector<DWORD> pixels = ScreenPixels(area);
  for (DWORD start = GetTickCount(); GetTickCount() - start < ms;) {
    Sleep(100);
    std::vector<DWORD> again = ScreenPixels(area);
    if (again == pixels)
      break;
    pixels = std::move(again);
  }
  return pixels;
}

namespace {

// The result of the first step that failed.
HRESULT WritePng(const std::wstring& path, UINT w, UINT h, std::vector<DWORD>& pixels)
{
  Released<IWICImagingFactory> factory;
  Released<IWICStream> stream;
  Released<IWICBitmapEncoder> encoder;
  Released<IWICBitmapFrameEncode> frame;
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
  HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(&factory));
  if (SUCCEEDED(hr))
    hr = factory->CreateStream(&stream);
  if (SUCCEEDED(hr))
    hr = stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE);
  if (SUCCEEDED(hr))
    hr = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder);
  if (SUCCEEDED(hr))
    hr = encoder->Initialize(stream.p, WICBitmapEncoderNoCache);
  if (SUCCEEDED(hr))
    hr = encoder->CreateNewFrame(&frame, nullptr);
  if (SUCCEEDED(hr))
    hr = frame->Initialize(nullptr);
  if (SUCCEEDED(hr))
    hr = frame->SetSize(w, h);
  if (SUCCEEDED(hr))
    hr = frame->SetPixelFormat(&format);
  if (SUCCEEDED(hr) && !IsEqualGUID(format, GUID_WICPixelFormat32bppBGR))
    hr = WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
  if (SUCCEEDED(hr))
    hr = frame->WritePixels(h, w * 4, UINT(pixels.size() * 4), reinterpret_cast<BYTE*>(pixels.data()));
  if (SUCCEEDED(hr))
    hr = frame->Commit();
  if (SUCCEEDED(hr))
    hr = encoder->Commit();
  return hr;
}

}  // namespace

HRESULT SaveScreenPng(const RECT& area, const std::string& path, int* colours)
{
  std::vector<DWORD> pixels = ScreenPixels(area);
  std::vector<DWORD> seen;
  for (DWORD pixel : pixels) {
    if (seen.size() < 64 && std::find(seen.begin(), seen.end(), pixel) == seen.end())
      seen.push_back(pixel);
  }
  if (colours)
    *colours = int(seen.size());
  const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::wstring wide(path.size(), L'\0');
  wide.resize(size_t(MultiByteToWideChar(CP_ACP, 0, path.data(), int(path.size()), &wide[0], int(wide.size()))));
  const HRESULT written = WritePng(wide, UINT(area.right - area.left), UINT(area.bottom - area.top), pixels);
  if (SUCCEEDED(init))
    CoUninitialize();
  return written;
}

}  // namespace road
