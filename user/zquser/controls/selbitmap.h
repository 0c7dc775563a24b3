// SelectionBitmap: a growable set of bits, bit i being bit i mod 32 of
// word i / 32 of a block of 32-bit words.
#pragma once

#include <cstdint>

class SelectionBitmap {
 public:
  SelectionBitmap() = default;
  virtual ~SelectionBitmap() { Free(); }
  SelectionBitmap(const SelectionBitmap&) = delete;
  SelectionBitmap& operator=(const SelectionBitmap&) = delete;

  // Room for `count` bits, all cleared or all set; false (and no bits) for
  // a count of 0 or less or when the block cannot be had.
  bool Alloc(int count, bool set);
  // More bits, the new ones cleared; false when the block cannot be had
  // (the old bits stay) or for a count of 0. A count not above the present
  // one changes nothing.
  bool Grow(int count);
  // Indexes outside the set are ignored (and test false).
  void SetBit(int index, bool value);
  bool TestBit(int index) const;
  // Set bits among the first `count`.
  int CountSet() const;
  void Free();

  int GetCount() const { return m_nCount; }
  static int WordsFor(int count) { return (count + 31) / 32; }

 private:
  int m_nCount = 0;
  uint32_t* m_pBits = nullptr;
};
