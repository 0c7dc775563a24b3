// The form and field calls end to end through the exported API against the
// stateful test server: a form created with its parts reads back equal
// (archive settings through the wire's separate options), a rename sends
// the change mask 1 alone, calls with nothing to change or with bad
// arguments never reach the server, fields of every limit arm read back,
// and an unnamed field goes by its id.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "stateapi.h"
#include "zqapi.h"

namespace schematest {

std::string Fixture() {
  return "form Fixed\n"
         "kind 1\n"
         "help Help of the form\n"
         "owner Admin\n"
         "field 1 char Request ID\n"
         "field 8 char\n"
         "option 2\n"
         "createmode 2\n";
}

class SchemaTest : public StateApiTest {
 protected:
  void SetUp() override { Start(Fixture()); }
};

TEST_F(SchemaTest, CreatedFormReadsBackEqual) {
  ZQCompoundSchema kind{};
  kind.schemaType = ZQSCHEMA_DIALOG;
  ZQPermissionStruct perms[] = {{3, ZQPERMISSIONS_CHANGE}};
  ZQPermissionList permList{1, perms};
  ZQIndexStruct index{};
  index.numFields = 2;
  index.fieldIds[0] = 8;
  index.fieldIds[1] = 1;
  index.unique = 1;
  ZQIndexList indexes{1, &index};
  ZQArchiveInfoStruct archive{};
  archive.enable = 1;
  archive.archiveType = ZQARCHIVE_FORM | 32 | 64;
  strcpy(archive.u.formName, "Archive");
  archive.monthDay = 1;
  archive.hourMask = 4;
  archive.minute = 30;
  strcpy(archive.archiveFrom, "Source");
  Status status;
  ASSERT_LT(ZQCreateSchema(&control_, "New Form", &kind, nullptr, &permList, nullptr, nullptr, nullptr, &indexes,
                           &archive, "", "Help", "Owner", "First", nullptr, &status),
            ZQRETURN_ERROR)
      << status.First();
  // Archive type 1 with both archive-from bits travels as type 1, options 3.
  EXPECT_NE(LastCall(9).find("000000010000000300000001"), std::string::npos);

  ZQCompoundSchema kindBack{};
  ZQPermissionList permBack{};
  ZQIndexList indexBack{};
  ZQArchiveInfoStruct archiveBack{};
  char *help = nullptr, *diary = nullptr;
  ZQTimestamp when = 0;
  ZQAccessNameType owner, changer;
  ASSERT_LT(ZQGetSchema(&control_, "New Form", &kindBack, nullptr, &permBack, nullptr, nullptr, nullptr, &indexBack,
                        &archiveBack, nullptr, &help, &when, owner, changer, &diary, nullptr, &status),
            ZQRETURN_ERROR);
  EXPECT_EQ(kindBack.schemaType, uint32_t(ZQSCHEMA_DIALOG));
  ASSERT_EQ(permBack.numItems, 1u);
  EXPECT_EQ(permBack.items[0].groupId, 3u);
  ASSERT_EQ(indexBack.numItems, 1u);
  EXPECT_EQ(indexBack.items[0].numFields, 2u);
  EXPECT_EQ(indexBack.items[0].fieldIds[1], 1u);
  EXPECT_EQ(archiveBack.archiveType, uint32_t(ZQARCHIVE_FORM | 32 | 64));
  EXPECT_STREQ(archiveBack.u.formName, "Archive");
  EXPECT_STREQ(archiveBack.archiveFrom, "Source");
  EXPECT_EQ(archiveBack.minute, 30u);
  EXPECT_STREQ(help, "Help");
  EXPECT_STREQ(diary, "First");
  EXPECT_STREQ(owner, "Owner");
  EXPECT_STREQ(changer, "Demo");
  EXPECT_NE(when, 0);
  FreeZQPermissionList(&permBack, FALSE);
  FreeZQIndexList(&indexBack, FALSE);
  FreeZQArchiveInfoStruct(&archiveBack, FALSE);
  ZQFree(help);
  ZQFree(diary);

  // A change appends to the diary and keeps what it does not name.
  ASSERT_LT(ZQSetSchema(&control_, "New Form", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, "Second", nullptr, nullptr, &status),
            ZQRETURN_ERROR);
  ASSERT_LT(ZQGetSchema(&control_, "New Form", &kindBack, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &diary, nullptr, &status),
            ZQRETURN_ERROR);
  EXPECT_EQ(kindBack.schemaType, uint32_t(ZQSCHEMA_DIALOG));
  EXPECT_STREQ(diary, "First\nSecond");
  ZQFree(diary);
}

TEST_F(SchemaTest, RenameAloneSendsMaskOneAndNothingToChangeStaysHome) {
  Status status;
  ZQSchemaLinkList links{};
  static const struct {
    const char *what;
    const char *newName;
    ZQSchemaLinkList *links;
  } kCases[] = {
      {"same name", "Fixed", nullptr},
      {"no name", nullptr, nullptr},
      {"link list alone", nullptr, &links},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    int before = server_.CallCount(8);
    EXPECT_EQ(ZQSetSchema(&control_, "Fixed", c.newName, nullptr, c.links, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
              ZQRETURN_WARNING);
    EXPECT_EQ(status.First(), ZQWARN_NOTHING_TO_CHANGE);
    EXPECT_EQ(server_.CallCount(8), before);
  }
  ASSERT_EQ(ZQSetSchema(&control_, "Fixed", "Renamed", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_OK);
  EXPECT_NE(LastCall(8).find(NameHex("Fixed") + "00000001" + NameHex("Renamed")),
            std::string::npos);
  char *help = nullptr;
  EXPECT_EQ(ZQGetSchema(&control_, "Renamed", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, &help, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_OK);
  EXPECT_STREQ(help, "Help of the form");
  ZQFree(help);
  EXPECT_EQ(ZQGetSchema(&control_, "Fixed", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_ERROR);
  // Without outputs nothing is wanted.
  EXPECT_EQ(LastCall(7).substr(LastCall(7).size() - 8), "00000000");
}

TEST_F(SchemaTest, CreateFieldRefusalsNeverReachTheServer) {
  ZQValueStruct charDefault{ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("x")}};
  ZQValueStruct intDefault{ZQDATA_TYPE_INTEGER, {.intVal = 1}};
  std::string longText(256, 'a');
  ZQValueStruct longDefault{ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>(longText.c_str())}};
  ZQFieldLimitStruct intLimit{};
  intLimit.dataType = ZQDATA_TYPE_INTEGER;
  ZQInternalId id = 0;
  static const struct {
    const char *what;
    bool idPlace;
    uint32_t dataType, option, createMode;
    int defaultKind;  // 0 none, 1 char, 2 integer, 3 long char
    bool limit;
    int32_t message;
  } kCases[] = {
      {"data type 1", true, 1, 1, 1, 0, false, ZQERR_BAD_DATA_TYPE},
      {"data type 44", true, 44, 1, 1, 0, false, ZQERR_BAD_DATA_TYPE},
      {"table with a default", true, ZQDATA_TYPE_TABLE, 1, 1, 1, false, ZQERR_BAD_DEFAULT},
      {"option 5", true, ZQDATA_TYPE_CHAR, 5, 1, 0, false, ZQERR_BAD_OPTION},
      {"create mode 3", true, ZQDATA_TYPE_CHAR, 1, 3, 0, false, ZQERR_BAD_CREATE_MODE},
      {"char default of an integer", true, ZQDATA_TYPE_INTEGER, 1, 1, 1, false, ZQERR_DEFAULT_TYPE},
      {"integer limits of a char", true, ZQDATA_TYPE_CHAR, 1, 1, 0, true, ZQERR_LIMIT_TYPE},
      {"no id place", false, ZQDATA_TYPE_CHAR, 1, 1, 0, false, ZQERR_NO_ID_OUTPUT},
      {"256 characters", true, ZQDATA_TYPE_CHAR, 1, 1, 3, false, ZQERR_DEFAULT_TOO_LONG},
  };
  ZQValueStruct *defaults[] = {nullptr, &charDefault, &intDefault, &longDefault};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Status status;
    int before = server_.CallCount(14);
    EXPECT_EQ(ZQCreateField(&control_, "Fixed", c.idPlace ? &id : nullptr, 0, "F", nullptr, c.dataType, c.option,
                            c.createMode, defaults[c.defaultKind], nullptr, c.limit ? &intLimit : nullptr, nullptr,
                            nullptr, nullptr, nullptr, &status),
              ZQRETURN_ERROR);
    EXPECT_EQ(status.First(), c.message);
    EXPECT_EQ(server_.CallCount(14), before);
  }
}

// Fields of several limit arms are created and read back, one call and all
// at once.
TEST_F(SchemaTest, FieldsOfEveryLimitArmReadBack) {
  ZQNameType names[] = {"Low", "High"};
  ZQEnumItemStruct items[] = {{"On", 1}, {"Off", 4}};
  static ZQFieldLimitStruct limits[8];
  limits[0].dataType = ZQDATA_TYPE_INTEGER;
  limits[0].u.intLimits = {-5, 5};
  limits[1].dataType = ZQDATA_TYPE_REAL;
  limits[1].u.realLimits = {-1.5, 2.5, 2};
  limits[2].dataType = ZQDATA_TYPE_CHAR;
  limits[2].u.charLimits.maxLength = 40;
  limits[2].u.charLimits.menuStyle = 1;
  limits[2].u.charLimits.qbeMatchOperation = 1;
  limits[2].u.charLimits.pattern = const_cast<char *>("[a-z]");
  limits[3].dataType = ZQDATA_TYPE_ENUM;
  limits[3].u.enumLimits.listStyle = ZQENUM_STYLE_REGULAR;
  limits[3].u.enumLimits.u.regularList = {2, names};
  limits[4].dataType = ZQDATA_TYPE_BITMASK;
  limits[4].u.maskLimits.listStyle = ZQENUM_STYLE_CUSTOM;
  limits[4].u.maskLimits.u.customList = {2, items};
  limits[5].dataType = ZQDATA_TYPE_ATTACH;
  limits[5].u.attachLimits = {1000, ZQATTACH_TYPE_EMBEDDED};
  limits[6].dataType = ZQDATA_TYPE_DATE;
  limits[6].u.dateLimits = {10, 20};
  limits[7].dataType = ZQDATA_TYPE_DIARY;
  limits[7].u.diaryLimits.fullTextOptions = 1;
  ZQPermissionStruct perm{3, ZQPERMISSIONS_VIEW};
  ZQPermissionList perms{1, &perm};
  for (auto &l : limits) {
    SCOPED_TRACE(l.dataType);
    Status status;
    ZQInternalId id = 0;
    ASSERT_LT(ZQCreateField(&control_, "Fixed", &id, 0, "", nullptr, l.dataType, 1, 1, nullptr, &perms, &l, nullptr,
                            nullptr, nullptr, nullptr, &status),
              ZQRETURN_ERROR)
        << status.First();
    EXPECT_GE(id, 536870913u);
    ZQNameType name;
    ZQFieldLimitStruct back{};
    uint32_t type = 0;
    ASSERT_EQ(ZQGetField(&control_, "Fixed", id, name, nullptr, &type, nullptr, nullptr, nullptr, nullptr, &back,
                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
              ZQRETURN_OK);
    EXPECT_EQ(std::string(name), std::to_string(id));  // unnamed: the id in decimal
    EXPECT_EQ(type, l.dataType);
    ASSERT_EQ(back.dataType, l.dataType);
    switch (l.dataType) {
      case ZQDATA_TYPE_INTEGER: EXPECT_EQ(back.u.intLimits.rangeLow, -5); break;
      case ZQDATA_TYPE_REAL: EXPECT_EQ(back.u.realLimits.rangeHigh, 2.5); break;
      case ZQDATA_TYPE_CHAR: EXPECT_STREQ(back.u.charLimits.pattern, "[a-z]"); break;
      case ZQDATA_TYPE_ENUM: EXPECT_STREQ(back.u.enumLimits.u.regularList.items[1], "High"); break;
      case ZQDATA_TYPE_BITMASK: EXPECT_EQ(back.u.maskLimits.u.customList.items[1].itemNumber, 4u); break;
      case ZQDATA_TYPE_ATTACH: EXPECT_EQ(back.u.attachLimits.maxSize, 1000u); break;
      case ZQDATA_TYPE_DATE: EXPECT_EQ(back.u.dateLimits.maxDate, 20); break;
      case ZQDATA_TYPE_DIARY: EXPECT_EQ(back.u.diaryLimits.fullTextOptions, 1u); break;
    }
    FreeZQFieldLimitStruct(&back, FALSE);
  }
  Status status;
  ZQBooleanList exists{};
  ZQFieldLimitList all{};
  ZQUnsignedIntList options{};
  ZQInternalId asked[] = {8, 99};
  ZQInternalIdList askedList{2, asked};
  ASSERT_EQ(ZQGetMultipleFields(&control_, "Fixed", &askedList, &exists, nullptr, nullptr, nullptr, nullptr, &options,
                                nullptr, nullptr, nullptr, &all, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                &status),
            ZQRETURN_OK);
  ASSERT_EQ(exists.numItems, 2u);
  EXPECT_EQ(exists.items[0], 1);
  EXPECT_EQ(exists.items[1], 0);
  ASSERT_EQ(options.numItems, 2u);
  EXPECT_EQ(options.items[0], 2u);
  FreeZQBooleanList(&exists, FALSE);
  FreeZQFieldLimitList(&all, FALSE);
  FreeZQUnsignedIntList(&options, FALSE);
}

// Several forms at once: one entry per asked name, the archive settings
// joined back into one type word, help texts as text pointers.
TEST_F(SchemaTest, SeveralFormsComeBackPerName) {
  ZQCompoundSchema kind{};
  kind.schemaType = ZQSCHEMA_REGULAR;
  ZQArchiveInfoStruct archive{};
  archive.archiveType = ZQARCHIVE_OTHER | 64;
  archive.weekDay = 1;
  archive.hourMask = 1;
  Status status;
  ASSERT_LT(ZQCreateSchema(&control_, "Second", &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &archive,
                           nullptr, "Second help", nullptr, nullptr, nullptr, &status),
            ZQRETURN_ERROR)
      << status.First();
  ZQNameType asked[] = {"Second", "Missing", "Fixed"};
  ZQNameList names{3, asked};
  ZQBooleanList exists{};
  ZQArchiveInfoList archives{};
  ZQTextStringList helps{};
  ASSERT_EQ(ZQGetMultipleSchemas(&control_, 0, nullptr, &names, nullptr, &exists, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, &archives, nullptr, &helps, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, &status),
            ZQRETURN_OK);
  ASSERT_EQ(exists.numItems, 3u);
  EXPECT_EQ(exists.items[1], 0);
  ASSERT_EQ(archives.numItems, 3u);
  EXPECT_EQ(archives.items[0].archiveType, uint32_t(ZQARCHIVE_OTHER | 64));
  EXPECT_EQ(archives.items[0].weekDay, 1);
  ASSERT_EQ(helps.numItems, 3u);
  EXPECT_STREQ(helps.items[0], "Second help");
  EXPECT_STREQ(helps.items[2], "Help of the form");
  FreeZQBooleanList(&exists, FALSE);
  FreeZQArchiveInfoList(&archives, FALSE);
  FreeZQTextStringList(&helps, FALSE);
}

TEST_F(SchemaTest, RequiredOutputsAreCheckedBeforeSending) {
  Status status;
  int sent = server_.CallCount(79) + server_.CallCount(11);
  // The existence list before the control record is even looked at.
  EXPECT_EQ(ZQGetMultipleFields(nullptr, "Fixed", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, &status),
            ZQRETURN_ERROR);
  EXPECT_EQ(status.First(), ZQERR_NO_EXISTS_OUTPUT);
  EXPECT_EQ(ZQGetListSchema(&control_, 0, 0, nullptr, nullptr, nullptr, nullptr, &status), ZQRETURN_ERROR);
  EXPECT_EQ(status.First(), ZQERR_NO_OUTPUT);
  EXPECT_EQ(server_.CallCount(79) + server_.CallCount(11), sent);

  ZQNameList names{};
  ASSERT_EQ(ZQGetListSchema(&control_, 0, 0, nullptr, nullptr, nullptr, &names, &status), ZQRETURN_OK);
  ASSERT_EQ(names.numItems, 1u);
  EXPECT_STREQ(names.items[0], "Fixed");
  FreeZQNameList(&names, FALSE);
  ASSERT_EQ(ZQDeleteSchema(&control_, "Fixed", 0, &status), ZQRETURN_OK);
  EXPECT_EQ(ZQDeleteSchema(&control_, "Fixed", 0, &status), ZQRETURN_ERROR);
}

}  // namespace schematest
