// Roles, currency ratio sets, entry points and extension candidates against
// the stateful test server: what each request carried (the server logs
// it), what came back, and the checks that end a call before anything is
// sent.
#include <vector>

#include "logfiles.h"
#include "stateapi.h"

namespace applookuptest {

std::string Fixture() {
  return "role App 1 0 Admin\nrole App 2 1 Clerk\nrole Other 3 0 Guest\n"
         "ratioset EURUSD1.25/USDEUR0.8\nratioset GBPUSD1.3\n"
         "entrypoint Open 1 App Open it\nentrypoint Close 2 App\nentrypoint Elsewhere 1 Other\n"
         "schemacandidate 3 Orders OrderId\nschemacandidate 5 Parts Vendor1\nschemacandidate 3 Lines LineId\n"
         "fieldcandidate Orders Amount 10\nfieldcandidate Orders Customer 4\nfieldcandidate Lines Qty 2\n";
}

class AppLookupTest : public StateApiTest {
 protected:
  void SetUp() override { Start(Fixture()); }
};

TEST_F(AppLookupTest, RolesOfAnApplication) {
  static const struct {
    const char *application, *user, *password;
    std::vector<std::string> roles;
    uint32_t lastId, lastType;
    const char *logged;
  } kCases[] = {
      {"App", "Joe", "secret", {"Admin", "Clerk"}, 2, 1, "app App user Joe password secret encrypted 1"},
      {nullptr, nullptr, nullptr, {"Admin", "Clerk", "Guest"}, 3, 0, "app - user - password - encrypted 0"},
      // Only the first 30 characters of a password travel.
      {"Other", "", "0123456789012345678901234567890123", {"Guest"}, 3, 0,
       "app Other user - password 012345678901234567890123456789 encrypted 1"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.logged);
    ZQRoleInfoList roles{};
    ASSERT_EQ(ZQGetListRole(&control_, c.application, c.user, c.password, &roles, &status_), 0) << status_.First();
    std::vector<std::string> names;
    for (uint32_t i = 0; i < roles.numItems; i++) names.push_back(roles.items[i].roleName);
    EXPECT_EQ(names, c.roles);
    ASSERT_EQ(roles.numItems, c.roles.size());
    EXPECT_EQ(roles.items[roles.numItems - 1].roleId, c.lastId);
    EXPECT_EQ(roles.items[roles.numItems - 1].roleType, c.lastType);
    FreeZQRoleInfoList(&roles, FALSE);
    EXPECT_EQ(server_.OutputLines("126 ").back(), c.logged);
  }
}

TEST_F(AppLookupTest, RoleChecksSendNothing) {
  std::string longName(255, 'a'), longUser(31, 'u');
  static ZQRoleInfoList out;
  const struct {
    const char *what, *application, *user;
    ZQRoleInfoList *roles;
    int message;
  } kCases[] = {
      {"no output", "App", nullptr, nullptr, ZQERR_NO_OUTPUT},
      {"user too long", "App", longUser.c_str(), &out, 103},
      {"application too long", longName.c_str(), nullptr, &out, 103},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Status status;
    EXPECT_EQ(ZQGetListRole(&control_, c.application, c.user, "pw", c.roles, &status), 2);
    EXPECT_EQ(status.First(), c.message);
    EXPECT_EQ(out.numItems, 0u);
  }
  EXPECT_TRUE(server_.OutputLines("126 ").empty());
}

TEST_F(AppLookupTest, RatioSetsOnePerTimeAndLookedUp) {
  ZQTimestamp when[] = {10, 20, 30};
  ZQTimestampList times{3, when};
  ZQTextStringList sets{};
  ASSERT_EQ(ZQGetMultipleCurrencyRatioSets(&control_, &times, &sets, &status_), 0) << status_.First();
  ASSERT_EQ(sets.numItems, 3u);
  EXPECT_STREQ(sets.items[0], "EURUSD1.25/USDEUR0.8");
  EXPECT_STREQ(sets.items[1], "GBPUSD1.3");
  EXPECT_STREQ(sets.items[2], "");
  EXPECT_EQ(server_.OutputLines("123 "), std::vector<std::string>{"times 3 10 20 30"});

  // The fetched set is what the look-up reads.
  ZQValueStruct ratio{};
  ASSERT_EQ(ZQGetCurrencyRatio(&control_, sets.items[0], "USD", "EUR", &ratio, &status_), 0);
  ASSERT_EQ(ratio.dataType, uint32_t(ZQDATA_TYPE_DECIMAL));
  EXPECT_STREQ(ratio.u.decimalVal, "0.8");
  FreeZQValueStruct(&ratio, FALSE);
  FreeZQTextStringList(&sets, FALSE);

  // Without times nothing is asked for; without an output the call is made
  // and nothing is kept.
  ASSERT_EQ(ZQGetMultipleCurrencyRatioSets(&control_, nullptr, &sets, &status_), 0);
  EXPECT_EQ(sets.numItems, 0u);
  ASSERT_EQ(ZQGetMultipleCurrencyRatioSets(&control_, &times, nullptr, &status_), 0);
  EXPECT_EQ(server_.OutputLines("123 ").size(), 3u);
  EXPECT_EQ(server_.OutputLines("123 ")[1], "times 0");
}

TEST_F(AppLookupTest, EntryPointsWithTheListsAskedFor) {
  ZQNameType app = "App";
  ZQNameList apps{1, &app};
  int32_t vuiType = 2;
  ZQNameList names{}, owners{};
  ZQUnsignedIntList types{};
  ZQTextStringList labels{}, helps{};
  ZQPermissionListList permissions{};
  ZQTimestampList times{};
  ASSERT_EQ(ZQGetMultipleEntryPoints(&control_, 40, &apps, nullptr, "Tag", &vuiType, 7, &names, &types, &labels,
                                     &owners, nullptr, &permissions, nullptr, nullptr, nullptr, &helps, &times,
                                     nullptr, &status_),
            0)
      << status_.First();
  ASSERT_EQ(names.numItems, 2u);
  EXPECT_STREQ(names.items[0], "Open");
  EXPECT_STREQ(names.items[1], "Close");
  ASSERT_EQ(types.numItems, 2u);
  EXPECT_EQ(types.items[1], 2u);
  ASSERT_EQ(labels.numItems, 2u);
  EXPECT_STREQ(labels.items[0], "Open it");
  ASSERT_EQ(owners.numItems, 2u);
  EXPECT_STREQ(owners.items[1], "App");
  EXPECT_EQ(permissions.numItems, 2u);
  ASSERT_EQ(helps.numItems, 2u);
  EXPECT_STREQ(helps.items[1], "Close help");
  ASSERT_EQ(times.numItems, 2u);
  EXPECT_EQ(times.items[0], 41);
  // labels 1, owner applications 2, permissions 8, help texts 128, times 256
  EXPECT_EQ(server_.OutputLines("125 "), std::vector<std::string>{"wanted 395 since 40 apps 1 types 0 tag Tag 2 7"});
  FreeZQNameList(&names, FALSE);
  FreeZQNameList(&owners, FALSE);
  FreeZQUnsignedIntList(&types, FALSE);
  FreeZQTextStringList(&labels, FALSE);
  FreeZQTextStringList(&helps, FALSE);
  FreeZQPermissionListList(&permissions, FALSE);
  FreeZQTimestampList(&times, FALSE);

  // Only the two required lists: a flag word of 0, every application.
  ASSERT_EQ(ZQGetMultipleEntryPoints(&control_, 0, nullptr, nullptr, nullptr, nullptr, 0, &names, &types, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     &status_),
            0);
  EXPECT_EQ(names.numItems, 3u);
  EXPECT_EQ(server_.OutputLines("125 ").back(), "wanted 0 since 0 apps 0 types 0 tag - 0 0");
  FreeZQNameList(&names, FALSE);
  FreeZQUnsignedIntList(&types, FALSE);
}

TEST_F(AppLookupTest, EntryPointChecksSendNothing) {
  ZQNameList names{}, broken{1, nullptr};
  ZQUnsignedIntList types{};
  ZQReferenceTypeList noTypes{2, nullptr};
  std::string longTag(255, 't');
  const struct {
    const char *what;
    ZQNameList *apps;
    ZQReferenceTypeList *referenceTypes;
    const char *tag;
    ZQNameList *names;
    ZQUnsignedIntList *types;
    int message;
    const char *appended;
  } kCases[] = {
      {"no names", nullptr, nullptr, nullptr, nullptr, &types, ZQERR_NO_OUTPUT, "entryPointNameList"},
      {"no types", nullptr, nullptr, nullptr, &names, nullptr, ZQERR_NO_OUTPUT, "entryPointTypeList"},
      {"application list without items", &broken, nullptr, nullptr, &names, &types, 165, nullptr},
      {"reference types without items", nullptr, &noTypes, nullptr, &names, &types, 165, nullptr},
      {"tag too long", nullptr, nullptr, longTag.c_str(), &names, &types, 103, nullptr},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Status status;
    EXPECT_EQ(ZQGetMultipleEntryPoints(&control_, 0, c.apps, c.referenceTypes, c.tag, nullptr, 0, c.names, c.types,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, &status),
              2);
    ASSERT_GT(status.numItems, 0u);
    EXPECT_EQ(status.items[0].messageNum, c.message);
    if (c.appended) {
      EXPECT_STREQ(status.items[0].appendedText, c.appended);
    }
  }
  EXPECT_TRUE(server_.OutputLines("125 ").empty());
}

TEST_F(AppLookupTest, TablesAndColumnsForViews) {
  ZQCompoundSchemaList schemas{};
  ASSERT_EQ(ZQGetListExtSchemaCandidates(&control_, ZQSCHEMA_VIEW, &schemas, &status_), 0) << status_.First();
  ASSERT_EQ(schemas.numItems, 2u);
  EXPECT_EQ(schemas.items[0].schemaType, uint32_t(ZQSCHEMA_VIEW));
  EXPECT_STREQ(schemas.items[0].u.view.tableName, "Orders");
  EXPECT_STREQ(schemas.items[0].u.view.keyField, "OrderId");
  ZQCompoundSchema orders = schemas.items[0];
  FreeZQCompoundSchemaList(&schemas, FALSE);
  ASSERT_EQ(ZQGetListExtSchemaCandidates(&control_, ZQSCHEMA_VENDOR, &schemas, &status_), 0);
  ASSERT_EQ(schemas.numItems, 1u);
  EXPECT_STREQ(schemas.items[0].u.vendor.vendorName, "Vendor1");
  EXPECT_STREQ(schemas.items[0].u.vendor.tableName, "Parts");
  FreeZQCompoundSchemaList(&schemas, FALSE);
  EXPECT_EQ(server_.OutputLines("106 "), (std::vector<std::string>{"3", "5"}));

  ZQFieldMappingList mappings{};
  ZQFieldLimitList limits{};
  ZQUnsignedIntList types{};
  ASSERT_EQ(ZQGetMultipleExtFieldCandidates(&control_, &orders, &mappings, &limits, &types, &status_), 0)
      << status_.First();
  ASSERT_EQ(mappings.numItems, 2u);
  EXPECT_EQ(mappings.items[0].fieldType, uint32_t(ZQFIELD_MAPPING_VIEW));
  EXPECT_STREQ(mappings.items[0].u.view.fieldName, "Amount");
  EXPECT_STREQ(mappings.items[1].u.view.fieldName, "Customer");
  EXPECT_EQ(limits.numItems, 2u);
  ASSERT_EQ(types.numItems, 2u);
  EXPECT_EQ(types.items[0], 10u);
  EXPECT_EQ(types.items[1], 4u);
  EXPECT_EQ(server_.OutputLines("107 "), std::vector<std::string>{"3 Orders"});
  FreeZQFieldMappingList(&mappings, FALSE);
  FreeZQFieldLimitList(&limits, FALSE);
  FreeZQUnsignedIntList(&types, FALSE);
}

TEST_F(AppLookupTest, CandidateChecksSendNothing) {
  ZQCompoundSchemaList schemas{};
  // A form type of 6 or more fails before the missing output is seen.
  static const struct {
    uint32_t type;
    bool output;
    int message;
  } kSchemaCases[] = {{6, false, 233}, {6, true, 233}, {3, false, ZQERR_NO_OUTPUT}};
  for (const auto &c : kSchemaCases) {
    SCOPED_TRACE(c.type);
    Status status;
    EXPECT_EQ(ZQGetListExtSchemaCandidates(&control_, c.type, c.output ? &schemas : nullptr, &status), 2);
    EXPECT_EQ(status.First(), c.message);
  }
  ZQCompoundSchema form{};
  form.schemaType = ZQSCHEMA_VIEW;
  ZQFieldMappingList mappings{};
  ZQFieldLimitList limits{};
  ZQUnsignedIntList types{};
  const struct {
    const char *what;
    const ZQCompoundSchema *form;
    ZQFieldMappingList *mappings;
    ZQFieldLimitList *limits;
    ZQUnsignedIntList *types;
    int message;
  } kFieldCases[] = {
      {"no form", nullptr, &mappings, &limits, &types, 233},
      {"no mappings", &form, nullptr, &limits, &types, ZQERR_NO_OUTPUT},
      {"no limits", &form, &mappings, nullptr, &types, ZQERR_NO_OUTPUT},
      {"no data types", &form, &mappings, &limits, nullptr, ZQERR_NO_OUTPUT},
  };
  for (const auto &c : kFieldCases) {
    SCOPED_TRACE(c.what);
    Status status;
    EXPECT_EQ(ZQGetMultipleExtFieldCandidates(&control_, c.form, c.mappings, c.limits, c.types, &status), 2);
    EXPECT_EQ(status.First(), c.message);
  }
  EXPECT_TRUE(server_.OutputLines("106 ").empty());
  EXPECT_TRUE(server_.OutputLines("107 ").empty());
}

// The calls write their commands and outputs to the recording's logs.
TEST_F(AppLookupTest, CallsAreRecorded) {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  const std::string base = std::string(dir) + "zqapplookup-" + std::to_string(GetCurrentProcessId()) + "-";
  const std::string cmd = base + "c.log", res = base + "r.log";
  ASSERT_EQ(ZQStartRecording(&control_, cmd.c_str(), res.c_str(), &status_), 0);
  ZQTimestamp when[] = {10, 20};
  ZQTimestampList times{2, when};
  ZQTextStringList sets{};
  ASSERT_EQ(ZQGetMultipleCurrencyRatioSets(&control_, &times, &sets, &status_), 0);
  FreeZQTextStringList(&sets, FALSE);
  ZQCompoundSchemaList schemas{};
  ASSERT_EQ(ZQGetListExtSchemaCandidates(&control_, ZQSCHEMA_VENDOR, &schemas, &status_), 0);
  FreeZQCompoundSchemaList(&schemas, FALSE);
  ASSERT_EQ(ZQStopRecording(&control_, &status_), 0);
  const std::string commands = ReadAll(cmd), results = ReadAll(res);
  EXPECT_NE(commands.find(Crlf("# ZQGetMultipleCurrencyRatioSets\n#\ngmcrs\n2\n10\n20\n")), std::string::npos)
      << commands;
  EXPECT_NE(commands.find(Crlf("# ZQGetListExtSchemaCandidates\n#\nglxsc\n5\n")), std::string::npos) << commands;
  EXPECT_NE(results.find(Crlf("Currency Ratio Sets : 2\n   Ratio Set: EURUSD1.25/USDEUR0.8\n   Ratio Set: GBPUSD1.3\n")),
            std::string::npos)
      << results;
  EXPECT_NE(results.find("Schema Candidates : 1"), std::string::npos) << results;
  DeleteFileA(cmd.c_str());
  DeleteFileA(res.c_str());
}

}  // namespace applookuptest
