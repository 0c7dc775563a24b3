// CString: the layer's text type for window texts, paths and resource
// strings (bytes in the current ANSI code page). It is a thin value type over
// std::string; programs keep their own texts in the common library's string.
#pragma once

#include <windows.h>

#include <string>

#include "afxapi.h"

class AFX_API CString {
 public:
  CString() = default;
  CString(const char* s) : s_(s ? s : "") {}
  CString(const char* s, int n) : s_(s, static_cast<size_t>(n)) {}
  CString(std::string s) : s_(std::move(s)) {}

  operator const char*() const { return s_.c_str(); }
  const std::string& str() const { return s_; }
  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  char GetAt(int i) const { return s_[static_cast<size_t>(i)]; }

  CString& operator=(const char* s) { s_ = s ? s : ""; return *this; }
  CString& operator+=(const CString& s) { s_ += s.s_; return *this; }
  CString& operator+=(const char* s) { s_ += s ? s : ""; return *this; }
  CString& operator+=(char c) { s_ += c; return *this; }
  friend CString operator+(CString a, const CString& b) { return a += b; }
  friend CString operator+(CString a, const char* b) { return a += b; }
  friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }
  friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
  friend bool operator==(const CString& a, const char* b) { return a.s_ == (b ? b : ""); }

  // Index of the first (or last) occurrence, or -1.
  int Find(char c, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int FindOneOf(const char* set) const;
  int ReverseFind(char c) const;
  CString Left(int n) const;
  CString Mid(int first) const;
  CString Mid(int first, int n) const;
  CString Right(int n) const;
  int CompareNoCase(const char* other) const { return lstrcmpiA(s_.c_str(), other); }

  // printf rules; the buffer grows as needed.
  void Format(const char* fmt, ...);
  // Loads string resource `id` through the resource chain; false when absent.
  bool LoadString(UINT id);

 private:
  std::string s_;
};
