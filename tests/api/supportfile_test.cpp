// The support-file calls end to end against the stateful test server, with
// a response size of 4096 bytes: uploads go in chunks of that size, the
// last one flagged, and download byte for byte as they went; a read
// without a file fetches the time alone; a chunk the server refuses ends
// the upload after the next one; a part that promises more but carries
// nothing ends a download as failed; bad arguments never reach the server.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "stateapi.h"
#include "zqapi.h"

namespace supportfiletest {

constexpr size_t kChunk = 4096;

// Bytes of every value, NUL and high bytes among them.
std::vector<unsigned char> Contents(size_t n) {
  std::vector<unsigned char> b(n);
  for (size_t i = 0; i < n; i++) b[i] = static_cast<unsigned char>(i * 7 + i / 251);
  return b;
}

FILE *FileOf(const std::vector<unsigned char> &bytes) {
  FILE *f = tmpfile();
  if (f && !bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
  if (f) rewind(f);
  return f;
}

std::vector<unsigned char> Read(FILE *f) {
  std::vector<unsigned char> b;
  rewind(f);
  int c;
  while ((c = fgetc(f)) != EOF) b.push_back(static_cast<unsigned char>(c));
  return b;
}

class SupportFileTest : public StateApiTest {
 protected:
  void StartWith(const std::string &extra = "") {
    Start("form Links\nfield 1 char Request ID\nsupportfile 1 Link 0 3 Report\\x00text\n" + extra, "4096");
  }
};

TEST_F(SupportFileTest, UploadsInChunksAndDownloadsAsSent) {
  StartWith();
  static const struct {
    size_t size;
    int chunks;
    bool create;
  } kCases[] = {{1, 1, false}, {kChunk, 1, false}, {kChunk + 1, 2, true}, {3 * kChunk + 5, 4, false}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.size);
    std::vector<unsigned char> sent = Contents(c.size);
    FILE *f = FileOf(sent);
    ASSERT_NE(f, nullptr);
    Status status;
    int before = server_.CallCount(69);
    uint32_t fileId = static_cast<uint32_t>(c.size);
    int result = c.create ? ZQCreateSupportFile(&control_, 1, "Link", 0, fileId, f, &status)
                          : ZQSetSupportFile(&control_, 1, "Link", 0, fileId, f, &status);
    ASSERT_EQ(result, ZQRETURN_OK) << status.First();
    EXPECT_EQ(server_.CallCount(69) - before, c.chunks);
    fclose(f);

    FILE *back = tmpfile();
    ZQTimestamp when = 0;
    before = server_.CallCount(68);
    ASSERT_EQ(ZQGetSupportFile(&control_, 1, "Link", 0, fileId, back, &when, &status), ZQRETURN_OK)
        << status.First();
    EXPECT_EQ(server_.CallCount(68) - before, c.chunks);
    EXPECT_NE(when, 0);
    EXPECT_TRUE(Read(back) == sent);
    fclose(back);
  }
  Status status;
  ZQInternalIdList ids{};
  ASSERT_EQ(ZQGetListSupportFile(&control_, 1, "Link", 0, 0, &ids, &status), ZQRETURN_OK);
  EXPECT_EQ(ids.numItems, 5u);
  FreeZQInternalIdList(&ids, FALSE);
  ASSERT_EQ(ZQDeleteSupportFile(&control_, 1, "Link", 0, 1, &status), ZQRETURN_OK);
  EXPECT_EQ(ZQDeleteSupportFile(&control_, 1, "Link", 0, 1, &status), ZQRETURN_ERROR);
}

TEST_F(SupportFileTest, ReadWithoutFileFetchesTheTimeAlone) {
  StartWith();
  Status status;
  ZQTimestamp when = 0;
  ASSERT_EQ(ZQGetSupportFile(&control_, 1, "Link", 0, 3, nullptr, &when, &status), ZQRETURN_OK) << status.First();
  EXPECT_EQ(when, 1700000000);
  std::string call = LastCall(68);
  EXPECT_EQ(call.substr(call.size() - 16), "0000000300000000");  // file id, no contents wanted
  FILE *back = tmpfile();
  ASSERT_EQ(ZQGetSupportFile(&control_, 1, "Link", 0, 3, back, nullptr, &status), ZQRETURN_OK);
  std::vector<unsigned char> want = {'R', 'e', 'p', 'o', 'r', 't', 0, 't', 'e', 'x', 't'};
  EXPECT_TRUE(Read(back) == want);
  fclose(back);
}

TEST_F(SupportFileTest, RefusalsNeverReachTheServer) {
  StartWith();
  FILE *some = FileOf(Contents(10));
  FILE *empty = FileOf({});
  ZQInternalIdList ids{};
  static const struct {
    const char *what;
    int call;  // 0 set, 1 get, 2 list
    uint32_t type;
    const char *name;
    int file;  // 0 none, 1 some, 2 empty
    bool output;
    int32_t message;
  } kCases[] = {
      {"type 2", 0, 2, "Link", 1, true, ZQERR_BAD_FILE_TYPE},
      {"type 2 read", 1, 2, "Link", 1, true, ZQERR_BAD_FILE_TYPE},
      {"empty file", 0, 1, "Link", 2, true, ZQERR_READ_ATTACHMENT},
      {"no file", 0, 1, "Link", 0, true, ZQERR_READ_ATTACHMENT},
      {"no name", 0, 1, nullptr, 1, true, 102},
      {"empty name", 2, 1, "", 1, true, 102},
      {"no id list", 2, 1, "Link", 1, false, ZQERR_NO_OUTPUT},
  };
  int before = server_.CallCount(68) + server_.CallCount(69) + server_.CallCount(72);
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Status status;
    FILE *f = c.file == 1 ? some : c.file == 2 ? empty : nullptr;
    int result = c.call == 0   ? ZQSetSupportFile(&control_, c.type, c.name, 0, 1, f, &status)
                 : c.call == 1 ? ZQGetSupportFile(&control_, c.type, c.name, 0, 1, f, nullptr, &status)
                               : ZQGetListSupportFile(&control_, c.type, c.name, 0, 0, c.output ? &ids : nullptr,
                                                      &status);
    EXPECT_EQ(result, ZQRETURN_ERROR);
    EXPECT_EQ(status.First(), c.message);
    if (c.message == ZQERR_BAD_FILE_TYPE) {
      EXPECT_STREQ(status.items[0].messageText, "Illegal support file type");
    }
  }
  EXPECT_EQ(server_.CallCount(68) + server_.CallCount(69) + server_.CallCount(72), before);
  fclose(some);
  fclose(empty);
}

// The server's word on a chunk counts after the next chunk went.
TEST_F(SupportFileTest, RefusedChunkEndsTheUploadAfterTheNext) {
  StartWith("failchunk 2\n");
  FILE *f = FileOf(Contents(4 * kChunk));
  Status status;
  EXPECT_EQ(ZQSetSupportFile(&control_, 1, "Link", 0, 9, f, &status), ZQRETURN_ERROR);
  EXPECT_EQ(server_.CallCount(69), 3);
  EXPECT_TRUE(status.Has(8808));
  fclose(f);
}

TEST_F(SupportFileTest, EmptyPartThatIsNotTheLastFailsTheDownload) {
  StartWith("emptyfirstpart\n");
  FILE *back = tmpfile();
  Status status;
  EXPECT_EQ(ZQGetSupportFile(&control_, 1, "Link", 0, 3, back, nullptr, &status), ZQRETURN_ERROR);
  EXPECT_EQ(status.First(), ZQERR_RPC_FAILED);
  EXPECT_EQ(server_.CallCount(68), 1);
  fclose(back);
}

}  // namespace supportfiletest
