// The client's language setting (win.ini's "[intl] sLanguage") set for a
// test and put back, or removed, when it ends.
#pragma once

#include <windows.h>

#include <string>

class LanguageSetting {
 public:
  LanguageSetting() {
    old_.resize(128);
    old_.resize(GetProfileStringA("intl", "sLanguage", "\x01", &old_[0], 128));
  }
  ~LanguageSetting() { WriteProfileStringA("intl", "sLanguage", old_ == "\x01" ? nullptr : old_.c_str()); }
  LanguageSetting(const LanguageSetting &) = delete;
  LanguageSetting &operator=(const LanguageSetting &) = delete;
  // A null value removes the key.
  void Set(const char *value) { WriteProfileStringA("intl", "sLanguage", value); }

 private:
  std::string old_;
};
