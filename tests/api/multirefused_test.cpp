// The multiple gets refused by the server: each answers its lists empty
// before the error, so the caller reads the server's own message number
// (not a decoding failure) and gets no items, at every protocol that has
// the call.
#include "stateapi.h"

#include <functional>

namespace {

using MultipleGet = std::function<int(ZQControlStruct *, ZQStatusList *)>;

// Each call asks for the names (or ids) it lists, and what the call's checks
// want, and frees what it got.
const struct {
  const char *what;
  unsigned proc;
  unsigned oldest;  // protocol
  MultipleGet call;
} kCalls[] = {
    {"fields", 79, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       ZQInternalIdList ids{};
       ZQBooleanList exist{};
       int rc = ZQGetMultipleFields(c, "Alpha", nullptr, &exist, &ids, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s);
       EXPECT_EQ(ids.numItems, 0u);
       EXPECT_EQ(exist.numItems, 0u);
       FreeZQInternalIdList(&ids, FALSE);
       FreeZQBooleanList(&exist, FALSE);
       return rc;
     }},
    {"active links", 82, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       ZQNameList names{};
       int rc = ZQGetMultipleActiveLinks(c, 0, nullptr, nullptr, &names, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, s);
       EXPECT_EQ(names.numItems, 0u);
       FreeZQNameList(&names, FALSE);
       return rc;
     }},
    {"filters", 83, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       ZQNameList names{};
       int rc = ZQGetMultipleFilters(c, 0, nullptr, nullptr, &names, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s);
       EXPECT_EQ(names.numItems, 0u);
       FreeZQNameList(&names, FALSE);
       return rc;
     }},
    {"escalations", 84, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       ZQNameList names{};
       int rc = ZQGetMultipleEscalations(c, 0, nullptr, nullptr, &names, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s);
       EXPECT_EQ(names.numItems, 0u);
       FreeZQNameList(&names, FALSE);
       return rc;
     }},
    {"containers", 85, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       ZQNameList names{};
       int32_t type = 1;
       ZQContainerTypeList types{1, &type};
       ZQReferenceTypeList refTypes{};
       int rc = ZQGetMultipleContainers(c, 0, nullptr, &types, 0, nullptr, &refTypes, nullptr, &names, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, s);
       EXPECT_EQ(names.numItems, 0u);
       FreeZQNameList(&names, FALSE);
       return rc;
     }},
    {"forms", 86, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       ZQNameList names{};
       int rc = ZQGetMultipleSchemas(c, 0, nullptr, nullptr, nullptr, nullptr, &names, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, s);
       EXPECT_EQ(names.numItems, 0u);
       FreeZQNameList(&names, FALSE);
       return rc;
     }},
    {"character menus", 87, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       ZQNameList names{};
       int rc = ZQGetMultipleCharMenus(c, 0, nullptr, nullptr, &names, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, s);
       EXPECT_EQ(names.numItems, 0u);
       FreeZQNameList(&names, FALSE);
       return rc;
     }},
    {"views", 88, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       ZQInternalIdList ids{};
       int rc = ZQGetMultipleVUIs(c, "Alpha", nullptr, 0, nullptr, &ids, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, s);
       EXPECT_EQ(ids.numItems, 0u);
       FreeZQInternalIdList(&ids, FALSE);
       return rc;
     }},
    {"field candidates", 107, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       ZQCompoundSchema form{};
       form.schemaType = ZQSCHEMA_VIEW;
       strcpy(form.u.view.tableName, "T");
       ZQFieldMappingList mappings{};
       ZQFieldLimitList limits{};
       ZQUnsignedIntList types{};
       int rc = ZQGetMultipleExtFieldCandidates(c, &form, &mappings, &limits, &types, s);
       EXPECT_EQ(types.numItems, 0u);
       FreeZQFieldMappingList(&mappings, FALSE);
       FreeZQFieldLimitList(&limits, FALSE);
       FreeZQUnsignedIntList(&types, FALSE);
       return rc;
     }},
    {"entry points", 125, 10,
     [](ZQControlStruct *c, ZQStatusList *s) {
       ZQNameList names{}, apps{};
       int32_t vuiType = 1;
       ZQUnsignedIntList types{};
       int rc = ZQGetMultipleEntryPoints(c, 0, &apps, nullptr, "", &vuiType, 0, &names, &types, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s);
       EXPECT_EQ(names.numItems, 0u);
       FreeZQNameList(&names, FALSE);
       FreeZQUnsignedIntList(&types, FALSE);
       return rc;
     }},
};

class MultipleRefusedTest : public StateApiTest {};

TEST_F(MultipleRefusedTest, TheRefusalsNumberReachesTheCaller) {
  for (unsigned protocol : {9u, 11u}) {
    for (const auto &c : kCalls) {
      if (protocol < c.oldest) continue;
      SCOPED_TRACE(std::string(c.what) + " at protocol " + std::to_string(protocol));
      protocol_ = protocol;
      Start("form Alpha\nfield 1 char Request ID\nvui 536870912 Main\nfail " + std::to_string(c.proc) + " 8800\n");
      Status status;
      EXPECT_EQ(c.call(&control_, &status), ZQRETURN_ERROR);
      EXPECT_EQ(status.First(), 8800) << status.Text();
      EXPECT_EQ(server_.CallCount(c.proc), 1);
      TearDown();
      control_ = ZQControlStruct{};
      server_.Stop();
    }
  }
}

}  // namespace
