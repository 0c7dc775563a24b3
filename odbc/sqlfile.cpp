// Temporary result files (see sqlfile.h).
#include "sqlfile.h"

#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#define fseeko _fseeki64
#define ftello _ftelli64
typedef int64_t off_t64;
#else
#include <unistd.h>
typedef off_t off_t64;
#endif

bool SqlFile::Open(const char *name, bool readOnly) {
  Close();
  file_ = fopen(name, readOnly ? "rb" : "r+b");
  if (file_) setvbuf(file_, nullptr, _IOFBF, 1 << 16);
  return file_ != nullptr;
}

void SqlFile::Close() {
  if (file_) fclose(file_);
  file_ = nullptr;
}

int64_t SqlFile::Size() {
  if (!file_ || fseeko(file_, 0, SEEK_END) != 0) return -1;
  return int64_t(ftello(file_));
}

bool SqlFile::Seek(int64_t offset) { return file_ && fseeko(file_, off_t64(offset), SEEK_SET) == 0; }

bool SqlFile::Read(void *to, size_t bytes) { return file_ && fread(to, 1, bytes, file_) == bytes; }

bool SqlFile::Write(const void *from, size_t bytes) {
  return file_ && (bytes == 0 || fwrite(from, 1, bytes, file_) == bytes);
}

bool SqlFile::Truncate() {
  if (!file_ || fflush(file_) != 0) return false;
  int64_t at = ftello(file_);
#ifdef _WIN32
  return _chsize_s(_fileno(file_), at) == 0;
#else
  return ftruncate(fileno(file_), off_t64(at)) == 0;
#endif
}

bool MakeTempFile(char *name) {
#ifdef _WIN32
  char dir[MAX_PATH + 1];
  DWORD n = GetTempPathA(sizeof dir, dir);
  if (n == 0 || n > sizeof dir) return false;
  return GetTempFileNameA(dir, "LEM", 0, name) != 0;
#else
  const char *dir = getenv("TMPDIR");
  if (!dir || !*dir) dir = "/tmp";
  if (snprintf(name, kTempNameSize, "%s/LEMXXXXXX", dir) >= int(kTempNameSize)) return false;
  int fd = mkstemp(name);
  if (fd < 0) return false;
  close(fd);
  return true;
#endif
}

void RemoveTempFile(const char *name) {
  if (name && *name) remove(name);
}
