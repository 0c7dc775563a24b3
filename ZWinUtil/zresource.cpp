// Loads of the library's own resources by module handle.
#include "zresource.h"

#include <cstdarg>
#include <string>

#include "afxmod.h"
#include "zwutlmain.h"

ZResource::ZResource(HINSTANCE restore, int switchNow) : restoreHandle(restore), switched(switchNow) {
  if (switched) AfxSetResourceHandle(zwutl::ResourceModule());
}

ZResource::~ZResource() {
  if (switched) AfxSetResourceHandle(restoreHandle);
}

CString ZResource::LoadString(UINT id) {
  const wchar_t* text = nullptr;
  // The length of the resource's text without copying it (no fixed buffer).
  int n = ::LoadStringW(zwutl::ResourceModule(), id, reinterpret_cast<wchar_t*>(&text), 0);
  if (n <= 0) return CString();
  std::string buf(size_t(n) * 2 + 2, '\0');
  n = ::LoadStringA(zwutl::ResourceModule(), id, buf.data(), int(buf.size()));
  buf.resize(size_t(n > 0 ? n : 0));
  return CString(buf);
}

CString ZResource::Format(UINT id, ...) {
  CString fmt = LoadString(id);
  va_list args;
  va_start(args, id);
  va_list copy;
  va_copy(copy, args);
  int n = vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out(size_t(n > 0 ? n : 0) + 1, '\0');
  if (n > 0) vsnprintf(out.data(), out.size(), fmt, args);
  va_end(args);
  out.resize(size_t(n > 0 ? n : 0));
  return CString(out);
}

HICON ZResource::LoadIcon(UINT id) { return ::LoadIconA(zwutl::ResourceModule(), MAKEINTRESOURCEA(id)); }

BOOL ZResource::CreateImageList(CImageList* list, UINT bitmap, int cx, int grow, COLORREF mask) {
  return list->Create(zwutl::ResourceModule(), bitmap, cx, grow, mask);
}

CString ZFormatString1(UINT id, const char* arg) {
  ZResource res(nullptr, FALSE);
  return AfxFormatText1(res.LoadString(id), arg);
}
