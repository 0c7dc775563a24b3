// The engine's temporary result files: named "LEM..." in the temporary
// directory, read and written by record positions. Small reads come from a
// read-ahead block, so stepping through records a few bytes at a time
// costs no system call per record. A file is closed when its owner goes;
// RemoveTempFile deletes it by name.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <vector>

constexpr size_t kTempNameSize = 260;

class SqlFile {
 public:
  SqlFile() = default;
  SqlFile(const SqlFile &) = delete;
  SqlFile &operator=(const SqlFile &) = delete;
  ~SqlFile() { Close(); }

  // Opens an existing file for reading and writing (readOnly: reading).
  bool Open(const char *name, bool readOnly = false);
  bool IsOpen() const { return file_ != nullptr; }
  void Close();
  int64_t Size();
  bool Seek(int64_t offset);
  // Whole reads and writes only: a short one fails.
  bool Read(void *to, size_t bytes);
  bool Write(const void *from, size_t bytes);
  // Ends the file at the current position.
  bool Truncate();

 private:
  // Puts the stream at the logical position for a read or a write.
  bool Place(bool writing);

  FILE *file_ = nullptr;
  int64_t position_ = 0;       // where the next read or write goes
  int64_t streamAt_ = -1;      // the stream's own position; -1 unknown
  bool writing_ = false;       // the stream's last transfer was a write
  std::vector<unsigned char> ahead_;
  int64_t aheadStart_ = 0;
  size_t aheadLength_ = 0;
};

// Creates an empty file with a new name in the temporary directory and
// writes the name into name (kTempNameSize bytes); false on failure.
bool MakeTempFile(char *name);
void RemoveTempFile(const char *name);
