// Inside the entry calls: protected fields as they leave the client, the
// attachment read refusing what the server announced wrongly and writing
// plain chunks as they arrive, the reply taken while the call lock is
// still held, and calls queued by an open bulk transaction.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../server/test_server.h"
#include "replyhex.h"
#include "cryptsecrets.h"
#include "utlcomp.h"
#include "apistatus.h"
#include "zqapi.h"
#include "zqbulk.h"
#include "zqcrypt.h"
#include "zqheap.h"
#include "zqprepare.h"
#include "zqproctable.h"
#include "zqprotectfields.h"
#include "zqrpccall.h"
#include "zqservercall.h"
#include "zqsession.h"
#include "zqstubentry.h"

namespace entrycallsstest {

// ---- protected fields ----

// A one-value list whose text is the list's own copy, as a call's wire
// list is.
struct OneValue {
  ZQFieldValueStruct item{};
  ZQFieldValueList list{1, &item};
  OneValue(ZQInternalId field, const std::string &text) {
    item.fieldId = field;
    item.value.dataType = ZQDATA_TYPE_CHAR;
    item.value.u.charVal = ZQStrDup(text.c_str());
  }
  ~OneValue() { FreeZQFieldValueList(&list, FALSE); }
  const char *Text() const { return item.value.u.charVal; }
};

std::string KeyBlob(ZQCryptSecret id, unsigned char (&bytes)[24], ZQCryptBuffer *blob) {
  *blob = {static_cast<uint32_t>(GetCryptSecret(id, bytes, sizeof bytes)), bytes};
  return "";
}

std::string Encrypted(ZQCryptSecret id, const char *text) {
  unsigned char bytes[24];
  ZQCryptBuffer blob;
  KeyBlob(id, bytes, &blob);
  char out[ZQCRYPT_ENCRYPTED_LENGTH + 1];
  EXPECT_EQ(EncryptText(text, &blob, out), 0);
  return out;
}

std::string Decrypted(ZQCryptSecret id, const char *text) {
  unsigned char bytes[24];
  ZQCryptBuffer blob;
  KeyBlob(id, bytes, &blob);
  char copy[ZQCRYPT_ENCRYPTED_LENGTH + 1];
  strcpy(copy, text);
  return DecryptText(&blob, copy) == 0 ? copy : "(fails)";
}

TEST(EntryProtectedFields, PasswordsBecomeDigestsOrScrambledTexts) {
  char digest[ZQCRYPT_MAX_SECRET + 1] = "known";
  ASSERT_EQ(MakePasswordDigest(digest), 0);
  static const struct {
    std::string sent;
    int protocol;
    const char *kind;  // "digest", "same" or "scrambled"
  } kCases[] = {
      {"short", 11, "digest"},
      {"correct horse battery staple", 11, "digest"},  // 28 characters, not the form
      {std::string(digest), 11, "same"},
      {std::string(digest), 10, "same"},
      {"short", 9, "scrambled"},
      {std::string(digest), 9, "scrambled"},  // older servers know no digests
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.sent + " to protocol " + std::to_string(c.protocol));
    OneValue v(ZQFIELD_PASSWORD, c.sent);
    Status status;
    ASSERT_EQ(EncodePasswordFieldValues(&v.list, c.protocol, &status), 0);
    std::string kind = c.kind;
    if (kind == "same") {
      EXPECT_EQ(v.Text(), c.sent);
    } else if (kind == "digest") {
      EXPECT_TRUE(IsPasswordDigestForm(v.Text()));
      EXPECT_EQ(CheckPasswordDigest(c.sent.c_str(), v.Text()), 0);
    } else {
      char back[ZQCRYPT_MAX_SECRET + 1];
      strcpy(back, v.Text());
      EXPECT_NE(back, c.sent);
      UnscrambleSecret(GetCryptSeed(ZQSECRET_API_FIELD_SEED), back);
      EXPECT_EQ(back, c.sent);
    }
  }
}

TEST(EntryProtectedFields, EncryptedTextsEndUnderTheCurrentKey) {
  static const struct {
    std::string sent;
    int result;
  } kCases[] = {
      {"top secret", 0},
      {Encrypted(ZQSECRET_API_FIELD_KEY, "top secret"), 0},
      {Encrypted(ZQSECRET_API_FIELD_KEY_PREVIOUS, "top secret"), 0},
      {std::string(31, 'x'), 2},  // longer than the encryption takes
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.sent);
    OneValue v(ZQFIELD_ENCRYPTED_TEXT, c.sent);
    Status status;
    EXPECT_EQ(EncodePasswordFieldValues(&v.list, 11, &status), c.result);
    if (c.result) continue;
    EXPECT_EQ(strlen(v.Text()), size_t(ZQCRYPT_ENCRYPTED_LENGTH));
    EXPECT_EQ(Decrypted(ZQSECRET_API_FIELD_KEY, v.Text()), "top secret");
  }
}

