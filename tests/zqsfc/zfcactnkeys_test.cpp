// Repeated key lines and enciphered definition values: envelopes made with
// the suite's scrambler (plain and hexadecimal bodies) decipher to their
// text, malformed and hostile envelopes give an empty text, and an
// enciphered set-field value reads in an action block.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "genstr.h"
#include "zfcactn.h"
#include "zfcactnkeys.h"
#include "zfcenvelope.h"
#include "zfclist.h"

namespace zfcactnkeystest {

const char kKey[] = "    encrypt-cmd   : ";

TEST(JoinRepeatedKeyLines, RunsAndSingleLines)
{
  CGNString text("unchanged");
  const char* start = "      dde-command : one\n      dde-command : two\n      dde-command : 3\nnext\n";
  const char* p = start;
  ASSERT_TRUE(JoinRepeatedKeyLines(&p, text, "      dde-command : "));
  EXPECT_STREQ(text, "      dde-command : onetwo3");
  EXPECT_STREQ(p, "next\n");

  text = "unchanged";
  p = "      dde-command : one\nnext\n";
  EXPECT_FALSE(JoinRepeatedKeyLines(&p, text, "      dde-command : "));
  EXPECT_STREQ(text, "unchanged");
  EXPECT_STREQ(p, "      dde-command : one\nnext\n");

  p = "rest of\nthe text";
  EXPECT_FALSE(JoinRepeatedKeyLines(&p, text, nullptr));
  EXPECT_STREQ(text, "rest of\nthe text");

  // A run at the very end of the text.
  p = "      dde-command : a\n      dde-command : b";
  ASSERT_TRUE(JoinRepeatedKeyLines(&p, text, "      dde-command : "));
  EXPECT_STREQ(text, "      dde-command : ab");
  EXPECT_EQ(p, nullptr);
}

TEST(DecipherDefinitionValue, EnvelopesOfTheScrambler)
{
  static const struct {
    const char* plain;
    const char* expected;
  } kCases[] = {
    {"", ""},
    {"short", "short"},
    {"exactly twenty-nine character", "exactly twenty-nine character"},
    {"a text longer than one block of the scrambler, over three", "a text longer than one block of the scrambler, over three"},
    {"line\x01two", "line\ntwo"},
  };
  for (const auto& c : kCases) {
    for (bool bHex : {false, true}) {
      for (uint32_t keyNumber : {0u, 7u, 123456u}) {
        std::string envelope = MakeEnvelope(c.plain, keyNumber, bHex);
        SCOPED_TRACE(envelope);
        CGNString text("sentinel");
        const char* p = envelope.c_str();
        EXPECT_EQ(DecipherDefinitionValue(&p, int32_t(keyNumber), nullptr, text), kDecipherDone);
        EXPECT_STREQ(text, c.expected);
        EXPECT_EQ(p, envelope.c_str());
      }
    }
  }
}

TEST(DecipherDefinitionValue, KeyedRunMovesTheCursor)
{
  std::string envelope = MakeEnvelope("run this command, which is longer than one block", 42, false);
  std::string text = std::string(kKey) + envelope.substr(0, 20) + "\n" + kKey + envelope.substr(20) + "\nnext\n";
  const char* p = text.c_str();
  CGNString plain;
  EXPECT_EQ(DecipherDefinitionValue(&p, 42, kKey, plain), kDecipherDone);
  EXPECT_STREQ(plain, "run this command, which is longer than one block");
  EXPECT_STREQ(p, "next\n");

  std::string single = std::string(kKey) + MakeEnvelope("one", 3, true) + "\nnext\n";
  p = single.c_str();
  EXPECT_EQ(DecipherDefinitionValue(&p, 3, kKey, plain), kDecipherDone);
  EXPECT_STREQ(plain, "one");
  EXPECT_STREQ(p, "next\n");
}

TEST(DecipherDefinitionValue, MalformedAndHostileEnvelopes)
{
  std::string good = MakeEnvelope("secret", 5, false);
  std::string body = good.substr(good.rfind('\\') + 1);
  std::string goodHex = MakeEnvelope("secret", 5, true);
  std::string hexBody = goodHex.substr(goodHex.rfind('\\') + 1);
  const std::string kCases[] = {
    "29\\0\\00\\" + body,                 // not a multiple of 30
    "60\\0\\00\\" + body,                 // longer than the body
    "-30\\0\\00\\" + body,
    "4294967326\\0\\00\\" + body,         // wraps to 30 in 32 bits
    "99999999999999999999\\0\\00\\" + body,
    "30\\31\\00\\" + body,                // more dropped than there is
    "30\\-1\\00\\" + body,
    "30\\0\\00" + body,                   // a separator missing
    "30" + body,
    "60\\0\\01\\" + std::string(60, 'g'),  // not hexadecimal
    "60\\0\\01\\" + hexBody.substr(0, 59) + "X",
    "",
  };
  for (const std::string& envelope : kCases) {
    SCOPED_TRACE(envelope);
    CGNString text("sentinel");
    const char* p = envelope.c_str();
    EXPECT_EQ(DecipherDefinitionValue(&p, 5, nullptr, text), kDecipherMalformed);
    EXPECT_STREQ(text, "");
  }
  CGNString text("sentinel");
  EXPECT_EQ(DecipherDefinitionValue(nullptr, 5, nullptr, text), kDecipherMalformed);
  EXPECT_STREQ(text, "");
}

TEST(DecipherDefinitionValue, EncipheredValuesInActionBlocks)
{
  // Field 7 takes the character value "abc".
  std::string assignment = MakeEnvelope("7\\101\\4\\3\\abc\\", 99, false);
  std::string command = MakeEnvelope("notepad.exe\x01x", 99, true);
  std::string sql = MakeEnvelope("3\\srv\\8\\select 1\\", 99, false);
  static const struct {
    const char* key;
    uint32_t type;
  } kCases[] = {
    {" encrypt-set-field: 0\\", CZQActionStruct::kSetFields},
    {"    encrypt-cmd   : ", CZQActionStruct::kProcess},
    {"      encrypt-sql : ", CZQActionStruct::kSQL},
  };
  const std::string* values[] = {&assignment, &command, &sql};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kCases[i].key);
    std::string block = std::string("   action {\n") + kCases[i].key + *values[i] + "\n   }\n";
    CZQActionStruct action;
    action.SetExportVersion(6);
    action.SetKeyNumber(99);
    CZQStatusList status;
    const char* p = block.c_str();
    ASSERT_TRUE(action.ParseActionDefinition(&p, &status));
    EXPECT_STREQ(p, "");
    ASSERT_EQ(action.GetType(), kCases[i].type);
    if (i == 0) {
      ASSERT_EQ(action.GetFieldAssignments()->GetCount(), 1);
      EXPECT_EQ(action.GetFieldAssignments()->GetFieldAssignAt(0)->GetFieldId(), 7u);
    } else if (i == 1) {
      EXPECT_STREQ(action.GetCommand(), "notepad.exe\r\nx");
    } else {
      EXPECT_STREQ(action.GetSQL()->GetCommand(), "select 1");
    }
  }

  // A wrong key number gives a text the member reader refuses.
  std::string block = std::string("   action {\n encrypt-set-field: 0\\") + assignment + "\n   }\n";
  CZQActionStruct action;
  action.SetExportVersion(6);
  action.SetKeyNumber(98);
  CZQStatusList status;
  const char* p = block.c_str();
  EXPECT_FALSE(action.ParseActionDefinition(&p, &status));
}

}  // namespace zfcactnkeystest
