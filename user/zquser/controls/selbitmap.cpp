// The growable bit set (see selbitmap.h).
#include "selbitmap.h"

#include <cstdlib>
#include <cstring>

bool SelectionBitmap::Alloc(int count, bool set) {
  Free();
  if (count <= 0) return false;
  m_pBits = static_cast<uint32_t*>(malloc(size_t(WordsFor(count)) * sizeof(uint32_t)));
  if (!m_pBits) return false;
  memset(m_pBits, set ? 0xFF : 0, size_t(WordsFor(count)) * sizeof(uint32_t));
  m_nCount = count;
  return true;
}

bool SelectionBitmap::Grow(int count) {
  if (count <= 0) return false;
  if (count <= m_nCount) return true;
  const int oldWords = WordsFor(m_nCount);
  auto* bits = static_cast<uint32_t*>(realloc(m_pBits, size_t(WordsFor(count)) * sizeof(uint32_t)));
  if (!bits) return false;
  m_pBits = bits;
  memset(m_pBits + oldWords, 0, size_t(WordsFor(count) - oldWords) * sizeof(uint32_t));
  // The old last word may hold set bits past the old count: new bits start
  // cleared.
  const int old = m_nCount;
  m_nCount = count;
  for (int i = old; i < oldWords * 32 && i < count; ++i) SetBit(i, false);
  return true;
}

void SelectionBitmap::SetBit(int index, bool value) {
  if (index < 0 || index >= m_nCount) return;
  const uint32_t mask = uint32_t(1) << (index % 32);
  if (value) m_pBits[index / 32] |= mask;
  else m_pBits[index / 32] &= ~mask;
}

bool SelectionBitmap::TestBit(int index) const {
  return index >= 0 && index < m_nCount && (m_pBits[index / 32] >> (index % 32)) & 1;
}

int SelectionBitmap::CountSet() const {
  int n = 0;
  for (int i = 0; i < m_nCount; ++i) n += TestBit(i);
  return n;
}

void SelectionBitmap::Free() {
  free(m_pBits);
  m_pBits = nullptr;
  m_nCount = 0;
}
