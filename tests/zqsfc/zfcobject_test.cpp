// The object bases: the change record's owned texts (reuse, release, copies
// that grow on their own), names cut at 254 bytes, and the key number of
// enciphered definition values with bytes of 0x80 and above.
#include <gtest/gtest.h>

#include <string>

#include "mbutil.h"
#include "zfcobject.h"

namespace zfcobjecttest {

class TestObject : public CZQNamedObject {
public:
  using CZQNamedObject::CZQNamedObject;
  bool Refresh() override { return true; }
};

TEST(ChangeRecord, DiaryEntryBufferIsReusedReleasedAndRegrown)
{
  CZQChangeRecord record;
  EXPECT_EQ(record.GetDiaryEntry(), nullptr);
  EXPECT_EQ(record.GetDiaryEntryCapacity(), 0u);
  ASSERT_TRUE(record.SetDiaryEntry("long entry"));
  EXPECT_EQ(record.GetDiaryEntryCapacity(), 11u);
  const char* p = record.GetDiaryEntry();
  ASSERT_TRUE(record.SetDiaryEntry("short"));
  EXPECT_EQ(record.GetDiaryEntry(), p);
  EXPECT_EQ(record.GetDiaryEntryCapacity(), 11u);
  EXPECT_STREQ(record.GetDiaryEntry(), "short");
  ASSERT_TRUE(record.SetDiaryEntry(nullptr));
  EXPECT_EQ(record.GetDiaryEntry(), nullptr);
  EXPECT_EQ(record.GetDiaryEntryCapacity(), 0u);
  ASSERT_TRUE(record.SetDiaryEntry("a much longer entry than before"));
  EXPECT_STREQ(record.GetDiaryEntry(), "a much longer entry than before");
  EXPECT_EQ(record.GetDiaryEntryCapacity(), 32u);
}

TEST(ChangeRecord, CopiesOwnTheirTexts)
{
  CZQChangeRecord record;
  record.SetOwner("Demo");
  record.SetLastChangedBy("Admin");
  record.SetLastUpdateTime(1234);
  record.SetChangeDiary("diary");
  record.SetDiaryEntry("entry");
  CZQChangeRecord copy(record);
  EXPECT_STREQ(copy.GetOwner(), "Demo");
  EXPECT_STREQ(copy.GetLastChangedBy(), "Admin");
  EXPECT_EQ(copy.GetLastUpdateTime(), 1234u);
  EXPECT_NE(copy.GetChangeDiary(), record.GetChangeDiary());
  EXPECT_EQ(copy.GetChangeDiaryCapacity(), 6u);
  ASSERT_TRUE(copy.SetChangeDiary("a longer diary text"));
  ASSERT_TRUE(copy.SetDiaryEntry("a longer diary entry"));
  EXPECT_STREQ(record.GetChangeDiary(), "diary");
  EXPECT_STREQ(record.GetDiaryEntry(), "entry");
  CZQChangeRecord assigned;
  assigned = copy;
  EXPECT_STREQ(assigned.GetDiaryEntry(), "a longer diary entry");
  assigned = assigned;
  EXPECT_STREQ(assigned.GetChangeDiary(), "a longer diary text");
}

TEST(NamedObject, NamesAreCutAt254BytesAndCopiesCarryEverything)
{
  std::string longName(300, 'n');
  TestObject object(longName.c_str());
  EXPECT_EQ(std::string(object.GetName()), longName.substr(0, 254));
  EXPECT_STREQ(object.GetStoredName(), "");
  object.SetName("Menu1");
  object.SetStoredName("Menu0");
  object.SetHelpText("help");
  object.GetChangeRecord().SetChangeDiary("diary");
  TestObject copy(object);
  EXPECT_STREQ(copy.GetName(), "Menu1");
  EXPECT_STREQ(copy.GetStoredName(), "Menu0");
  EXPECT_STREQ(copy.GetHelpText(), "help");
  EXPECT_STREQ(copy.GetChangeRecord().GetChangeDiary(), "diary");
  object.SetHelpText(static_cast<const char*>(nullptr));
  EXPECT_STREQ(object.GetHelpText(), "");
}

TEST(DefinitionKeyNumber, AddsSignedBytesAndWraps)
{
  static const struct {
    const char* name;
    uint32_t timestamp;
    uint32_t key;
  } kCases[] = {
      {"", 77, 77},
      {"AB", 1000, 1000 + 65 + 66},
      // 0xE9 counts as -23.
      {"\xE9", 1000, 1000 - 23},
      {"\x80\xFF", 5, uint32_t(5 - 128 - 1)},
      {"\x80", 0, 0xFFFFFF80u},
      {"z", 0xFFFFFFF0u, 0xFFFFFFF0u + 122u},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ZQDefinitionKeyNumber(c.name, c.timestamp), c.key);
  }
  // Under EUC-JP each half-width kana is counted as its two server bytes
  // (0x8E, then the kana), so the server's form is twice the name's length.
  InitMbutilExt(4);
  const std::string kana(40, '\xB1');
  EXPECT_EQ(ZQDefinitionKeyNumber(kana.c_str(), 1000), uint32_t(1000 + 40 * (-114 - 79)));
  InitMbutilExt(0);
}

}  // namespace zfcobjecttest
