// Field definitions, group look-ups and character-menu names of a
// connection against the stateful test server, counting calls: the old
// server path without ids, a failed many-field read (not a success), the
// one-by-one path's status, digit texts as group ids, and the menu cache.
#include "zfcserverfixture.h"

#include <string>
#include <vector>

#include "zfcschma.h"

namespace zfcsrvlookuptest {

constexpr unsigned kProcGetField = 12, kProcListCharMenu = 20, kProcMultipleFields = 79;

const char kLookupForm[] =
    "form Lookup\nfield 1 char Request ID\nfield 8 char Short\nfield 7 selection Status\n"
    "group 3 1 1 Admins Administrators\ngroup 20 1 1 Staff\ngroup 9 1 1 12abc\n"
    "menu Zeta\nitem a=a\nmenu Alpha\nitem b=b\n";

std::vector<ZQInternalId> FieldIds(CZQBaseFieldList& fields)
{
  std::vector<ZQInternalId> v;
  for (int i = 0; i < fields.GetCount(); ++i)
    v.push_back(fields.GetItem(i)->GetFieldId());
  return v;
}

CZQInternalIdList IdList(std::initializer_list<ZQInternalId> ids)
{
  CZQInternalIdList list;
  for (ZQInternalId id : ids) {
    CZQInternalId item(id);
    list.Add(&item);
  }
  return list;
}

class LookupTest : public ConnectedServerTest {};

TEST_F(LookupTest, OldServersNeedIdsAndReadFieldByField)
{
  Start(std::string(kLookupForm) + "info 4 char 4.0\n");
  CZQBaseFieldList fields;
  CZQStatusList status;
  EXPECT_FALSE(pServer_->GetMultipleFields(CZQNameType("Lookup"), nullptr, 1, fields, status));
  EXPECT_EQ(server_.CallCount(kProcGetField) + server_.CallCount(kProcMultipleFields), 0);

  CZQInternalIdList ids = IdList({8, 7});
  ASSERT_TRUE(pServer_->GetMultipleFields(CZQNameType("Lookup"), &ids, 1, fields, status));
  EXPECT_EQ(FieldIds(fields), (std::vector<ZQInternalId>{8, 7}));
  EXPECT_STREQ(fields.GetItem(0)->GetName(), "Short");
  EXPECT_EQ(server_.CallCount(kProcGetField), 2);

  // A field the form lacks is an error: the read fails with its status.
  CZQInternalIdList missing = IdList({8, 999});
  EXPECT_FALSE(pServer_->GetMultipleFields(CZQNameType("Lookup"), &missing, 1, fields, status));
  EXPECT_EQ(fields.GetCount(), 0);
  EXPECT_GT(status.GetCount(), 0);
}

TEST_F(LookupTest, ManyFieldsInOneCall)
{
  Start(std::string(kLookupForm) + "info 4 char 5.1\n");
  CZQBaseFieldList fields;
  CZQStatusList status;
  CZQInternalIdList ids = IdList({7, 1});
  ASSERT_TRUE(pServer_->GetMultipleFields(CZQNameType("Lookup"), &ids, 1, fields, status));
  EXPECT_EQ(FieldIds(fields), (std::vector<ZQInternalId>{7, 1}));
  EXPECT_EQ(server_.CallCount(kProcMultipleFields), 1);
  EXPECT_EQ(server_.CallCount(kProcGetField), 0);
  ASSERT_TRUE(pServer_->GetMultipleFields(CZQNameType("Lookup"), nullptr, 0, fields, status));
  EXPECT_EQ(fields.GetCount(), 3);
}

TEST_F(LookupTest, AFailedManyFieldReadIsNoSuccess)
{
  // The fixture's refusal reaches the client as an error of the reply.
  Start(std::string(kLookupForm) + "info 4 char 5.1\nfail 79 9350\n");
  CZQBaseFieldList fields;
  CZQStatusList status;
  EXPECT_FALSE(pServer_->GetMultipleFields(CZQNameType("Lookup"), nullptr, 1, fields, status));
  ASSERT_GT(status.GetCount(), 0);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 9350);
  EXPECT_EQ(fields.GetCount(), 0);
}

TEST_F(LookupTest, GroupsByNameIdAndDigits)
{
  Start(kLookupForm);
  static const struct {
    const char* text;
    bool found;
    ZQInternalId findId;
    ZQInternalId getId;
    bool isName;
  } kCases[] = {
      {"Admins", true, 3, 3, true},
      {"Administrators", true, 3, 0, false},  // a second name: found, not a first name
      {"12abc", true, 9, 9, true},            // a group of that name wins over digits
      {"20xyz", false, 0, 20, true},          // digits of a known id
      {"7", true, 7, 7, false},               // one digit reads as an id
      {"17", false, 0, 17, false},
      {"", false, 0, 0, false},
      {nullptr, false, 0, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    ZQInternalId id = 99;
    EXPECT_EQ(pServer_->FindGroupId(c.text, id, false), c.found);
    EXPECT_EQ(id, c.findId);
    EXPECT_EQ(pServer_->GetGroupId(c.text), c.getId);
    EXPECT_EQ(pServer_->IsGroupName(c.text), c.isName);
  }
  CGNString name;
  pServer_->GetGroupName(20, name);
  EXPECT_STREQ(name, "Staff");
  pServer_->GetGroupName(404, name);
  EXPECT_STREQ(name, "404");
  EXPECT_TRUE(pServer_->IsGroupId(9));
  EXPECT_FALSE(pServer_->IsGroupId(404));
}

TEST_F(LookupTest, CharMenuNamesAreCached)
{
  Start(kLookupForm);
  CZQNameList names, again;
  ASSERT_TRUE(pServer_->GetListCharMenu(names, nullptr, nullptr, 0, false));
  ASSERT_EQ(names.GetCount(), 2);
  EXPECT_STREQ(names.GetItem(0)->GetName(), "Alpha");
  ASSERT_TRUE(pServer_->GetListCharMenu(again, nullptr, nullptr, 0, false));
  EXPECT_EQ(again.GetCount(), 2);
  EXPECT_EQ(server_.CallCount(kProcListCharMenu), 1);
  ASSERT_TRUE(pServer_->GetListCharMenu(again, nullptr, nullptr, 0, true));
  EXPECT_EQ(server_.CallCount(kProcListCharMenu), 2);
}

}  // namespace zfcsrvlookuptest
