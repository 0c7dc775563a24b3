// CGNString file names and line formats: splitting paths and names, joining
// a folder and a name, forcing an 8.3 name, and the server's and the
// client's line ends. Separators are found among whole
// characters, so the trail byte 0x5C of a double-byte character is never
// taken for a backslash.
#include "genstr.h"

#include "osfile.h"

#include <climits>
#include <cstdlib>
#include <cwctype>

namespace {

bool IsPathSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }
bool IsDot(wchar_t c) { return c == L'.'; }

// Splits at the last character that passes pfnIsMark: head before, tail after.
// Without one, whole (head or tail) receives the whole string and the other
// is emptied. Either output may be s itself.
void SplitAtLast(const CGNString& s, const wchar_t* pwz, unsigned int nLen, bool (*pfnIsMark)(wchar_t),
                 CGNString& head, CGNString& tail, CGNString& whole)
{
  unsigned int k = nLen;
  while (k && !pfnIsMark(pwz[k - 1]))
    --k;
  if (!k) {
    CGNString copy(s);
    (&whole == &head ? tail : head).Empty();
    whole = copy;
    return;
  }
  CGNString before, after;
  before.CopyNChars(pwz, k - 1);
  after.CopyNChars(pwz + k, nLen - k);
  head = before;
  tail = after;
}

}  // namespace

void CGNString::SplitFilePath(CGNString& dir, CGNString& name) const
{
  EnsureWz();
  SplitAtLast(*this, m_pwzBuffer ? m_pwzBuffer : L"", m_nWzLength, IsPathSeparator, dir, name, name);
}

void CGNString::SplitFileName(CGNString& base, CGNString& ext) const
{
  EnsureWz();
  SplitAtLast(*this, m_pwzBuffer ? m_pwzBuffer : L"", m_nWzLength, IsDot, base, ext, base);
}

bool CGNString::MakeFilePath(const CGNString& dir, const CGNString& name)
{
  CGNString path(dir);
  // Judged on the last character, not the last byte: a double-byte
  // character can end in 0x5C.
  unsigned int nChars = path.GetNumChars();
  if (!nChars || !path.CompareSingleByteAt(int(nChars) - 1, '\\'))
    path += '\\';
  path += name;
  *this = path;
  return true;
}

void CGNString::ForceTo8By3()
{
  if (IsEmpty())
    return;
  EnsureWz();
  if (!m_pwzBuffer)
    return;
  wchar_t* pwz = m_pwzBuffer;
  unsigned int nLen = m_nWzLength;
  if (!iswalpha(pwz[0]))
    pwz[0] = L'x';
  unsigned int nDot = 0;
  for (unsigned int i = 1; i < nLen; ++i) {
    if (pwz[i] == L'.')
      nDot = i;
    else if (!iswalnum(pwz[i]))
      pwz[i] = L'x';
  }
  unsigned int nBase = nDot ? nDot : nLen;
  for (unsigned int i = 1; i < nBase; ++i) {
    if (pwz[i] == L'.')
      pwz[i] = L'x';
  }
  // Whole characters only: one that would not fit is left out.
  auto put = [](char* out, unsigned int& n, const wchar_t* src, unsigned int count, unsigned int limit) {
    char ch[MB_LEN_MAX];
    for (unsigned int i = 0; i < count; ++i) {
      int k = wctomb(ch, src[i]);
      if (k <= 0 || n + unsigned(k) > limit)
        break;
      for (int j = 0; j < k; ++j)
        out[n++] = ch[j];
    }
  };
  char name[13];
  unsigned int n = 0;
  put(name, n, pwz, nBase, 8);
  if (nDot) {
    name[n++] = '.';
    unsigned int nExtStart = n;
    put(name, n, pwz + nDot + 1, nLen - nDot - 1, nExtStart + 3);
  }
  name[n] = '\0';
  *this = name;
}

int CGNString::ServerFormat()
{
  return OSServerFormatString(*this);
}

int CGNString::ClientFormat()
{
  return OSClientFormatString(*this);
}

int CGNString::GetNumLines() const
{
  return OSClientGetNumLines(*this);
}
