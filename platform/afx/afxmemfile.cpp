// The memory file: a read view over outside bytes or a growing buffer.
#include "afxmemfile.h"

#include <cstring>
#include <new>

UINT CMemFile::Read(void* buf, UINT n) {
  if (m_nPosition >= m_nFileSize) return 0;
  const size_t take = n < m_nFileSize - m_nPosition ? n : m_nFileSize - m_nPosition;
  memcpy(buf, GetData() + m_nPosition, take);
  m_nPosition += take;
  return UINT(take);
}

BOOL CMemFile::Write(const void* buf, UINT n) {
  if (m_pView) return FALSE;
  const size_t end = m_nPosition + n;
  if (end > m_buffer.size()) {
    // Grown by whole steps, as callers size their steps to the data they write.
    const size_t steps = (end + m_nGrowBytes - 1) / m_nGrowBytes;
    try {
      m_buffer.resize(steps * m_nGrowBytes);
    } catch (const std::bad_alloc&) {
      return FALSE;
    }
  }
  if (n) memcpy(m_buffer.data() + m_nPosition, buf, n);
  m_nPosition = end;
  if (end > m_nFileSize) m_nFileSize = end;
  return TRUE;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, CFile::SeekPosition from) {
  LONGLONG base = from == CFile::begin ? 0 : from == CFile::current ? LONGLONG(m_nPosition) : LONGLONG(m_nFileSize);
  LONGLONG pos = base + offset;
  if (pos < 0) pos = 0;
  m_nPosition = size_t(pos);
  return ULONGLONG(pos);
}
