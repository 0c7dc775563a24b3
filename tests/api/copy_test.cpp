// The deep copies: a copy equals its source and owns all of its memory, so
// that copy and source are released independently; a copy that runs out of
// memory at any allocation leaves an empty destination and leaks nothing.
#include <malloc.h>

#include <vector>

#include "recequal.h"
#include "recsamples.h"
#include "zqcopy.h"

namespace copytest {

// The comparisons' word helper, not the server tests' Words of a batch.
using receq::Words;

class CopyTest : public HeapTest {
 protected:
  // Builds a source, copies it, compares, releases both. Then, in the
  // counting build, fails each allocation of the copy in turn.
  template <class T, class Build, class CopyFn, class Release, class SameFn>
  void RoundTrip(Build build, CopyFn copy, Release release, SameFn same) {
    T src = build();
    T dst;
    memset(&dst, 0xA5, sizeof dst);  // overwritten, never read
    ASSERT_EQ(copy(&dst, &src), ZQCOPY_OK);
    receq::Diff diff;
    EXPECT_TRUE(same(diff, src, dst)) << diff.where;
    release(&src);
    release(&dst);
    if (!kCounting) return;
    for (long k = 0;; ++k) {
      SCOPED_TRACE(testing::Message() << "allocation " << k << " fails");
      T source = build();
      long live = Live();
      memset(&dst, 0xA5, sizeof dst);
      FailAllocationAfter(k);
      int32_t rc = copy(&dst, &source);
      FailAllocationAfter(-1);
      if (rc == ZQCOPY_OK) {
        release(&dst);
        release(&source);
        break;
      }
      EXPECT_EQ(rc, ZQCOPY_NO_MEMORY);
      EXPECT_EQ(Live(), live) << "a failed copy keeps memory";
      std::vector<unsigned char> zero(sizeof dst);
      EXPECT_EQ(memcmp(&dst, zero.data(), sizeof dst), 0) << "a failed copy leaves something behind";
      release(&source);
      ASSERT_LT(k, 2000);
    }
  }
};

auto kSame = [](receq::Diff &d, const auto &a, const auto &b) { return receq::Same(d, a, b); };

TEST_F(CopyTest, ValuesOfEveryType) {
  for (uint32_t type : kValueTypes) {
    SCOPED_TRACE(type);
    RoundTrip<ZQValueStruct>([type] { return SampleValue(type); }, CopyZQValue,
                             [](ZQValueStruct *v) { FreeZQValueStruct(v, 0); }, kSame);
  }
  RoundTrip<ZQFieldValueList>(SampleFieldValues, CopyZQFieldValueList,
                              [](ZQFieldValueList *v) { FreeZQFieldValueList(v, 0); }, kSame);
  RoundTrip<ZQValueList>(
      [] {
        ZQValueList l{3, NewArray<ZQValueStruct>(3)};
        l.items[0] = SampleValue(ZQDATA_TYPE_ATTACH);
        l.items[1] = SampleValue(ZQDATA_TYPE_BYTES);
        l.items[2] = SampleValue(ZQDATA_TYPE_COORDS);
        return l;
      },
      CopyZQValueList, [](ZQValueList *v) { FreeZQValueList(v, 0); }, kSame);
}

TEST_F(CopyTest, QualificationsAndAssignments) {
  RoundTrip<ZQQualifierStruct>(
      [] {
        ZQQualifierStruct q{};
        Inline(&q, SampleQualifier());
        return q;
      },
      CopyZQQualifierStruct, [](ZQQualifierStruct *q) { FreeZQQualifierStruct(q, 0); }, kSame);
  for (uint32_t type : kAssignTypes) {
    SCOPED_TRACE(type);
    RoundTrip<ZQAssignStruct>([type] { return SampleAssign(type); }, CopyZQAssignStruct,
                              [](ZQAssignStruct *a) { FreeZQAssignStruct(a, 0); }, kSame);
  }
  RoundTrip<ZQFieldAssignList>(SampleFieldAssigns, CopyZQFieldAssignList,
                               [](ZQFieldAssignList *l) { FreeZQFieldAssignList(l, 0); }, kSame);
  RoundTrip<ZQPushFieldsList>(SamplePushFields, CopyZQPushFieldsList,
                              [](ZQPushFieldsList *l) { FreeZQPushFieldsList(l, 0); }, kSame);
}

TEST_F(CopyTest, MenusOfEveryTypeWithTheirWholeTree) {
  for (uint32_t type = 0; type <= 6; ++type) {
    SCOPED_TRACE(type);
    RoundTrip<ZQCharMenuStruct>([type] { return SampleMenu(type, 3); }, CopyZQCharMenuStruct,
                                [](ZQCharMenuStruct *m) { FreeZQCharMenuStruct(m, 0); }, kSame);
  }
}

TEST_F(CopyTest, FieldLimitsAndDefinitions) {
  for (const auto &c : kLimitCases) {
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.style);
    RoundTrip<ZQFieldLimitStruct>([c] { return SampleLimit(c.type, c.style); }, CopyZQFieldLimitStruct,
                                  [](ZQFieldLimitStruct *f) { FreeZQFieldLimitStruct(f, 0); }, kSame);
  }
  RoundTrip<ZQFieldInfoList>(
      [] {
        ZQFieldInfoList l{2, NewArray<ZQFieldInfoStruct>(2)};
        l.items[0] = SampleFieldInfo();
        l.items[1] = SampleFieldInfo();
        return l;
      },
      CopyZQFieldInfoList, [](ZQFieldInfoList *l) { FreeZQFieldInfoList(l, 0); },
      [](receq::Diff &d, auto &a, auto &b) { return receq::Items(d, "fields", a, b, kSame); });
}

