// CFile over CreateFile/ReadFile/WriteFile and the archive's buffering.
#include "afxfile.h"

#include <algorithm>
#include <cstring>

BOOL CFile::Open(const char* path, UINT flags) {
  Close();
  DWORD access = (flags & 3) == modeRead ? GENERIC_READ
               : (flags & 3) == modeWrite ? GENERIC_WRITE : GENERIC_READ | GENERIC_WRITE;
  DWORD share = 0;
  switch (flags & 0x70) {
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: share = 0; break;  // exclusive (and the old compatibility mode)
  }
  DWORD disposition = OPEN_EXISTING;
  if (flags & modeCreate) disposition = (flags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
  m_hFile = CreateFileA(path, access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (m_hFile == INVALID_HANDLE_VALUE) return FALSE;
  m_strFileName = path;
  return TRUE;
}

void CFile::Close() {
  if (m_hFile != INVALID_HANDLE_VALUE) CloseHandle(m_hFile);
  m_hFile = INVALID_HANDLE_VALUE;
}

UINT CFile::Read(void* buf, UINT n) {
  DWORD got = 0;
  if (!ReadFile(m_hFile, buf, n, &got, nullptr)) return 0;
  return got;
}

BOOL CFile::Write(const void* buf, UINT n) {
  DWORD put = 0;
  return WriteFile(m_hFile, buf, n, &put, nullptr) && put == n;
}

ULONGLONG CFile::Seek(LONGLONG offset, SeekPosition from) {
  LARGE_INTEGER d, out{};
  d.QuadPart = offset;
  SetFilePointerEx(m_hFile, d, &out, DWORD(from));
  return ULONGLONG(out.QuadPart);
}

ULONGLONG CFile::GetLength() const {
  LARGE_INTEGER size{};
  GetFileSizeEx(m_hFile, &size);
  return ULONGLONG(size.QuadPart);
}

CArchive::CArchive(CFile* file, Mode mode, UINT buf_size)
    : m_pFile(file), m_mode(mode), m_buf(buf_size ? buf_size : 4096) {}

UINT CArchive::Read(void* buf, UINT n) {
  auto* out = static_cast<char*>(buf);
  UINT done = 0;
  while (done < n) {
    if (m_pos == m_len) {
      m_pos = 0;
      m_len = m_pFile->Read(m_buf.data(), UINT(m_buf.size()));
      if (m_len == 0) break;
    }
    size_t k = std::min(size_t(n - done), m_len - m_pos);
    memcpy(out + done, m_buf.data() + m_pos, k);
    m_pos += k;
    done += UINT(k);
  }
  return done;
}

void CArchive::Write(const void* buf, UINT n) {
  const auto* in = static_cast<const char*>(buf);
  while (n > 0) {
    if (m_pos == m_buf.size()) Flush();
    size_t k = std::min(size_t(n), m_buf.size() - m_pos);
    memcpy(m_buf.data() + m_pos, in, k);
    m_pos += k;
    in += k;
    n -= UINT(k);
  }
}

void CArchive::Flush() {
  if (m_mode != store || !m_pFile) return;
  if (m_pos && !m_pFile->Write(m_buf.data(), UINT(m_pos))) m_bError = TRUE;
  m_pos = 0;
}

void CArchive::Close() {
  Flush();
  m_pFile = nullptr;
}
