// The multiple gets refused by the server: each answers its lists empty
// before the error, so the caller reads the server's own message number
// (not a decoding failure) and gets no items, at every protocol that has
// the call.
#include "stateapi.h"

#include <functional>

namespace multirefusedtest {

using MultipleGet = std::function<int(ZQControlStruct *, ZQStatusList *)>;

// Runs a call into a fresh list, expects the list empty and frees it.
template <class List>
int IntoEmpty(void (*free)(List *, ZQBoolean), const std::function<int(List *)> &call) {
  List list{};
  int rc = call(&list);
  EXPECT_EQ(list.numItems, 0u);
  free(&list, FALSE);
  return rc;
}

// Each call asks for one list of what it gets (and what the call's checks
// want besides).
const struct {
  const char *what;
  unsigned proc;
  unsigned oldest;  // protocol
  MultipleGet call;
} kCalls[] = {
    {"fields", 79, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       return IntoEmpty<ZQBooleanList>(FreeZQBooleanList, [&](ZQBooleanList *exist) {
         return ZQGetMultipleFields(c, "Alpha", nullptr, exist, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s);
       });
     }},
    {"active links", 82, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       return IntoEmpty<ZQNameList>(FreeZQNameList, [&](ZQNameList *n) {
         return ZQGetMultipleActiveLinks(c, 0, nullptr, nullptr, n, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, s);
       });
     }},
    {"filters", 83, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       return IntoEmpty<ZQNameList>(FreeZQNameList, [&](ZQNameList *n) {
         return ZQGetMultipleFilters(c, 0, nullptr, nullptr, n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s);
       });
     }},
    {"escalations", 84, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       return IntoEmpty<ZQNameList>(FreeZQNameList, [&](ZQNameList *n) {
         return ZQGetMultipleEscalations(c, 0, nullptr, nullptr, n, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s);
       });
     }},
    {"containers", 85, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       int32_t type = 1;
       ZQContainerTypeList types{1, &type};
       ZQReferenceTypeList refTypes{};
       return IntoEmpty<ZQNameList>(FreeZQNameList, [&](ZQNameList *n) {
         return ZQGetMultipleContainers(c, 0, nullptr, &types, 0, nullptr, &refTypes, nullptr, n, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, s);
       });
     }},
    {"forms", 86, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       return IntoEmpty<ZQNameList>(FreeZQNameList, [&](ZQNameList *n) {
         return ZQGetMultipleSchemas(c, 0, nullptr, nullptr, nullptr, nullptr, n, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, s);
       });
     }},
    {"character menus", 87, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       return IntoEmpty<ZQNameList>(FreeZQNameList, [&](ZQNameList *n) {
         return ZQGetMultipleCharMenus(c, 0, nullptr, nullptr, n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, s);
       });
     }},
    {"views", 88, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       return IntoEmpty<ZQInternalIdList>(FreeZQInternalIdList, [&](ZQInternalIdList *ids) {
         return ZQGetMultipleVUIs(c, "Alpha", nullptr, 0, nullptr, ids, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, s);
       });
     }},
    {"field candidates", 107, 8,
     [](ZQControlStruct *c, ZQStatusList *s) {
       ZQCompoundSchema form{};
       form.schemaType = ZQSCHEMA_VIEW;
       strcpy(form.u.view.tableName, "T");
       ZQFieldMappingList mappings{};
       ZQFieldLimitList limits{};
       int rc = IntoEmpty<ZQUnsignedIntList>(FreeZQUnsignedIntList, [&](ZQUnsignedIntList *types) {
         return ZQGetMultipleExtFieldCandidates(c, &form, &mappings, &limits, types, s);
       });
       FreeZQFieldMappingList(&mappings, FALSE);
       FreeZQFieldLimitList(&limits, FALSE);
       return rc;
     }},
    {"entry points", 125, 10,
     [](ZQControlStruct *c, ZQStatusList *s) {
       ZQNameList apps{};
       int32_t vuiType = 1;
       ZQUnsignedIntList types{};
       int rc = IntoEmpty<ZQNameList>(FreeZQNameList, [&](ZQNameList *n) {
         return ZQGetMultipleEntryPoints(c, 0, &apps, nullptr, "", &vuiType, 0, n, &types, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s);
       });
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

}  // namespace multirefusedtest
