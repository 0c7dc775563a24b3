#include "osfile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "testpaths.h"

namespace osfiletest {

std::string Scratch(const char* leaf) { return zqtest::ScratchPath(leaf); }

void WriteRaw(const std::string& path, const char* bytes, size_t n) {
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fwrite(bytes, 1, n, f);
  fclose(f);
}

TEST(OSFile, ContentsTurnCrLfIntoLfAndKeepLoneCr) {
  const std::string path = Scratch("crlf.txt");
  WriteRaw(path, "a\r\nb\rc", 6);
  char* buffer = reinterpret_cast<char*>(1);
  EXPECT_EQ(OSGetFileContents(buffer, CGNString(path.c_str())), 1);
  EXPECT_STREQ(buffer, "a\nb\rc");
  delete[] buffer;

  // Empty: 0 and no buffer from every whole-file read, since callers that
  // see 0 free nothing.
  WriteRaw(path, "", 0);
  const CGNString empty(path.c_str());
  const CGNString marker("# EndOfFieldOffset :");
  static const struct {
    const char* name;
    int (*read)(char*&, const CGNString&, const CGNString&);
  } kEmptyReads[] = {
      {"text", [](char*& b, const CGNString& p, const CGNString&) { return OSGetFileContents(b, p); }},
      {"binary",
       [](char*& b, const CGNString& p, const CGNString&) { return OSGetBinaryFileContents(b, p); }},
      {"text to trailer",
       [](char*& b, const CGNString& p, const CGNString& m) {
         return OSGetFileContentsWithFieldOffset(b, p, m);
       }},
      {"binary to trailer",
       [](char*& b, const CGNString& p, const CGNString& m) {
         return OSGetBinaryFileContentsWithFieldOffset(b, p, m);
       }},
  };
  for (const auto& c : kEmptyReads) {
    SCOPED_TRACE(c.name);
    buffer = reinterpret_cast<char*>(1);
    EXPECT_EQ(c.read(buffer, empty, marker), 0);
    EXPECT_EQ(buffer, nullptr);
  }

  char* untouched = reinterpret_cast<char*>(1);
  EXPECT_EQ(OSGetBinaryFileContents(untouched, CGNString(Scratch("absent").c_str())), 0);
  EXPECT_EQ(untouched, reinterpret_cast<char*>(1));
}

TEST(OSFile, WriteActions) {
  const CGNString path(Scratch("write.bin").c_str());
  DeleteFileA(path);
  EXPECT_EQ(OSWriteBinaryFileContents("abc", 3, path, osFileFailIfExists), 3);
  EXPECT_EQ(OSWriteBinaryFileContents("xyz", 3, path, osFileFailIfExists), OS_FILE_EXISTS);
  EXPECT_EQ(OSWriteBinaryFileContents("def", 3, path, osFileAppend), 3);
  char* buffer = nullptr;
  EXPECT_EQ(OSGetBinaryFileContents(buffer, path), 6);
  EXPECT_STREQ(buffer, "abcdef");
  delete[] buffer;
  EXPECT_EQ(OSWriteBinaryFileContents("Z", 1, path, osFileOverwrite), 1);
  EXPECT_EQ(OSGetBinaryFileContents(buffer, path), 1);
  delete[] buffer;
  EXPECT_EQ(OSWriteBinaryFileContents("Z", 1, path, static_cast<osFileActionIfExists>(7)), 0);
}

// The definition cache's trailer is read back whole: readers get only the
// counted bytes, never the trailer itself.
TEST(OSFile, FieldOffsetTrailerIsNotData) {
  const CGNString path(Scratch("cache.zqf").c_str());
  const CGNString marker("# EndOfFieldOffset :");
  WriteRaw(std::string(path), "line1\r\nline2\r\n", 14);
  char trailer[64];
  snprintf(trailer, sizeof trailer, "%s %015ld\n", static_cast<const char*>(marker), 14L);
  EXPECT_GT(OSWriteFieldOffset(path, CGNString(trailer)), 0);
  char* buffer = nullptr;
  EXPECT_EQ(OSGetBinaryFileContentsWithFieldOffset(buffer, path, marker), 14);
  EXPECT_STREQ(buffer, "line1\r\nline2\r\n");
  delete[] buffer;
  EXPECT_EQ(OSGetFileContentsWithFieldOffset(buffer, path, marker), 1);
  EXPECT_STREQ(buffer, "line1\nline2\n");
  delete[] buffer;

  // Without a trailer the whole file is read; the trailer never creates a file.
  const CGNString plain(Scratch("plain.txt").c_str());
  WriteRaw(std::string(plain), "abc", 3);
  EXPECT_EQ(OSGetBinaryFileContentsWithFieldOffset(buffer, plain, marker), 3);
  delete[] buffer;
  EXPECT_EQ(OSWriteFieldOffset(CGNString(Scratch("nofile").c_str()), CGNString(trailer)), 0);
}

TEST(OSFile, DirectoriesAndRemovalCodes) {
  const std::string dir = Scratch("dirs");
  const CGNString d(dir.c_str());
  OSDeleteDirectoryTree(d);
  EXPECT_EQ(OSCreateDirectory(d), OS_FILE_OK);
  EXPECT_EQ(OSCreateDirectory(d), OS_FILE_EXISTS);
  EXPECT_EQ(OSCreateDirectory(CGNString((dir + "\\x\\y").c_str())), OS_FILE_NOT_FOUND);
  WriteRaw(dir + "\\f1", "1", 1);
  WriteRaw(dir + "\\f2", "2", 1);
  EXPECT_EQ(OSRemoveDirectory(d), OS_FILE_DIR_NOT_EMPTY);
  EXPECT_EQ(OSRemoveFile(CGNString((dir + "\\none").c_str())), OS_FILE_NOT_FOUND);
  SetFileAttributesA((dir + "\\f2").c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(OSRemoveFile(CGNString((dir + "\\f2").c_str())), OS_FILE_ACCESS_DENIED);
  SetFileAttributesA((dir + "\\f2").c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(OSRemoveDirectoryAndContents(d), OS_FILE_OK);
  EXPECT_EQ(OSRemoveDirectory(d), OS_FILE_NOT_FOUND);

  EXPECT_EQ(OSCreateDirectory(d), OS_FILE_OK);
  EXPECT_EQ(OSCreateDirectory(CGNString((dir + "\\sub").c_str())), OS_FILE_OK);
  WriteRaw(dir + "\\sub\\g", "g", 1);
  EXPECT_EQ(OSRemoveDirectoryAndContents(d), OS_FILE_DIR_NOT_EMPTY);
  EXPECT_EQ(OSDeleteDirectoryTree(d), 0);
  EXPECT_EQ(GetFileAttributesA(dir.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(OSDeleteDirectoryTree(CGNString("")), 0);
}

TEST(OSFile, ListsAreDepthFirstWithOwnFilesFirst) {
  const std::string dir = Scratch("list");
  OSDeleteDirectoryTree(CGNString(dir.c_str()));
  CreateDirectoryA(dir.c_str(), nullptr);
  CreateDirectoryA((dir + "\\sub").c_str(), nullptr);
  WriteRaw(dir + "\\a.txt", "a", 1);
  WriteRaw(dir + "\\b.dat", "b", 1);
  WriteRaw(dir + "\\sub\\c.txt", "c", 1);
  CGNStringList list;
  list.AddItem("stale");
  OSGetFileList(CGNString(dir.c_str()), "*.txt", list, 1, 0);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_STREQ(*list.GetItem(0), "a.txt");
  EXPECT_STREQ(*list.GetItem(1), "c.txt");
  OSGetFileList(CGNString(dir.c_str()), "*.txt", list, 0, 1);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_STREQ(*list.GetItem(0), (dir + "\\a.txt").c_str());
  OSDeleteDirectoryTree(CGNString(dir.c_str()));
}

TEST(OSFile, OldFilesArePruned) {
  const std::string dir = Scratch("old");
  OSDeleteDirectoryTree(CGNString(dir.c_str()));
  CreateDirectoryA(dir.c_str(), nullptr);
  WriteRaw(dir + "\\old", "o", 1);
  WriteRaw(dir + "\\new", "n", 1);
  HANDLE h = CreateFileA((dir + "\\old").c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                         0, nullptr);
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER t{{now.dwLowDateTime, now.dwHighDateTime}};
  t.QuadPart -= 2ull * 3600 * 10000000;  // two hours ago
  FILETIME old{t.LowPart, t.HighPart};
  SetFileTime(h, nullptr, nullptr, &old);
  CloseHandle(h);
  OSRemoveOldFilesFromDirectory(CGNString(dir.c_str()), 3600);
  EXPECT_EQ(GetFileAttributesA((dir + "\\old").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(GetFileAttributesA((dir + "\\new").c_str()), INVALID_FILE_ATTRIBUTES);
  OSDeleteDirectoryTree(CGNString(dir.c_str()));
}

TEST(OSFile, NamesAndExtensions) {
  char twoDots[] = "arch.tar.gz";
  EXPECT_STREQ(OSGetFileExtension(twoDots), "gz");
  EXPECT_STREQ(OSGetFileNoExtension(twoDots), "arch.tar");
  EXPECT_STREQ(twoDots, "arch.tar");
  char none[] = "README";
  EXPECT_STREQ(OSGetFileExtension(none), "");
  EXPECT_STREQ(OSGetFileNoExtension(none), "");
  EXPECT_STREQ(none, "README");
  EXPECT_STREQ(OSGetFileFromPath(CGNString("c:\\dir\\file.txt")), "file.txt");
}

TEST(OSFile, ReportTempFileNamesAreCreatedExclusively) {
  CGNString first;
  ASSERT_EQ(OSGetReportTempFileName(CGNString("Sales.Q1"), CGNString("srv:1"), first), 1);
  CGNString temp;
  OSGetTempDir(temp);
  EXPECT_STREQ(first, (std::string(temp) + "Sales_Q1(srv_1)").c_str());
  CGNString second;
  ASSERT_EQ(OSGetReportTempFileName(CGNString("Sales.Q1"), CGNString("srv:1"), second), 1);
  EXPECT_STREQ(second, (std::string(first) + ".001").c_str());
  DeleteFileA(first);
  DeleteFileA(second);
}

TEST(OSFile, LineFormats) {
  static const struct {
    const char* server;
    const char* client;
    int lines;
  } kCases[] = {
      {"one\ntwo", "one\r\ntwo", 1},
      {"\nx", "\r\nx", 0},  // an LF in the first byte is not counted as a line
      {"a\nb\nc\nd", "a\r\nb\r\nc\r\nd", 3},
      {"keep\rlone", "keep\rlone", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.server);
    CGNString text(c.server);
    EXPECT_EQ(OSClientFormatString(text), static_cast<int>(strlen(c.client)));
    EXPECT_STREQ(text, c.client);
    EXPECT_EQ(OSClientGetNumLines(CGNString(c.server)), c.lines);
    EXPECT_EQ(OSServerFormatString(text), static_cast<int>(strlen(c.server)));
    EXPECT_STREQ(text, c.server);
  }
  CGNString empty;
  EXPECT_EQ(OSClientFormatString(empty), 0);
  EXPECT_EQ(OSFindPlatformStringLength("abcdef", 4), 4);  // Western language: unchanged
}

}  // namespace osfiletest
