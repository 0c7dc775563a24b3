// CMemFile: a file held in memory, over bytes the caller gives (read only,
// not owned) or in a buffer of its own that grows by a fixed step as it is
// written. Reads stop at the end; a write that cannot grow fails.
#pragma once

#include <windows.h>

#include <vector>

#include "afxapi.h"
#include "afxfile.h"

class AFX_API CMemFile {
 public:
  explicit CMemFile(UINT grow_bytes = 1024) : m_nGrowBytes(grow_bytes ? grow_bytes : 1024) {}
  // Reads `size` bytes the caller keeps alive; writing fails.
  CMemFile(const BYTE* data, UINT size) : m_pView(data), m_nFileSize(size) {}
  CMemFile(const CMemFile&) = delete;
  CMemFile& operator=(const CMemFile&) = delete;

  UINT Read(void* buf, UINT n);
  BOOL Write(const void* buf, UINT n);
  ULONGLONG Seek(LONGLONG offset, CFile::SeekPosition from);
  void SeekToBegin() { m_nPosition = 0; }
  ULONGLONG GetLength() const { return m_nFileSize; }
  ULONGLONG GetPosition() const { return m_nPosition; }
  // The bytes of the file (its length is GetLength()).
  const BYTE* GetData() const { return m_pView ? m_pView : m_buffer.data(); }

 private:
  const BYTE* m_pView = nullptr;
  std::vector<BYTE> m_buffer;
  UINT m_nGrowBytes = 1024;
  size_t m_nFileSize = 0;
  size_t m_nPosition = 0;
};
