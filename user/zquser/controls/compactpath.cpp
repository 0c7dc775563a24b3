// Path shortening for status lines (see compactpath.h).
#include "compactpath.h"

namespace {

constexpr char kEllipsis[] = "...";

}  // namespace

bool InsertPathEllipsis(std::string& path) {
  if (path.size() < 2) return false;
  std::string prefix;
  std::string rest = path;
  if (rest.rfind("\\\\", 0) == 0) {
    prefix = "\\\\";
    rest.erase(0, 2);
  }
  size_t first = rest.find('\\');
  if (first == std::string::npos) return false;
  prefix += rest.substr(0, first + 1);
  rest.erase(0, first + 1);
  size_t second = rest.find('\\');
  if (second == std::string::npos) return false;
  path = prefix + rest.substr(0, second + 1) + kEllipsis + rest.substr(second);
  return true;
}

bool DropComponentAfterEllipsis(std::string& path) {
  size_t at = path.find(std::string(kEllipsis) + "\\");
  if (at == std::string::npos) return false;
  const size_t start = at + sizeof kEllipsis;  // past "...\"
  size_t next = path.find('\\', start);
  if (start >= path.size() || next == std::string::npos) return false;
  path.erase(start, next + 1 - start);
  return true;
}

CString CompactPath(HWND wnd, const char* path) {
  if (!wnd || !path || !*path) return CString(path ? path : "");
  std::string p = path;
  RECT client;
  GetClientRect(wnd, &client);
  HDC dc = GetDC(wnd);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(wnd, WM_GETFONT, 0, 0)));
  auto width = [&] {
    SIZE size{};
    GetTextExtentPoint32A(dc, p.c_str(), int(p.size()), &size);
    return size.cx;
  };
  while (width() > client.right) {
    // A pass that removes nothing leaves the path as it was: an ellipsis
    // standing for nothing would only lengthen it.
    const std::string before = p;
    if (p.find(kEllipsis) == std::string::npos && !InsertPathEllipsis(p)) break;
    if (!DropComponentAfterEllipsis(p)) {
      p = before;
      break;
    }
  }
  if (old) SelectObject(dc, old);
  ReleaseDC(wnd, dc);
  return CString(p.c_str());
}