TEST_F(CopyTest, ActionLists) {
  RoundTrip<ZQActiveLinkActionList>(
      SampleActiveLinkActions, CopyZQActiveLinkActionList,
      [](ZQActiveLinkActionList *l) { FreeZQActiveLinkActionList(l, 0); },
      [](receq::Diff &d, auto &a, auto &b) { return receq::Items(d, "actions", a, b, kSame); });
  RoundTrip<ZQFilterActionList>(
      SampleFilterActions, CopyZQFilterActionList, [](ZQFilterActionList *l) { FreeZQFilterActionList(l, 0); },
      [](receq::Diff &d, auto &a, auto &b) { return receq::Items(d, "actions", a, b, kSame); });
}

// The smaller record kinds: copy, compare what matters, release, and the
// failing allocations in turn.
TEST_F(CopyTest, OtherRecordKinds) {
  using receq::Diff;
  RoundTrip<ZQStatusList>(
      [] {
        ZQStatusList l{2, NewArray<ZQStatusStruct>(2)};
        l.items[0] = {2, 302, Text("Entry does not exist"), Text("0001")};
        l.items[1] = {0, 8914, Text("server log"), nullptr};
        return l;
      },
      CopyZQStatusList, [](ZQStatusList *l) { FreeZQStatusList(l, 0); },
      [](Diff &d, auto &a, auto &b) {
        return receq::Items(d, "status", a, b, [](Diff &d, auto &x, auto &y) {
          return RQ_WORD(d, x, y, messageNum) && receq::Text(d, "text", x.messageText, y.messageText) &&
                 receq::Text(d, "appended", x.appendedText, y.appendedText);
        });
      });
  RoundTrip<ZQEntryListFieldValueList>(
      [] {
        ZQEntryListFieldValueList l{2, NewArray<ZQEntryListFieldValueStruct>(2)};
        for (uint32_t i = 0; i < 2; ++i) {
          l.items[i].entryId = {2, NewArray<ZQEntryIdType>(2)};
          SET_NAME(l.items[i].entryId.items[1], "000000000000009");
          l.items[i].entryValues = New<ZQFieldValueList>();
          *l.items[i].entryValues = SampleFieldValues();
        }
        return l;
      },
      CopyZQEntryListFieldValueList, [](ZQEntryListFieldValueList *l) { FreeZQEntryListFieldValueList(l, 0); },
      [](Diff &d, auto &a, auto &b) {
        return receq::Items(d, "entries", a, b, [](Diff &d, auto &x, auto &y) {
          return receq::Flat(d, "entry id", x.entryId, y.entryId) &&
                 receq::Node(d, "entry values", x.entryValues, y.entryValues, kSame);
        });
      });
  RoundTrip<ZQStructItemList>(
      [] {
        ZQStructItemList l{2, NewArray<ZQStructItemStruct>(2)};
        l.items[0].type = 1;
        SET_NAME(l.items[0].name, "Form");
        l.items[0].selectedElements = {2, NewArray<ZQNameType>(2)};
        SET_NAME(l.items[0].selectedElements.items[1], "View");
        l.items[1].type = 5;
        return l;
      },
      CopyZQStructItemList, [](ZQStructItemList *l) { FreeZQStructItemList(l, 0); },
      [](Diff &d, auto &a, auto &b) {
        return receq::Items(d, "items", a, b, [](Diff &d, auto &x, auto &y) {
          return RQ_WORD(d, x, y, type) && RQ_WORD(d, x, y, name) &&
                 receq::Flat(d, "selected", x.selectedElements, y.selectedElements);
        });
      });
  RoundTrip<ZQReferenceList>(
      [] {
        ZQReferenceList l{2, NewArray<ZQReferenceStruct>(2)};
        l.items[0].label = Text("label");
        l.items[0].description = Text("description");
        SET_NAME(l.items[0].u.name, "Form");
        l.items[1].label = Text("ext");
        l.items[1].dataType = ZQREF_DATA_EXTERNAL;
        l.items[1].u.extRef.permittedGroups = {2, NewArray<ZQInternalId>(2)};
        l.items[1].u.extRef.value = CharValue("http://x");
        return l;
      },
      CopyZQReferenceList, [](ZQReferenceList *l) { FreeZQReferenceList(l, 0); },
      [](Diff &d, auto &a, auto &b) {
        return receq::Items(d, "refs", a, b, [](Diff &d, auto &x, auto &y) {
          if (!receq::Text(d, "label", x.label, y.label) || !receq::Text(d, "desc", x.description, y.description))
            return false;
          if (x.dataType != ZQREF_DATA_EXTERNAL) return RQ_WORD(d, x, y, u.name);
          return receq::Flat(d, "groups", x.u.extRef.permittedGroups, y.u.extRef.permittedGroups) &&
                 receq::Same(d, x.u.extRef.value, y.u.extRef.value);
        });
      });
  RoundTrip<ZQArchiveInfoStruct>(
      [] {
        ZQArchiveInfoStruct a{};
        a.archiveType = ZQARCHIVE_FILE_XML;
        a.u.dirPath = Text("c:\\archive");
        Inline(&a.query, SampleQualifier());
        return a;
      },
      CopyZQArchiveInfoStruct, [](ZQArchiveInfoStruct *a) { FreeZQArchiveInfoStruct(a, 0); },
      [](Diff &d, auto &a, auto &b) {
        return receq::Text(d, "dir", a.u.dirPath, b.u.dirPath) && receq::Same(d, a.query, b.query);
      });
  RoundTrip<ZQCompoundSchema>(
      [] {
        ZQCompoundSchema s{};
        s.schemaType = ZQSCHEMA_JOIN;
        SET_NAME(s.u.join.memberA, "A");
        Inline(&s.u.join.joinQual, SampleQualifier());
        return s;
      },
      CopyZQCompoundSchema, [](ZQCompoundSchema *s) { FreeZQCompoundSchema(s, 0); },
      [](Diff &d, auto &a, auto &b) {
        return RQ_WORD(d, a, b, u.join.memberA) && receq::Same(d, a.u.join.joinQual, b.u.join.joinQual);
      });
  RoundTrip<ZQWorkflowConnectStruct>(
      [] {
        ZQWorkflowConnectStruct w{};
        w.type = ZQWORKFLOW_CONN_SCHEMA_LIST;
        w.u.schemaList = New<ZQNameList>();
        *w.u.schemaList = {1, NewArray<ZQNameType>(1)};
        SET_NAME(w.u.schemaList->items[0], "Form");
        return w;
      },
      CopyZQWorkflowConnectStruct, [](ZQWorkflowConnectStruct *w) { FreeZQWorkflowConnectStruct(w, 0); },
      [](Diff &d, auto &a, auto &b) {
        return receq::Node(d, "forms", a.u.schemaList, b.u.schemaList,
                           [](Diff &d, auto &x, auto &y) { return receq::Flat(d, "forms", x, y); });
      });
  RoundTrip<ZQVuiInfoList>(
      [] {
        ZQVuiInfoList l{1, NewArray<ZQVuiInfoStruct>(1)};
        l.items[0].vuiId = 536870912;
        l.items[0].dProperties = SampleProps();
        l.items[0].helpText = Text("help");
        return l;
      },
      CopyZQVuiInfoList, [](ZQVuiInfoList *l) { FreeZQVuiInfoList(l, 0); },
      [](Diff &d, auto &a, auto &b) {
        return receq::Items(d, "vuis", a, b, [](Diff &d, auto &x, auto &y) {
          return RQ_WORD(d, x, y, vuiId) && receq::Same(d, x.dProperties, y.dProperties) &&
                 receq::Text(d, "help", x.helpText, y.helpText) &&
                 receq::Text(d, "diary", x.changeDiary, y.changeDiary);
        });
      });
  RoundTrip<ZQSupportFileInfoList>(
      [] {
        ZQSupportFileInfoList l{2, NewArray<ZQSupportFileInfoStruct>(2)};
        l.items[0] = {1, 2, 3, NewArray<unsigned char>(4), 4};
        memcpy(l.items[0].bytes, "\x01\x02\x03\x04", 4);
        return l;
      },
      CopyZQSupportFileInfoList, [](ZQSupportFileInfoList *l) { FreeZQSupportFileInfoList(l, 0); },
      [](Diff &d, auto &a, auto &b) {
        return receq::Items(d, "files", a, b, [](Diff &d, auto &x, auto &y) {
          return RQ_WORD(d, x, y, fileId) && RQ_WORD(d, x, y, numBytes) &&
                 (x.numBytes == 0 || (receq::Owned(d, "bytes", x.bytes, y.bytes) &&
                                      receq::Words(d, "bytes", x.bytes, y.bytes, x.numBytes)));
        });
      });
  RoundTrip<ZQTextStringList>(
      [] {
        ZQTextStringList l{3, NewArray<char *>(3)};
        l.items[0] = Text("one");
        l.items[2] = Text("three");
        return l;
      },
      CopyZQTextStringList, [](ZQTextStringList *l) { FreeZQTextStringList(l, 0); },
      [](Diff &d, auto &a, auto &b) {
        return receq::Items(d, "texts", a, b, [](Diff &d, auto &x, auto &y) { return receq::Text(d, "text", x, y); });
      });
  RoundTrip<ZQDisplayInstanceList>(
      [] {
        ZQDisplayInstanceList l{};
        l.commonProps = SampleProps();
        l.numItems = 1;
        l.items = NewArray<ZQDisplayInstanceStruct>(1);
        l.items[0] = {5, SampleProps()};
        return l;
      },
      CopyZQDisplayInstanceList, [](ZQDisplayInstanceList *l) { FreeZQDisplayInstanceList(l, 0); },
      [](Diff &d, auto &a, auto &b) {
        return receq::Same(d, a.commonProps, b.commonProps) &&
               receq::Items(d, "vuis", a, b, [](Diff &d, auto &x, auto &y) {
                 return RQ_WORD(d, x, y, vui) && receq::Same(d, x.props, y.props);
               });
      });
}

