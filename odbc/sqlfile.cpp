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

namespace {

const size_t kReadAhead = 1 << 16;

}  // namespace

bool SqlFile::Open(const char *name, bool readOnly) {
  Close();
  file_ = fopen(name, readOnly ? "rb" : "r+b");
  if (file_) setvbuf(file_, nullptr, _IOFBF, 1 << 16);
  return file_ != nullptr;
}

void SqlFile::Close() {
  if (file_) fclose(file_);
  file_ = nullptr;
  position_ = 0;
  streamAt_ = -1;
  writing_ = false;
  aheadLength_ = 0;
}

int64_t SqlFile::Size() {
  if (!file_ || fseeko(file_, 0, SEEK_END) != 0) return -1;
  streamAt_ = int64_t(ftello(file_));
  writing_ = false;
  return streamAt_;
}

bool SqlFile::Seek(int64_t offset) {
  if (!file_ || offset < 0) return false;
  position_ = offset;
  return true;
}

// The C library wants a seek between a write and a read; a run of writes
// or of reads goes on without one.
bool SqlFile::Place(bool writing) {
  if (streamAt_ == position_ && writing_ == writing) return true;
  if (fseeko(file_, off_t64(position_), SEEK_SET) != 0) {
    streamAt_ = -1;
    return false;
  }
  streamAt_ = position_;
  writing_ = writing;
  return true;
}

bool SqlFile::Read(void *to, size_t bytes) {
  if (!file_) return false;
  if (position_ >= aheadStart_ && position_ - aheadStart_ + int64_t(bytes) <= int64_t(aheadLength_)) {
    memcpy(to, ahead_.data() + (position_ - aheadStart_), bytes);
    position_ += int64_t(bytes);
    return true;
  }
  if (!Place(false)) return false;
  if (bytes >= kReadAhead / 2) {
    size_t got = fread(to, 1, bytes, file_);
    streamAt_ += int64_t(got);
    position_ += int64_t(got);
    return got == bytes;
  }
  ahead_.resize(kReadAhead);
  aheadStart_ = position_;
  aheadLength_ = fread(ahead_.data(), 1, kReadAhead, file_);
  streamAt_ += int64_t(aheadLength_);
  if (aheadLength_ < bytes) return false;
  memcpy(to, ahead_.data(), bytes);
  position_ += int64_t(bytes);
  return true;
}

bool SqlFile::Write(const void *from, size_t bytes) {
  if (!file_) return false;
  if (bytes == 0) return true;
  aheadLength_ = 0;
  if (!Place(true)) return false;
  size_t put = fwrite(from, 1, bytes, file_);
  streamAt_ += int64_t(put);
  position_ += int64_t(put);
  return put == bytes;
}

bool SqlFile::Truncate() {
  if (!file_ || !Place(true) || fflush(file_) != 0) return false;
  aheadLength_ = 0;
#ifdef _WIN32
  return _chsize_s(_fileno(file_), position_) == 0;
#else
  return ftruncate(fileno(file_), off_t64(position_)) == 0;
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
