// Temporary files for the multibyte file tests: a fresh path, and whole-file
// writes and reads of exact bytes.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

inline std::string TempPath() {
  char dir[MAX_PATH], name[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  GetTempFileNameA(dir, "mbt", 0, name);
  DeleteFileA(name);
  return name;
}

inline void Write(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

inline std::string Read(const std::string& path) {
  std::string bytes;
  if (FILE* f = fopen(path.c_str(), "rb")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    fclose(f);
  }
  return bytes;
}
