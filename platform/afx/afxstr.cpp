// CString's searching, cutting and formatting.
#include "afxstr.h"

#include <cstdarg>
#include <cstdio>
#include <algorithm>
#include <cstring>

#include "afxmod.h"

namespace {

int Index(size_t pos) { return pos == std::string::npos ? -1 : static_cast<int>(pos); }

size_t Clamp(int n, size_t size) { return n < 0 ? 0 : std::min(static_cast<size_t>(n), size); }

}  // namespace

int CString::Find(char c, int start) const { return Index(s_.find(c, Clamp(start, s_.size()))); }

int CString::Find(const char* sub, int start) const {
  return Index(s_.find(sub, Clamp(start, s_.size())));
}

int CString::FindOneOf(const char* set) const { return Index(s_.find_first_of(set)); }

int CString::ReverseFind(char c) const { return Index(s_.rfind(c)); }

CString CString::Left(int n) const { return CString(s_.substr(0, Clamp(n, s_.size()))); }

CString CString::Mid(int first) const { return CString(s_.substr(Clamp(first, s_.size()))); }

CString CString::Mid(int first, int n) const {
  size_t f = Clamp(first, s_.size());
  return CString(s_.substr(f, Clamp(n, s_.size() - f)));
}

CString CString::Right(int n) const {
  size_t k = Clamp(n, s_.size());
  return CString(s_.substr(s_.size() - k));
}

void CString::Format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  va_list ap2;
  va_copy(ap2, ap);
  int n = std::vsnprintf(nullptr, 0, fmt, ap);
  va_end(ap);
  std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, ap2);
  va_end(ap2);
  s_ = std::move(out);
}

bool CString::LoadString(UINT id) {
  HINSTANCE inst = AfxFindStringHandle(id);
  if (!inst) return false;
  char buf[4096];
  int n = ::LoadStringA(inst, id, buf, sizeof buf);
  if (n <= 0) return false;
  s_.assign(buf, static_cast<size_t>(n));
  return true;
}