TEST_F(CopyTest, GrowableListsGetRoundedRoom) {
  static const struct {
    uint32_t count;
    size_t names, ids, items;
  } kCases[] = {{1, 10, 100, 10}, {3, 10, 100, 10}, {9, 10, 100, 10}, {10, 20, 100, 20}, {100, 110, 200, 110}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.count);
    ZQNameList names{c.count, NewArray<ZQNameType>(c.count)}, namesCopy;
    ASSERT_EQ(CopyZQNameList(&namesCopy, &names), ZQCOPY_OK);
    EXPECT_EQ(_msize(namesCopy.items), c.names * sizeof(ZQNameType));
    EXPECT_EQ(namesCopy.numItems, c.count);

    ZQInternalIdList ids{c.count, NewArray<ZQInternalId>(c.count)}, idsRounded, idsExact;
    ASSERT_EQ(CopyZQInternalIdListRounded(&idsRounded, &ids), ZQCOPY_OK);
    EXPECT_EQ(_msize(idsRounded.items), c.ids * sizeof(ZQInternalId));
    ASSERT_EQ(CopyZQInternalIdList(&idsExact, &ids), ZQCOPY_OK);
    EXPECT_EQ(_msize(idsExact.items), c.count * sizeof(ZQInternalId));

    ZQStructItemList items{c.count, NewArray<ZQStructItemStruct>(c.count)}, itemsCopy;
    ASSERT_EQ(CopyZQStructItemList(&itemsCopy, &items), ZQCOPY_OK);
    EXPECT_EQ(_msize(itemsCopy.items), c.items * sizeof(ZQStructItemStruct));

    for (ZQNameList *l : {&names, &namesCopy}) FreeZQNameList(l, 0);
    for (ZQInternalIdList *l : {&ids, &idsRounded, &idsExact}) FreeZQInternalIdList(l, 0);
    for (ZQStructItemList *l : {&items, &itemsCopy}) FreeZQStructItemList(l, 0);
  }
}

