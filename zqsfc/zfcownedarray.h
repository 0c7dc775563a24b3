// CZQOwnedPtrArray: a fixed-capacity array that owns the objects it holds
// and deletes them, last first, with itself.
#pragma once

#include <new>

template <class T>
class CZQOwnedPtrArray {
public:
  explicit CZQOwnedPtrArray(int nCapacity)
      : m_pItems(nCapacity > 0 ? new (std::nothrow) T*[nCapacity]() : nullptr),
        m_nCapacity(m_pItems ? nCapacity : 0)
  {
  }
  CZQOwnedPtrArray(const CZQOwnedPtrArray&) = delete;
  CZQOwnedPtrArray& operator=(const CZQOwnedPtrArray&) = delete;
  ~CZQOwnedPtrArray()
  {
    for (int i = m_nCount - 1; i >= 0; --i)
      delete m_pItems[i];
    delete[] m_pItems;
  }

  bool IsEmpty() const { return m_nCount < 1; }
  int GetCount() const { return m_nCount; }
  // False for null or a full array; the caller then keeps the object.
  bool Add(T* p)
  {
    if (!p || m_nCount >= m_nCapacity)
      return false;
    m_pItems[m_nCount++] = p;
    return true;
  }
  T* GetAt(int i) const { return i >= 0 && i < m_nCount ? m_pItems[i] : nullptr; }

private:
  T** m_pItems;
  int m_nCount = 0;
  int m_nCapacity;
};
