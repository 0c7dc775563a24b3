// Internals built into the test program: the session lookup behind control
// records, the texts kept in the session's buffers, the catalog file
// fall-back chain and the encoders' number format.
#include <windows.h>
#include <errno.h>

#include <string>
#include <vector>

#include "heapcheck.h"
#include "zqcatalog.h"
#include "zqsession.h"
#include "zqsestext.h"

namespace sessionitest {

class SessionTest : public HeapTest {
 protected:
  void SetUp() override {
    HeapTest::SetUp();
    session_ = NewApiSession();
    ASSERT_NE(session_, nullptr);
    control_.sessionId = session_;
    ASSERT_EQ(GetSessionFromControl(&control_, nullptr), session_);
  }
  void TearDown() override {
    DeleteApiSession(session_);
    HeapTest::TearDown();
  }
  ApiSession *session_ = nullptr;
  ZQControlStruct control_{};
};

TEST_F(SessionTest, HandlesOfNoLiveSessionGive161) {
  ApiSession *stale = NewApiSession();
  ZQControlStruct other{};
  other.sessionId = stale;
  DeleteApiSession(stale);
  int onStack = 0;
  void *const kHandles[] = {nullptr, stale, &onStack, reinterpret_cast<void *>(uintptr_t{0xDEAD0000})};
  for (void *handle : kHandles) {
    SCOPED_TRACE(handle);
    other.sessionId = handle;
    ZQStatusList status{};
    EXPECT_EQ(GetSessionFromControl(&other, &status), nullptr);
    ASSERT_EQ(status.numItems, 1u);
    EXPECT_EQ(status.items[0].messageNum, 161);
    FreeZQStatusList(&status, 0);
    EXPECT_EQ(GetSessionFromControl(&other, nullptr), nullptr);
  }
  // A failed lookup leaves the thread's current session as it was.
  EXPECT_EQ(GetSessionFromControl(nullptr, nullptr), session_);
}

TEST_F(SessionTest, DeletingTheCurrentSessionClearsIt) {
  ApiSession *second = NewApiSession();
  ZQControlStruct c{};
  c.sessionId = second;
  EXPECT_EQ(GetSessionFromControl(&c, nullptr), second);
  EXPECT_EQ(GetSessionFromControl(nullptr, nullptr), second);
  DeleteApiSession(second);
  EXPECT_EQ(GetSessionFromControl(nullptr, nullptr), nullptr);
  EXPECT_EQ(GetCatalogString(1, 149), nullptr) << "no session, no text";
}

TEST_F(SessionTest, VersionTexts) {
  static const struct {
    const char *in, *out;
  } kCases[] = {
      {"6.3.00 Patch 001", " 6.03.00 patch 001"},
      {"7.0", " 7.00"},
      {"10.5.3", "10.05.03"},
      {"7.1 build 22", " 7.01 build 22"},
      {"100.1", nullptr},
      {"0.5", nullptr},
      {"7", nullptr},
      {"7.100", nullptr},
      {"7.1.100", nullptr},
      {"abc", nullptr},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.in);
    const char *got = FormatVersionString(c.in);
    if (c.out) {
      EXPECT_EQ(got, session_->versionText);
      EXPECT_STREQ(got, c.out);
    } else {
      EXPECT_EQ(got, c.in) << "returned unchanged";
    }
  }
}

TEST_F(SessionTest, CatalogStringsBySet) {
  EXPECT_STREQ(GetCatalogString(1, 149), "User name missing");
  EXPECT_STREQ(GetCatalogString(255, 88), "ZQAPILOGGING");
  EXPECT_STREQ(GetCatalogString(255, 84), "ZQRPC");
  EXPECT_EQ(GetCatalogString(1, 4321), nullptr);
  EXPECT_EQ(GetCatalogString(20, 1000), nullptr);
  char *text = GetCatalogMessage(nullptr, 1, 4321, "fallback");
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "fallback");
  LocalFree(text);
  EXPECT_EQ(GetCatalogMessage(nullptr, 1, 4321, nullptr), nullptr);
  EXPECT_EQ(CatalogMessageId(1, 149), 0x01010095u);
  EXPECT_EQ(CatalogMessageId(20, 1000), 0x011403E8u);
}

TEST_F(SessionTest, SystemErrorTexts) {
  errno = ENOENT;
  std::string plain = strerror(ENOENT);
  EXPECT_EQ(std::string(GetErrnoText("c:\\x.log")), plain + " : c:\\x.log");
  errno = ENOENT;
  EXPECT_EQ(std::string(GetErrnoText(nullptr)), plain);
  errno = -1;
  EXPECT_STREQ(GetErrnoText("c:\\x.log"), "c:\\x.log");
  errno = -1;
  EXPECT_STREQ(GetErrnoText(nullptr), "");
}

TEST(CatalogFiles, LanguageFallBacks) {
  static const struct {
    const char *catalog, *language;
    std::vector<std::string> files;
  } kCases[] = {
      {"zqsystem.cat", "deu", {"zqcatalog_deu.dll", "zqcatalog_de.dll", "zqcatalog_eng.dll"}},
      {"zqsystem.cat", "enu", {"zqcatalog_eng.dll", "zqcatalog_en.dll", "zqcatalog_eng.dll"}},
      {"zqsystem.cat", "CHS", {"zqcatalog_CHS.dll", "zqcatalog_ZH.dll", "zqcatalog_eng.dll"}},
      {"zqsystem.cat", "ENU", {"zqcatalog_ENU.dll", "zqcatalog_EN.dll", "zqcatalog_eng.dll"}},
      {"zqsystem.cat", "English_United", {"zqcatalog_English_United.dll", "zqcatalog_En.dll", "zqcatalog_eng.dll"}},
      {"zqsystem.cat", "ja_JP", {"zqcatalog_ja_JP.dll", "zqcatalog_ja.dll", "zqcatalog_eng.dll"}},
      {"zqsystem.cat", "jpn", {"zqcatalog_jpn.dll", "zqcatalog_jp.dll", "zqcatalog_eng.dll"}},
      {"zqsystem.cat", "C", {"zqcatalog_C.dll", "zqcatalog_C.dll", "zqcatalog_eng.dll"}},
      {"zqsystem.cat", "", {"zqcatalog_.dll", "zqcatalog_.dll", "zqcatalog_eng.dll"}},
      {"other.cat", "fra", {"ntcatalog_fra.dll", "ntcatalog_fr.dll", "ntcatalog_eng.dll"}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.catalog) + "/" + c.language);
    EXPECT_EQ(CatalogFileNames(c.catalog, c.language), c.files);
  }
}

TEST(EncoderNumbers, PrecisionOrGeneralForm) {
  static const struct {
    double value;
    int precision;
    const char *text;
  } kCases[] = {{2.5, 0, "2"}, {2.25, 1, "2.2"}, {1.0 / 3, 16, "0.3333333333333333"},
                {1.0 / 3, 17, "0.3333333333"}, {1e20, -1, "1e+20"}, {12.5, 2, "12.50"}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.precision);
    char buffer[64];
    EXPECT_STREQ(FormatDouble(c.value, c.precision, buffer), c.text);
  }
}

}  // namespace sessionitest