// A server log note keeps its text in whole 8 KB blocks; other texts are
// copied to their length.
TEST_F(CopyTest, ServerLogNoteGetsBlockRoundedText) {
  static const struct {
    uint32_t type;
    int32_t number;
    size_t length, room;
  } kCases[] = {{0, 8914, 10000, 16384}, {0, 8914, 8191, 8192}, {0, 8914, 8192, 16384},
                {0, 8914, 0, 8192},      {1, 8914, 10000, 10001}, {0, 8913, 10000, 10001}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.number << "/" << c.length);
    std::string text(c.length, 'x');
    ZQStatusStruct src{c.type, c.number, Text(text.c_str()), nullptr}, dst;
    ASSERT_EQ(CopyZQStatusStruct(&dst, &src), ZQCOPY_OK);
    EXPECT_EQ(_msize(dst.messageText), c.room);
    EXPECT_EQ(std::string(dst.messageText), text);
    EXPECT_EQ(dst.appendedText, nullptr);
    ZQFree(src.messageText);
    ZQFree(dst.messageText);
  }
}

TEST_F(CopyTest, BadMenusAreRefusedAndLeaveAnEmptyDestination) {
  ZQCharMenuStruct bad{};
  bad.menuType = 7;
  ZQCharMenuStruct dst;
  memset(&dst, 0xA5, sizeof dst);
  EXPECT_EQ(CopyZQCharMenuStruct(&dst, &bad), ZQCOPY_BAD_MENU);
  EXPECT_EQ(dst.menuType, 0u);

  ZQCharMenuItemStruct item{};
  item.menuType = 3;
  ZQCharMenuItemStruct itemCopy;
  EXPECT_EQ(CopyZQCharMenuItemStruct(&itemCopy, &item), ZQCOPY_BAD_MENU_ITEM);
  EXPECT_EQ(itemCopy.menuType, 0u);

  // A bad item deep in a tree fails the whole copy and nothing stays behind.
  ZQCharMenuStruct tree = SampleMenu(ZQCHAR_MENU_LIST, 3);
  ZQCharMenuStruct *leaf = &tree;
  while (leaf->u.menuList.items[1].menuType == ZQMENU_TYPE_MENU) leaf = leaf->u.menuList.items[1].u.childMenu;
  ZQFree(leaf->u.menuList.items[1].u.menuValue);
  leaf->u.menuList.items[1].menuType = 3;
  long live = Live();
  EXPECT_EQ(CopyZQCharMenuStruct(&dst, &tree), ZQCOPY_BAD_MENU_ITEM);
  EXPECT_EQ(dst.menuType, 0u);
  EXPECT_EQ(Live(), live);
  leaf->u.menuList.items[1].menuType = 0;
  FreeZQCharMenuStruct(&tree, 0);
}

