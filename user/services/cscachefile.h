// Cache files written so that nothing is lost or half-written: every file
// goes to a temporary file in its own folder and is renamed over the old
// one only once it is complete, and it ends with the client's own end
// record ("#&END <length> <CRC-32>", covering every byte before it), which
// a table source form's field-offset trailer may follow. A file whose end
// record is missing or does not match is not trusted.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "genstr.h"

// The key of the field-offset trailer a table source form's field file ends
// with.
constexpr char kTrailerKey[] = "# EndOfFieldOffset :";

class CCSCacheFile {
public:
  // The temporary file lies beside path, under a name no cache file has.
  explicit CCSCacheFile(const CGNString& path);
  CCSCacheFile(const CCSCacheFile&) = delete;
  CCSCacheFile& operator=(const CCSCacheFile&) = delete;
  // Removes the temporary file unless it was committed.
  ~CCSCacheFile();

  bool Open();
  bool Write(const void* pData, size_t n);
  bool WriteText(const char* pszText);
  // Copies a whole file (an export's scratch file) in blocks.
  bool AppendFile(const CGNString& path);
  // For files other programs read as they are (search files): Commit
  // writes no end record and no trailer.
  void OmitEndRecord() { m_bEndRecord = false; }
  // A line Commit writes after the end record, which does not cover it.
  void SetTrailer(const char* pszTrailer) { m_trailer = pszTrailer; }
  // Writes the end record (on a line of its own: a line end goes first
  // when the content does not end with one), closes and renames over the
  // cache file; false, the old file whole, when any step fails.
  bool Commit();
  // Where the export goes before it is copied in.
  const CGNString& GetScratchPath() const { return m_scratch; }

private:
  void Discard();

  CGNString m_path, m_temp, m_scratch;
  std::string m_trailer;
  FILE* m_file = nullptr;
  unsigned long m_crc = 0;
  unsigned long m_length = 0;
  char m_last = '\n';
  bool m_bFailed = false;
  bool m_bCommitted = false;
  bool m_bEndRecord = true;
};

// The file's bytes; false when it cannot be read whole.
bool ReadWholeFile(const CGNString& path, std::string& data);

// True when the file ends with an end record that matches the bytes before
// it (an optional field-offset trailer after it).
bool IsCacheFileIntact(const CGNString& path);
// The same check of a file's bytes already read.
bool IsCacheTextIntact(const std::string& data);
// Rewrites an intact cache file, through a temporary file, with the
// trailer line after its end record (in place of one already there);
// false, the file unchanged, when it is not intact or cannot be rewritten.
bool WriteCacheFileTrailer(const CGNString& path, const char* pszTrailer);

// Test seam: called before every write of a cache file with its number
// (from 1); false fails that write.
typedef bool (*CCSCacheWriteSeam)(int nWrite);
void SetCacheWriteSeam(CCSCacheWriteSeam pfnSeam);