// Every single-entry procedure has a stub in every protocol version, and
// the table finds the server's status list in each version's reply layout.
TEST(EntryStubs, EveryVersionWithItsReplyLayout) {
  static const uint32_t kProcedures[] = {1, 2, 3, 4, 37, 80};
  for (uint32_t p : kProcedures)
    for (int v = 7; v <= 11; v++) {
      SCOPED_TRACE(std::to_string(p) + " V" + std::to_string(v));
      ZQClientStub stub = FindStub(p, v);
      ASSERT_NE(stub, nullptr);
      uint32_t procedure = 0;
      int version = 0;
      ASSERT_TRUE(DescribeStub(stub, &procedure, &version));
      EXPECT_EQ(procedure, p);
      EXPECT_EQ(version, v);
    }
  ZQGetEntryResultV7 get7{};
  EXPECT_EQ(GetResultStatusList(CallGetEntryV7, &get7), &get7.status);
  ZQGetEntryResult get{};
  EXPECT_EQ(GetResultStatusList(CallGetEntryV11, &get), &get.status);
  ZQCreateEntryResultV7 merged{};
  EXPECT_EQ(GetResultStatusList(CallMergeEntryV10, &merged), &merged.status);
  ZQGetEntryBLOBResult blob{};
  EXPECT_EQ(GetResultStatusList(CallGetEntryBLOBV11, &blob), &blob.status);
  ZQStatusOnlyResultV7 deleted{};
  EXPECT_EQ(GetResultStatusList(CallDeleteEntryV8, &deleted), &deleted.status);
}

// ---- against the test server ----

// One reply of the attachment read: the chunk, the continuation and the
// last-part byte.
std::string Chunk(const std::string &bytes, bool last, int32_t continuation) {
  ZQGetEntryBLOBResult r{};
  r.chunk = const_cast<char *>(bytes.data());
  r.chunkLength = static_cast<uint32_t>(bytes.size());
  r.control.cacheId = 100;
  r.control.continuation = continuation;
  r.control.lastPart = last;
  return "80 reply " + Hex(xdr_GetEntryBLOBResult, &r) + "\n";
}

std::string Header(uint32_t compressed, uint32_t total) {
  std::string h(8, '\0');
  for (int i = 0; i < 4; i++) {
    h[i] = static_cast<char>(compressed >> (24 - 8 * i));
    h[4 + i] = static_cast<char>(total >> (24 - 8 * i));
  }
  return h;
}

