// CFile, an owner of one Win32 file handle with the framework's open flags,
// and CArchive, a buffered byte stream over a CFile in one direction that
// documents load from and store to. Errors are reported by return values
// and, for the archive, a sticky error flag the document checks afterwards.
#pragma once

#include <windows.h>

#include <vector>

#include "afxapi.h"
#include "afxstr.h"

class AFX_API CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoTruncate = 0x0800,
    modeCreate = 0x1000,
  };
  enum SeekPosition { begin = FILE_BEGIN, current = FILE_CURRENT, end = FILE_END };

  CFile() = default;
  ~CFile() { Close(); }
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // False with GetLastError set when the file cannot be opened.
  BOOL Open(const char* path, UINT flags);
  void Close();
  BOOL IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
  // Bytes read (0 at the end or on error; see GetLastError).
  UINT Read(void* buf, UINT n);
  BOOL Write(const void* buf, UINT n);
  ULONGLONG Seek(LONGLONG offset, SeekPosition from);
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  ULONGLONG GetLength() const;
  const CString& GetFilePath() const { return m_strFileName; }
  static BOOL Remove(const char* path) { return DeleteFileA(path); }

  HANDLE m_hFile = INVALID_HANDLE_VALUE;

 private:
  CString m_strFileName;
};

class AFX_API CArchive {
 public:
  enum Mode { load = 0, store = 1 };
  CArchive(CFile* file, Mode mode, UINT buf_size = 4096);
  ~CArchive() { Close(); }
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsStoring() const { return m_mode == store; }
  BOOL IsLoading() const { return m_mode == load; }
  CFile* GetFile() const { return m_pFile; }
  UINT Read(void* buf, UINT n);
  void Write(const void* buf, UINT n);
  // Writes what is buffered; a failed write sets the error flag.
  void Flush();
  void Close();
  void SetError() { m_bError = TRUE; }
  BOOL HasError() const { return m_bError; }

 private:
  CFile* m_pFile;
  Mode m_mode;
  std::vector<char> m_buf;
  size_t m_pos = 0;  // next byte in the buffer
  size_t m_len = 0;  // bytes held (loading)
  BOOL m_bError = FALSE;
};
