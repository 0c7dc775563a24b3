// The view (VUI) calls end to end against the stateful test server: a view
// created with its parts reads back, alone and among several; a change of
// the type alone sends the change mask 64, existence alone the wanted mask
// 1024; a locale longer than the wire's 15 bytes, a missing form name and
// calls with nothing to change never reach the server.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "stateapi.h"
#include "zqapi.h"

namespace vuitest {

class VuiTest : public StateApiTest {
 protected:
  void SetUp() override { Start("form Views\nfield 1 char Request ID\nvui 5 Main\n"); }
};

TEST_F(VuiTest, CreatedViewReadsBack) {
  Status status;
  ZQInternalId id = 0;
  ASSERT_EQ(ZQCreateVUI(&control_, "Views", &id, "Second", "de_DE", 2, nullptr, "Help", "Owner", "First", &status),
            ZQRETURN_OK)
      << status.First();
  EXPECT_EQ(id, 536870913u);
  ZQNameType name;
  char locale[ZQ_MAX_LOCALE_SIZE + 1];
  uint32_t type = 0;
  char *help = nullptr, *diary = nullptr;
  ZQAccessNameType owner, changer;
  ASSERT_EQ(ZQGetVUI(&control_, "Views", id, name, locale, &type, nullptr, &help, nullptr, owner, changer, &diary,
                     &status),
            ZQRETURN_OK);
  EXPECT_STREQ(name, "Second");
  EXPECT_STREQ(locale, "de_DE");
  EXPECT_EQ(type, 2u);
  EXPECT_STREQ(help, "Help");
  EXPECT_STREQ(diary, "First");
  EXPECT_STREQ(owner, "Owner");
  EXPECT_STREQ(changer, "Demo");
  ZQFree(help);
  ZQFree(diary);

  ZQInternalIdList ids{};
  ASSERT_EQ(ZQGetListVUI(&control_, "Views", 0, &ids, &status), ZQRETURN_OK);
  ASSERT_EQ(ids.numItems, 2u);
  EXPECT_EQ(ids.items[0], 5u);
  FreeZQInternalIdList(&ids, FALSE);

  ZQInternalId asked[] = {id, 99};
  ZQInternalIdList askedList{2, asked};
  ZQBooleanList exists{};
  ZQNameList names{};
  ZQServerNameList locales{};
  ZQTextStringList helps{};
  ASSERT_EQ(ZQGetMultipleVUIs(&control_, "Views", &askedList, 0, &exists, nullptr, &names, &locales, nullptr, nullptr,
                              &helps, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_OK);
  ASSERT_EQ(exists.numItems, 2u);
  EXPECT_EQ(exists.items[0], 1);
  EXPECT_EQ(exists.items[1], 0);
  ASSERT_EQ(locales.numItems, 2u);
  EXPECT_STREQ(locales.items[0], "de_DE");
  EXPECT_STREQ(names.items[0], "Second");
  EXPECT_STREQ(helps.items[0], "Help");
  FreeZQBooleanList(&exists, FALSE);
  FreeZQNameList(&names, FALSE);
  FreeZQServerNameList(&locales, FALSE);
  FreeZQTextStringList(&helps, FALSE);

  ASSERT_EQ(ZQDeleteVUI(&control_, "Views", id, &status), ZQRETURN_OK);
  EXPECT_EQ(ZQDeleteVUI(&control_, "Views", id, &status), ZQRETURN_ERROR);
}

TEST_F(VuiTest, MasksNameWhatWasGiven) {
  Status status;
  uint32_t type = 3;
  ASSERT_EQ(ZQSetVUI(&control_, "Views", 5, nullptr, nullptr, &type, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_OK);
  // No name, no locale, the type, then the mask.
  EXPECT_NE(LastCall(63).find(NameHex("Views") + "00000005" + "00000000" + "00000000" + "00000003" +
                                       "00000040"),
            std::string::npos);
  ZQBooleanList exists{};
  ASSERT_EQ(ZQGetMultipleVUIs(&control_, "Views", nullptr, 0, &exists, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_OK);
  ASSERT_EQ(exists.numItems, 1u);
  FreeZQBooleanList(&exists, FALSE);
  std::string call = LastCall(88);
  EXPECT_EQ(call.substr(call.size() - 24), "000000000000040000000000");  // no ids, mask, time
}

TEST_F(VuiTest, RefusalsNeverReachTheServer) {
  ZQInternalId id = 0;
  ZQInternalIdList ids{};
  ZQBooleanList exists{};
  static const struct {
    const char *what;
    int call;  // 0 set, 1 create, 2 get several, 3 list
    const char *schema;
    const char *locale;
    bool place;
    int result;
    int32_t message;
  } kCases[] = {
      {"nothing to change", 0, "Views", nullptr, true, ZQRETURN_WARNING, ZQWARN_NOTHING_TO_CHANGE},
      {"locale of 16 bytes", 0, "Views", "abcdefghijklmnop", true, ZQRETURN_ERROR, ZQERR_TEXT_TOO_LONG},
      {"locale of 16 bytes, create", 1, "Views", "abcdefghijklmnop", true, ZQRETURN_ERROR, ZQERR_TEXT_TOO_LONG},
      {"no id place", 1, "Views", nullptr, false, ZQRETURN_ERROR, ZQERR_NO_ID_OUTPUT},
      {"no form name", 2, nullptr, nullptr, true, ZQRETURN_ERROR, 233},
      {"no id list", 3, "Views", nullptr, false, ZQRETURN_ERROR, ZQERR_NO_OUTPUT},
  };
  int before = server_.CallCount(63) + server_.CallCount(64) + server_.CallCount(66) + server_.CallCount(88);
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Status status;
    int result = 0;
    switch (c.call) {
      case 0:
        result = ZQSetVUI(&control_, c.schema, 5, nullptr, c.locale, nullptr, nullptr, nullptr, nullptr, nullptr,
                          &status);
        break;
      case 1:
        result = ZQCreateVUI(&control_, c.schema, c.place ? &id : nullptr, "V", c.locale, 0, nullptr, nullptr,
                             nullptr, nullptr, &status);
        break;
      case 2:
        result = ZQGetMultipleVUIs(&control_, c.schema, nullptr, 0, &exists, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
        break;
      default:
        result = ZQGetListVUI(&control_, c.schema, 0, c.place ? &ids : nullptr, &status);
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(status.First(), c.message);
    if (c.message == 233) {
      EXPECT_STREQ(status.items[0].messageText, "A required record or encoded text is missing");
    }
  }
  EXPECT_EQ(server_.CallCount(63) + server_.CallCount(64) + server_.CallCount(66) + server_.CallCount(88), before);
  // Outputs given are emptied before anything is checked; the others stay
  // untouched.
  Status status;
  ZQAccessNameType changers[1] = {"x"};
  ZQAccessNameList lastChanged{1, changers};
  EXPECT_EQ(ZQGetMultipleVUIs(&control_, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, &lastChanged, nullptr, &status),
            ZQRETURN_ERROR);
  EXPECT_EQ(lastChanged.numItems, 0u);
  EXPECT_EQ(lastChanged.items, nullptr);
  // A locale of 15 bytes is taken.
  EXPECT_EQ(ZQSetVUI(&control_, "Views", 5, nullptr, "abcdefghijklmno", nullptr, nullptr, nullptr, nullptr, nullptr,
                     &status),
            ZQRETURN_OK);
}

}  // namespace vuitest