std::string ReadFileText(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class EntryCallTest : public ::testing::Test {
 protected:
  void Start(const std::string &script) {
    ASSERT_TRUE(server_.StartWithState(11, "form Demo\nfield 1 char\nfield 8 char\n", script))
        << server_.error();
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "Demo");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
    session_ = static_cast<ApiSession *>(control_.sessionId);
  }
  void TearDown() override {
    if (control_.sessionId) ZQTermination(&control_, &status_);
    DeleteFileA(path_.c_str());
  }
  int Blob(ZQLocStruct *location) {
    ZQEntryIdType ids[1] = {"000000000000001"};
    ZQEntryIdList entry{1, ids};
    return ZQGetEntryBLOB(&control_, "Demo", &entry, 9, location, &status_);
  }
  ZQLocStruct FileLocation() {
    char dir[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    path_ = std::string(dir) + "zqblob-" + std::to_string(GetCurrentProcessId()) + ".out";
    DeleteFileA(path_.c_str());
    ZQLocStruct l{ZQLOC_FILENAME, {}};
    l.u.filename = path_.data();
    return l;
  }

  TestServer server_;
  ZQControlStruct control_{};
  ApiSession *session_ = nullptr;
  Status status_;
  std::string path_;
};

// Plain data goes to the file chunk by chunk, so a transfer that fails
// later leaves the chunks before it; compressed data reaches the file only
// once complete. A chunk running past the announced total is refused.
TEST_F(EntryCallTest, AttachmentChunksCheckedAgainstTheAnnouncedTotal) {
  char *packed = nullptr;
  unsigned packedLength = 0;
  ASSERT_EQ(UtlCompressBuffer(0, "hello hello hello", 17, &packed, &packedLength), 0);
  std::string compressed(packed, packedLength);
  free(packed);
  static const struct {
    const char *what;
    bool toFile;
    std::string first, second;
    const char *fileAfter;  // null: no file
    int32_t error;
  } kCases[] = {
      {"plain, second chunk too long", true, Header(0, 6) + "abc", "defg", "abc", 91},
      {"plain into memory, too long", false, Header(0, 6) + "abc", "defg", nullptr, 91},
      {"plain, ends short", true, Header(0, 7) + "abc", "def", "abcdef", 91},
      {"compressed, second chunk too long", true,
       Header(1, packedLength) + compressed.substr(0, 4), compressed.substr(4) + "x", nullptr, 91},
      {"header cut short", true, std::string("\0\0\0", 3), "", nullptr, 91},
      {"not a compressed blob", false, Header(1, 4) + "abcd", "", nullptr, 160},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    bool one = c.second.empty();
    Start(Chunk(c.first, one, 0) + (one ? "" : Chunk(c.second, true, 1)));
    ZQLocStruct location = c.toFile ? FileLocation() : ZQLocStruct{ZQLOC_BUFFER, {}};
    EXPECT_EQ(Blob(&location), 2);
    EXPECT_EQ(status_.First(), c.error);
    if (!c.toFile) {
      EXPECT_EQ(location.u.buf.buffer, nullptr);
      EXPECT_EQ(location.u.buf.bufSize, 0u);
    } else if (c.fileAfter) {
      EXPECT_EQ(ReadFileText(path_), c.fileAfter);
    } else {
      EXPECT_EQ(GetFileAttributesA(path_.c_str()), INVALID_FILE_ATTRIBUTES);
    }
    EXPECT_FALSE(session_->wire.noTextConversion);
    TearDown();
  }
}

TEST_F(EntryCallTest, CompressedAttachmentInflatedAfterTheLastChunk) {
  std::string text(3000, 'z');
  char *packed = nullptr;
  unsigned packedLength = 0;
  ASSERT_EQ(UtlCompressBuffer(0, text.data(), int(text.size()), &packed, &packedLength), 0);
  std::string compressed(packed, packedLength);
  free(packed);
  Start(Chunk(Header(1, packedLength) + compressed.substr(0, 5), false, 0) +
        Chunk(compressed.substr(5), true, 1));
  ZQLocStruct location{ZQLOC_BUFFER, {}};
  ASSERT_EQ(Blob(&location), 0) << status_.First();
  EXPECT_EQ(std::string(reinterpret_cast<char *>(location.u.buf.buffer), location.u.buf.bufSize), text);
  FreeZQLocStruct(&location, FALSE);
  // The second request carried the first reply's continuation and cache id.
  std::string log = server_.CallLog();
  size_t second = log.find(" 80 ", log.find(" 80 ") + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(log.substr(second + 4, 8), "00000064");
}

// The take step runs while the session's call lock is held: no other
// thread's call can reuse the reply record before the outputs are out.
TEST_F(EntryCallTest, ReplyTakenUnderTheCallLock) {
  Start("");
  ZQEntryIdType ids[1] = {"000000000000001"};
  ZQGetEntryRequest request{};
  ZQStatusList dropped{};
  ASSERT_LT(PrepareCall(*session_, &control_, kFastClass, &request.control, &status_), 2);
  request.schema = const_cast<char *>("Demo");
  request.entryId = {1, ids};
  std::atomic<int> otherGotLock{-1};
  bool taken = SendRequest(
      *session_, &control_, CallGetEntryV11, 10, ZQERR_TIMEOUT_READ, kFastClass, &request,
      [&](void *reply) {
        std::thread other([&] {
          bool got = session_->callLock.try_lock();
          if (got) session_->callLock.unlock();
          otherGotLock = got;
        });
        other.join();
        ReleaseReply(CallGetEntryV11, reply);
      },
      &dropped);
  FreeZQStatusList(&dropped, FALSE);
  EXPECT_TRUE(taken);
  EXPECT_EQ(otherGotLock.load(), 0);
}

// Inside an open bulk transaction the changing calls queue their requests
// and send nothing; a get still goes out.
TEST_F(EntryCallTest, OpenBulkTransactionQueuesInsteadOfSending) {
  Start("");
  ASSERT_TRUE(BeginBulkTransaction(*session_));
  ZQFieldValueStruct value{8, {ZQDATA_TYPE_CHAR, {}}};
  value.value.u.charVal = const_cast<char *>("queued");
  ZQFieldValueList list{1, &value};
  ZQEntryIdType ids[1] = {"000000000000001"};
  ZQEntryIdList entry{1, ids};
  ZQEntryIdType id = "sentinel";
  EXPECT_EQ(ZQCreateEntry(&control_, "Demo", &list, id, &status_), 0);
  EXPECT_EQ(id[0], '\0');
  EXPECT_EQ(ZQSetEntry(&control_, "Demo", &entry, &list, 0, 0, &status_), 0);
  EXPECT_EQ(ZQMergeEntry(&control_, "Demo", &list, 2, id, &status_), 0);
  EXPECT_EQ(ZQDeleteEntry(&control_, "Demo", &entry, 0, &status_), 0);
  EXPECT_EQ(QueuedBulkEntryCalls(*session_), 4u);
  std::string log = server_.CallLog();
  for (const char *proc : {" 2 ", " 3 ", " 4 ", " 37 "}) EXPECT_EQ(log.find(std::string(" 11") + proc), std::string::npos);
  CloseBulkTransaction(*session_);
}

}  // namespace entrycallsstest
