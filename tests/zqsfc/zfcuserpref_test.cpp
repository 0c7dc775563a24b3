// The table of the user's preferences: its size and shape, the defaults
// the clients rely on, and how the definitions read the default texts.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "zfcpref.h"

namespace zfcuserpreftest {

const PreferenceDefEntry* Row(const char* pszName)
{
  for (int i = 0; i < kUserPreferenceDefCount; ++i)
    if (strcmp(g_userPreferenceDefs[i].name, pszName) == 0)
      return &g_userPreferenceDefs[i];
  return nullptr;
}

TEST(UserPreferenceTable, NamesAndFieldsOnceEachTypesCounted)
{
  std::set<std::string> names;
  std::set<uint32_t> ids;
  int nByType[8] = {};
  for (int i = 0; i < kUserPreferenceDefCount; ++i) {
    const PreferenceDefEntry& row = g_userPreferenceDefs[i];
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(names.insert(row.name).second);
    EXPECT_TRUE(ids.insert(row.fieldId).second);
    ASSERT_TRUE(row.dataType == 2 || row.dataType == 4 || row.dataType == 6);
    ++nByType[row.dataType];
    EXPECT_NE(row.sectionName, nullptr);
  }
  EXPECT_EQ(nByType[6], 70);
  EXPECT_EQ(nByType[2], 24);
  EXPECT_EQ(nByType[4], 86);
}

TEST(UserPreferenceTable, RowsTheClientsRelyOn)
{
  static const struct {
    const char* name;
    uint32_t fieldId;
    int32_t dataType;
    const char* defaultText;
    const char* section;
  } kCases[] = {
      {"MaxInQuery", 20104, 2, "1000", "Query"},
      {"SchemasToRemember", 23206, 2, "5", "Desktop"},
      {"ShowToolBar", 23453, 6, "1", "Desktop"},
      {"ZQPath", 23205, 4, "", "User"},
      {"ListOfServers", 20100, 4, "", ""},
      {"Position", 23635, 6, "-1", "Menu"},
      {"ListMenuWidth", 23639, 2, "-1", "Menu"},
      {"Listen Port", 23803, 2, "-1", "Alert"},
      {"PaneLayout", 23207, 6, "3", "Desktop"},
      {"ListPosition", 23638, 6, "2", "Menu"},
      {"OLE Timeout", 23820, 2, "", "Desktop"},
      {"WIN-POSTIONS", 23626, 4, "", "WIN-POSTIONS"},
      {"WIN-POSITION", 23627, 4, "", "WIN-POSITION"},
      {"WinCount", 23629, 2, "0", "WIN-POSITION"},
      {"Macro Download", 23650, 6, "1", "Central File"},
      {"Search Download", 23656, 6, "0", "Central File"},
      {"Data File Upload", 23659, 6, "0", "Central File"},
      {"Customize Field Upload", 23661, 6, "1", "Central File"},
      {"DeleteSearch", 20111, 6, "1", "Confirm"},
      {"AfterEachSend", 20109, 6, "0", "Confirm"},
      {"ActiveLinkFile", 20116, 4, "workflow.log", "Debug"},
      {"&All", 23252, 4, "150;75;70", "TSI"},
      {"Fi&nd", 23256, 4, "150;75;75", "TSI"},
      {"Display Window", 23212, 4,
       "192 192 192,0 0 0,255 255 255,0 0 0,0 0 0, 128 128 128,192 192 192,0 0 0,0 128 128",
       "BackgroundColor"},
      {"Customize View Window", 23215, 4,
       "192 220 192,0 0 0,255 255 255,0 0 0,0 0 0,128 128 128,192 192 192,0 0 0,128 0 8",
       "BackgroundColor"},
      {"Dialog Window", 23218, 4, "", "BackgroundColor"},
      {"ZQ System Reserved", 28000, 4, "", "ZQ System Reserved"},
      {"AccessibleMode", 24007, 6, "0", "Accessibility"},
      {"ReportServer", 24002, 4, "", "Report"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const PreferenceDefEntry* pRow = Row(c.name);
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->fieldId, c.fieldId);
    EXPECT_EQ(pRow->dataType, c.dataType);
    EXPECT_STREQ(pRow->defaultText ? pRow->defaultText : "", c.defaultText);
    EXPECT_STREQ(pRow->sectionName, c.section);
  }
}

TEST(UserPreferenceTable, DefinitionsReadTheirDefaultsByDataType)
{
  CZQPreferenceDefList defs(g_userPreferenceDefs, kUserPreferenceDefCount);
  ASSERT_EQ(defs.GetCount(), kUserPreferenceDefCount);
  static const struct {
    const char* name;
    const char* display;  // "" also for a null value
    uint32_t dataType;
  } kCases[] = {
      {"MaxInQuery", "1000", ZQDATA_TYPE_INTEGER},
      {"Position", "4294967295", ZQDATA_TYPE_ENUM},
      {"ListMenuWidth", "-1", ZQDATA_TYPE_INTEGER},
      {"Listen Port", "-1", ZQDATA_TYPE_INTEGER},
      {"TextWidth", "0", ZQDATA_TYPE_INTEGER},
      {"ZQPath", "", ZQDATA_TYPE_NULL},
      {"ShowToolBar", "1", ZQDATA_TYPE_ENUM},
      {"DefLinesPerPage", "66", ZQDATA_TYPE_CHAR},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CZQValueStruct def = defs.GetDefaultByName(c.name, true);
    EXPECT_EQ(def.GetDataType(), c.dataType);
    CGNString text;
    def.FormatForDisplay(text);
    EXPECT_STREQ(text, c.display);
  }
  // Names match exactly: letter case counts, and the two window rows stay apart.
  EXPECT_EQ(defs.FindId("savewindowsonexit", true), 0u);
  EXPECT_EQ(defs.FindId("SaveWindowsOnExit", true), 23202u);
  EXPECT_EQ(defs.FindId("WIN-POSTIONS", true), 23626u);
  EXPECT_EQ(defs.FindId("WIN-POSITION", true), 23627u);
  EXPECT_EQ(defs.GetDefault(4711).GetDataType(), uint32_t(ZQDATA_TYPE_NULL));
}

}  // namespace zfcuserpreftest
