// Server-information passwords on their way out: which tags are protected,
// the scrambled form for servers below protocol 10 and the encrypted form
// from 10 on, the list form with its leading parts, and what a refused
// value leaves behind. Protected parts are matched by position and turned
// back into clear text with the same built-in key block and seed.
#include <string>

#include "cryptsecrets.h"
#include "recsamples.h"
#include "zqcheck.h"
#include "zqcrypt.h"
#include "zqcvprotect.h"

namespace protectitest {

class ProtectTest : public HeapTest {
 protected:
  void TearDown() override {
    FreeZQStatusList(&status_, 0);
    HeapTest::TearDown();
  }
  ZQStatusList status_{};
};

// Matches text against a pattern in which "<E>" stands for 120 encrypted
// characters and "<S>" for 30 scrambled ones; returns the clear texts of
// those parts joined by "|", or a description of the mismatch.
std::string Reveal(const char *text, const std::string &pattern) {
  unsigned char key[ZQCRYPT_PASSWORD_KEY_LENGTH];
  ZQCryptBuffer blob{uint32_t(GetCryptSecret(ZQSECRET_API_KEY_BLOCK, key, sizeof key)), key};
  const std::string t = text ? text : "(null)";
  std::string secrets;
  bool first = true;
  size_t at = 0;
  for (size_t p = 0; p < pattern.size();) {
    if (pattern.compare(p, 3, "<E>") == 0 || pattern.compare(p, 3, "<S>") == 0) {
      bool encrypted = pattern[p + 1] == 'E';
      size_t n = encrypted ? ZQCRYPT_ENCRYPTED_LENGTH : ZQCRYPT_SCRAMBLED_LENGTH;
      if (t.size() < at + n) return "short at " + std::to_string(at) + ": " + t;
      std::string part = t.substr(at, n);
      if (encrypted) {
        if (DecryptText(&blob, part.data()) != 0) return "no encrypted form at " + std::to_string(at) + ": " + t;
      } else {
        UnscrambleSecret(GetCryptSeed(ZQSECRET_API_SERVER_INFO_SEED), part.data());
      }
      secrets += (first ? "" : "|") + std::string(part.c_str());
      first = false;
      at += n;
      p += 3;
    } else {
      if (at >= t.size() || t[at] != pattern[p]) return "differs at " + std::to_string(at) + ": " + t;
      ++at, ++p;
    }
  }
  if (at != t.size()) return "longer than the pattern: " + t;
  return secrets;
}

// One value per tag, sent to a server of protocol 9 and of protocol 11.
static const struct {
  uint32_t tag;
  const char *text;
  const char *pattern9, *secrets9;
  const char *pattern11, *secrets11;
} kTags[] = {
    {151, "secret", "<S>", "secret", "<E>", "secret"},
    {152, "user:pw1;other:pw2", "user:<S>", "pw1;other:pw2", "user:<E>;other:<E>", "pw1|pw2"},
    {153, "", "", "", "<E>", ""},
    {154, "abcdefghijklmnopqrstuvwxyz0123", "<S>", "abcdefghijklmnopqrstuvwxyz0123", "<E>",
     "abcdefghijklmnopqrstuvwxyz0123"},
    {155, "plain:text", "plain:text", "", "plain:text", ""},
    {156, "156", "156", "", "156", ""},
    {157, "157", "157", "", "157", ""},
    {158, "host:pw", "host:pw", "", "host:pw", ""},
    {159, "159", "159", "", "159", ""},
    {160, "160;x:y", "160;x:y", "", "160;x:y", ""},
    {161, "pw 161", "<S>", "pw 161", "<E>", "pw 161"},
    {162, "162", "162", "", "162", ""},
    {163, "srv:user:pw1;srv2:user2:pw2", "srv:user:<S>", "pw1;srv2:user2:pw2", "srv:user:<E>;srv2:user2:<E>",
     "pw1|pw2"},
    {164, "p", "<S>", "p", "<E>", "p"},
    {165, "  a:;b:x", "  a:<S>", ";b:x", "a:<E>;b:<E>", "|x"},
};

TEST_F(ProtectTest, EachTagTakesTheFormOfTheServersProtocol) {
  for (const auto &c : kTags) {
    for (int32_t protocol : {9, 10, 11}) {
      SCOPED_TRACE(std::to_string(c.tag) + " \"" + c.text + "\" protocol " + std::to_string(protocol));
      ZQServerInfoList list{1, NewArray<ZQServerInfoStruct>(1)};
      list.items[0] = {c.tag, CharValue(c.text)};
      EXPECT_EQ(ProtectServerInfoPasswords(&list, protocol, &status_), 0);
      EXPECT_EQ(status_.numItems, 0u);
      EXPECT_EQ(list.items[0].value.dataType, uint32_t(ZQDATA_TYPE_CHAR));
      EXPECT_EQ(Reveal(list.items[0].value.u.charVal, protocol < 10 ? c.pattern9 : c.pattern11),
                protocol < 10 ? c.secrets9 : c.secrets11);
      FreeZQServerInfoList(&list, 0);
    }
  }
}

// Longer texts below protocol 10: the scrambler keeps 30 characters.
TEST_F(ProtectTest, OlderServersGetThirtyScrambledCharacters) {
  const std::string longPassword(40, 'q');
  ZQServerInfoList list{2, NewArray<ZQServerInfoStruct>(2)};
  list.items[0] = {151, CharValue(longPassword.c_str())};
  list.items[1] = {163, CharValue(("a:b:" + longPassword).c_str())};
  ASSERT_EQ(ProtectServerInfoPasswords(&list, 9, &status_), 0);
  EXPECT_EQ(Reveal(list.items[0].value.u.charVal, "<S>"), longPassword.substr(0, 30));
  EXPECT_EQ(Reveal(list.items[1].value.u.charVal, "a:b:<S>"), longPassword.substr(0, 30));
  FreeZQServerInfoList(&list, 0);
}

// The list form on its own: leading parts, blanks and protected passwords.
TEST_F(ProtectTest, PasswordListEntries) {
  unsigned char key[ZQCRYPT_PASSWORD_KEY_LENGTH];
  ZQCryptBuffer blob{uint32_t(GetCryptSecret(ZQSECRET_API_KEY_BLOCK, key, sizeof key)), key};
  char done[ZQCRYPT_ENCRYPTED_LENGTH + 1];
  ASSERT_EQ(EncryptText("kept", &blob, done), 0);
  const std::string protectedPart = done;

  static const struct {
    bool twoParts;
    std::string text, pattern, secrets;
  } kCases[] = {
      {false, "a:x;b:y", "a:<E>;b:<E>", "x|y"},
      {false, "a:" + protectedPart + ";b:y", "a:<E>;b:<E>", "kept|y"},
      {false, "a:x; \t b:y;  ", "a:<E>;b:<E>;", "x|y"},
      {false, "a:x:y", "a:<E>", "x:y"},
      {true, "s:u:x;s2:u2:y", "s:u:<E>;s2:u2:<E>", "x|y"},
      {false, std::string(30, 'z') + ":" + std::string(30, 'p'), std::string(30, 'z') + ":<E>", std::string(30, 'p')},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    ZQValueStruct v = CharValue(c.text.c_str());
    EXPECT_EQ(EncryptServerInfoPasswordList(&v, c.twoParts, &status_), 0);
    EXPECT_EQ(Reveal(v.u.charVal, c.pattern), c.secrets);
    FreeZQValueStruct(&v, 0);
  }
  EXPECT_EQ(status_.numItems, 0u);
}

// Values that are not character texts, or blank ones, pass untouched.
TEST_F(ProtectTest, NonTextValuesPassUnchanged) {
  for (int32_t protocol : {9, 11}) {
    SCOPED_TRACE(protocol);
    ZQServerInfoList list{4, NewArray<ZQServerInfoStruct>(4)};
    list.items[0] = {151, ZQValueStruct{}};
    list.items[1] = {152, IntValue(7)};
    list.items[2].operation = 164;
    list.items[2].value.dataType = ZQDATA_TYPE_CHAR;  // a character value without its text
    list.items[3] = {165, CharValue("   ")};
    EXPECT_EQ(ProtectServerInfoPasswords(&list, protocol, &status_), 0);
    EXPECT_EQ(list.items[0].value.dataType, uint32_t(ZQDATA_TYPE_NULL));
    EXPECT_EQ(list.items[1].value.u.intVal, 7);
    EXPECT_EQ(list.items[2].value.u.charVal, nullptr);
    EXPECT_STREQ(list.items[3].value.u.charVal, "   ");
    FreeZQServerInfoList(&list, 0);
  }
  EXPECT_EQ(status_.numItems, 0u);
  ZQServerInfoList empty{};
  EXPECT_EQ(ProtectServerInfoPasswords(&empty, 11, &status_), 0);
}

// A refused value: one error with its number, the value made null and the
// items after it left as they were.
TEST_F(ProtectTest, RefusedValues) {
  static const struct {
    uint32_t tag;
    int32_t protocol;
    std::string text;
    long failAllocation;  // -1: none
    int32_t number;
    bool nulled;
  } kCases[] = {
      {151, 11, std::string(31, 'p'), -1, 9015, true},
      {151, 11, std::string(121, 'p'), -1, 9015, true},
      {152, 11, "a:" + std::string(31, 'p'), -1, 9015, true},
      {165, 10, "a:x;b:" + std::string(60, 'p'), -1, 9015, true},
      {163, 11, "a:b:" + std::string(121, 'p'), -1, 9015, true},
      // Entries short of the colons of their leading part.
      {152, 11, "lonely", -1, 9015, true},
      {165, 11, "a:x;lonely", -1, 9015, true},
      {163, 11, "s:x;t:u:y", -1, 9015, true},
      {154, 11, "pw", 0, 154, true},
      {152, 11, "a:pw", 0, 154, true},
      {161, 9, "pw", 0, 154, false},
      {163, 9, "a:b:pw", 0, 154, false},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.tag) + " protocol " + std::to_string(c.protocol) + " " + c.text);
    if (c.failAllocation >= 0 && !kCounting) continue;
    ZQStatusList status{};
    ZQServerInfoList list{2, NewArray<ZQServerInfoStruct>(2)};
    list.items[0] = {c.tag, CharValue(c.text.c_str())};
    list.items[1] = {151, CharValue("next")};
    FailAllocationAfter(c.failAllocation);
    EXPECT_EQ(ProtectServerInfoPasswords(&list, c.protocol, &status), ZQRETURN_ERROR);
    FailAllocationAfter(-1);
    ASSERT_EQ(status.numItems, 1u);
    EXPECT_EQ(status.items[0].messageType, uint32_t(ZQRETURN_ERROR));
    EXPECT_EQ(status.items[0].messageNum, c.number);
    if (c.nulled) {
      EXPECT_EQ(list.items[0].value.dataType, uint32_t(ZQDATA_TYPE_NULL));
      EXPECT_EQ(list.items[0].value.u.charVal, nullptr);
    } else {
      EXPECT_STREQ(list.items[0].value.u.charVal, c.text.c_str());
    }
    EXPECT_STREQ(list.items[1].value.u.charVal, "next");
    FreeZQServerInfoList(&list, 0);
    FreeZQStatusList(&status, 0);
  }
}

}  // namespace protectitest