TEST_F(CopyTest, AttachmentLocationsOtherThanFileOrBufferAreCleared) {
  ZQValueStruct v = SampleValue(ZQDATA_TYPE_ATTACH);
  FreeZQLocStruct(&v.u.attachVal->loc, 0);
  v.u.attachVal->loc.locType = 3;
  v.u.attachVal->loc.u.buf = {7, reinterpret_cast<unsigned char *>(uintptr_t{0xDEAD0000})};
  ZQValueStruct copy;
  ASSERT_EQ(CopyZQValue(&copy, &v), ZQCOPY_OK);
  EXPECT_EQ(copy.u.attachVal->loc.locType, 0u);
  EXPECT_EQ(copy.u.attachVal->loc.u.buf.bufSize, 0u);
  EXPECT_EQ(copy.u.attachVal->loc.u.buf.buffer, nullptr);
  EXPECT_STREQ(copy.u.attachVal->name, "report.txt");
  v.u.attachVal->loc.locType = 0;
  FreeZQValueStruct(&v, 0);
  FreeZQValueStruct(&copy, 0);
}

TEST_F(CopyTest, NullSourceCopiesNothing) {
  ZQFieldValueList dst{7, reinterpret_cast<ZQFieldValueStruct *>(uintptr_t{0xDEAD0000})};
  EXPECT_EQ(CopyZQFieldValueList(&dst, nullptr), ZQCOPY_OK);
  EXPECT_EQ(dst.numItems, 7u);
  ZQQualifierStruct q{};
  EXPECT_EQ(CopyZQQualifierStruct(&q, nullptr), ZQCOPY_OK);
  EXPECT_EQ(q.operation, 0u);
}

// Only a LIST notify owns its field ids; the pair copy is the permission
// copy under another ordinal.
TEST_F(CopyTest, NotifyFieldListAndPairList) {
  ZQFilterActionNotify n{};
  n.fieldIdListType = ZQNOTIFY_FIELDS_ALL;
  n.fieldIdList = {2, reinterpret_cast<ZQInternalId *>(uintptr_t{0xDEAD0000})};
  ZQFilterActionNotify copy;
  ASSERT_EQ(CopyZQFilterActionNotify(&copy, &n), ZQCOPY_OK);
  EXPECT_EQ(copy.fieldIdList.numItems, 0u);
  EXPECT_EQ(copy.notifyAdvanced, nullptr);

  ZQPermissionList perms{2, NewArray<ZQPermissionStruct>(2)}, pairs;
  perms.items[1] = {7, 2};
  ASSERT_EQ(CopyZQPairList(&pairs, &perms), ZQCOPY_OK);
  EXPECT_EQ(pairs.items[1].groupId, 7u);
  EXPECT_EQ(pairs.items[1].permissions, 2u);
  FreeZQPermissionList(&perms, 0);
  FreeZQPermissionList(&pairs, 0);
}

}  // namespace copytest
