// The memory file: a growing buffer written and read back, and a read-only
// view over outside bytes.
#include <gtest/gtest.h>

#include <cstring>

#include "afxmemfile.h"

namespace memfiletest {

TEST(CMemFile, WritesGrowAndReadBack) {
  CMemFile file(1024);
  std::vector<BYTE> data(1500);
  for (size_t i = 0; i < data.size(); ++i) data[i] = BYTE(i * 7);
  ASSERT_TRUE(file.Write(data.data(), 1000));
  ASSERT_TRUE(file.Write(data.data() + 1000, 500));
  EXPECT_EQ(1500u, file.GetLength());
  file.SeekToBegin();
  std::vector<BYTE> back(2000, 0xEE);
  EXPECT_EQ(1500u, file.Read(back.data(), 2000)) << "a read stops at the end";
  EXPECT_EQ(0, memcmp(data.data(), back.data(), 1500));
  EXPECT_EQ(0u, file.Read(back.data(), 10));
  // Overwriting inside keeps the length; seeking past the end and writing extends it.
  file.Seek(10, CFile::begin);
  ASSERT_TRUE(file.Write("xy", 2));
  EXPECT_EQ(1500u, file.GetLength());
  EXPECT_EQ('x', file.GetData()[10]);
  file.Seek(-5, CFile::end);
  EXPECT_EQ(1495u, file.GetPosition());
  file.Seek(-10, CFile::current);
  EXPECT_EQ(1485u, file.GetPosition());
  file.Seek(-5000, CFile::current);
  EXPECT_EQ(0u, file.GetPosition());
}

TEST(CMemFile, AViewReadsAndRefusesWrites) {
  static const BYTE kBytes[] = {1, 2, 3, 4, 5};
  CMemFile view(kBytes, sizeof kBytes);
  BYTE got[8] = {};
  EXPECT_EQ(3u, view.Read(got, 3));
  EXPECT_EQ(2u, view.Read(got + 3, 8));
  EXPECT_EQ(0, memcmp(kBytes, got, 5));
  EXPECT_FALSE(view.Write("x", 1));
  EXPECT_EQ(kBytes, view.GetData());
  EXPECT_EQ(5u, view.GetLength());
}

}  // namespace memfiletest
