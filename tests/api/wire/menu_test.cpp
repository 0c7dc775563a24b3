// Character menus, views and support files on the wire: the arms each
// protocol form has, the members a procedure record drops for older
// protocols, submenus nested deeper than the bound refused on decode, and
// every new reply refused when cut short, keeping nothing.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "wirebytes.h"
#include "wirerecord.h"
#include "zqxdrlocal.h"
#include "zqxdrmenu.h"
#include "zqxdrsupport.h"
#include "zqxdrvui.h"

namespace menutest {

using wiretest::CutEverywhere;
using wiretest::Decode;
using wiretest::EncodeWith;
using wiretest::Name;
using wiretest::WireState;

typedef bool_t (*MenuCoder)(XDR *, ZQCharMenuStruct *);
const MenuCoder kMenuForms[] = {xdr_ZQCharMenuStructV7, xdr_ZQCharMenuStructV8, xdr_ZQCharMenuStruct};

std::string Words(int n) {
  std::string s;
  for (int i = 0; i < n; i++) s += (i ? " " : "") + std::string("00000000");
  return s;
}

template <typename C>
std::string Control(bool_t (*code)(XDR *, C *)) {
  return EncodeWith(code, C{});
}

// Server-side and data-dictionary menus have no protocol-7 form; types
// above 6 none at all.
TEST(WireMenu, MenuKindsPerForm) {
  WireState state;
  static const struct {
    uint32_t type;
    bool ok[3];  // protocols 7, 8 and 10
  } kCases[] = {
      {ZQCHAR_MENU_NONE, {true, true, true}},  {ZQCHAR_MENU_LIST, {true, true, true}},
      {ZQCHAR_MENU_QUERY, {true, true, true}}, {ZQCHAR_MENU_FILE, {true, true, true}},
      {ZQCHAR_MENU_SQL, {true, true, true}},   {ZQCHAR_MENU_SS, {false, true, true}},
      {ZQCHAR_MENU_DATA_DICTIONARY, {false, true, true}}, {7, {false, false, false}},
  };
  for (const auto &c : kCases) {
    for (int f = 0; f < 3; f++) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << " form " << f);
      ZQCharMenuStruct m{};
      m.menuType = c.type;
      EXPECT_EQ(EncodeWith(kMenuForms[f], m) != "FAIL", c.ok[f]);
    }
  }
  ZQCharMenuStruct dd{};
  dd.menuType = ZQCHAR_MENU_DATA_DICTIONARY;
  dd.u.menuDD.structType = 3;
  EXPECT_EQ(EncodeWith(xdr_ZQCharMenuStructV8, dd), "FAIL");
}

// A protocol-7 reply may hold a menu of a later type: the 7 form reads it
// as its type alone, the later forms refuse what they have no arm for.
TEST(WireMenu, ALaterMenuTypeDecodesAsItsTypeAloneAt7Only) {
  WireState state;
  static const struct {
    const char *bytes;
    uint32_t type;
    bool ok[3];  // protocols 7, 8 and 10
  } kCases[] = {
      {"00000005", ZQCHAR_MENU_SS, {true, false, false}},
      {"00000006", ZQCHAR_MENU_DATA_DICTIONARY, {true, false, false}},
      {"00000009", 9, {true, false, false}},
  };
  for (const auto &c : kCases) {
    for (int f = 0; f < 3; f++) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << " form " << f);
      ZQCharMenuStruct back{};
      // The 8 and 10 forms read the server-side and dictionary arms, which
      // these bytes lack.
      bool ok = Decode(c.bytes, [&](XDR *x) { return kMenuForms[f](x, &back); });
      EXPECT_EQ(ok, c.ok[f]);
      if (!ok) continue;
      ZQCharMenuStruct alone{};
      alone.menuType = c.type;
      EXPECT_EQ(memcmp(&back, &alone, sizeof alone), 0);
      wiretest::Free(kMenuForms[f], &back);
    }
  }
}

// An item of type 0 is its label and type; 1 adds the value, 2 the
// submenu behind a presence word; 3 has no coding.
TEST(WireMenu, ItemKinds) {
  WireState state;
  ZQCharMenuItemStruct item{};
  strcpy(item.menuLabel, "Lab");
  EXPECT_EQ(EncodeWith(xdr_ZQCharMenuItemStruct, item), Name("Lab", 255) + " 00000000");
  EXPECT_EQ(EncodeWith(xdr_ZQCharMenuItemStructV7, item), Name("Lab", 31) + " 00000000");
  item.menuType = ZQMENU_TYPE_VALUE;
  item.u.menuValue = const_cast<char *>("v");
  EXPECT_EQ(EncodeWith(xdr_ZQCharMenuItemStructV8, item), Name("Lab", 255) + " 00000001 00000001 76000000");
  ZQCharMenuStruct child{};
  item.menuType = ZQMENU_TYPE_MENU;
  item.u.childMenu = &child;
  EXPECT_EQ(EncodeWith(xdr_ZQCharMenuItemStructV8, item), Name("Lab", 255) + " 00000002 00000001 00000000");
  item.menuType = 3;
  EXPECT_EQ(EncodeWith(xdr_ZQCharMenuItemStruct, item), "FAIL");
  EXPECT_EQ(EncodeWith(xdr_ZQCharMenuItemStructV7, item), "FAIL");
}

// One label field goes as the id and four zeros from protocol 8, alone in
// 7; protocols 10 and 11 add the sample form and server.
TEST(WireMenu, QueryLabelFieldsPerForm) {
  WireState state;
  ZQCharMenuQueryStruct q{};
  strcpy(q.schema, "F");
  q.labelField[0] = 8;
  q.valueField = 1;
  const std::string head = " " + Name("", 65) + " 00000000 00000008 ";
  EXPECT_EQ(EncodeWith(xdr_ZQCharMenuQueryStructV7, q), Name("F", 31) + head + "00000001 00000000");
  const std::string v8 = Name("F", 255) + head + Words(4) + " 00000001 00000000";
  EXPECT_EQ(EncodeWith(xdr_ZQCharMenuQueryStructV8, q), v8);
  EXPECT_EQ(EncodeWith(xdr_ZQCharMenuQueryStruct, q), v8 + " " + Name("", 255) + " " + Name("", 65));

  ZQCharMenuSQLStruct sql{};
  sql.labelIndex[0] = 2;
  sql.valueIndex = 3;
  const std::string sqlHead = Name("", 65) + " 00000000 00000002 ";
  EXPECT_EQ(EncodeWith(xdr_ZQCharMenuSQLStructV7, sql), sqlHead + "00000003");
  EXPECT_EQ(EncodeWith(xdr_ZQCharMenuSQLStruct, sql), sqlHead + Words(4) + " 00000003");
}

// A menu ending in a value item at the given depth below the top.
std::string Nested(int depth) {
  std::string leaf = "00000001 00000001 " + Name("L", 255) + " 00000001 00000001 76000000";
  for (int i = 0; i < depth; i++) leaf = "00000001 00000001 " + Name("S", 255) + " 00000002 00000001 " + leaf;
  return leaf;
}

TEST(WireMenu, NestingIsBoundedOnDecode) {
  WireState state;
  long live = ZQHeapLiveBlocks();
  for (int depth : {3, kMaxMenuDepth, kMaxMenuDepth + 1, 200}) {
    SCOPED_TRACE(depth);
    ZQCharMenuStruct back{};
    bool ok = Decode(Nested(depth), [&](XDR *x) { return xdr_ZQCharMenuStruct(x, &back); });
    EXPECT_EQ(ok, depth <= kMaxMenuDepth);
    if (ok) {
      // The decoded menu codes back to the same bytes.
      EXPECT_EQ(EncodeWith(xdr_ZQCharMenuStruct, back), wiretest::Hex(wiretest::Bytes(Nested(depth))));
      wiretest::Free(xdr_ZQCharMenuStruct, &back);
    }
    EXPECT_EQ(ZQHeapLiveBlocks(), live);
  }
}

TEST(WireMenu, RequestMembersPerProtocol) {
  WireState state;
  const std::string c7 = Control(xdr_ZQControlStructV7);
  const std::string name = "00000001 4d000000";

  ZQDeleteCharMenuRequestV7 del{};
  del.name = const_cast<char *>("M");
  del.option = 2;
  EXPECT_EQ(EncodeWith(xdr_DeleteCharMenuRequestV7, del), c7 + " " + name);
  EXPECT_EQ(EncodeWith(xdr_DeleteCharMenuRequestV8, del), c7 + " " + name);
  EXPECT_EQ(EncodeWith(xdr_DeleteCharMenuRequestV10, del), c7 + " " + name + " 00000002");

  // Protocols 7 to 9 send the time alone; 10 adds two name lists and the
  // properties.
  ZQNameType names[] = {"A"};
  ZQGetListCharMenuRequestV7 list{};
  list.changedSince = 9;
  list.first = {1, names};
  EXPECT_EQ(EncodeWith(xdr_GetListCharMenuRequestV7, list), c7 + " 00000009");
  EXPECT_EQ(EncodeWith(xdr_GetListCharMenuRequestV10, list),
            c7 + " 00000009 00000001 " + Name("A", 255) + " 00000000 00000000");

  // A view in protocol 7 has no locale and no type.
  ZQSetVUIRequestV7 vui{};
  vui.schema = const_cast<char *>("M");
  vui.vuiId = 5;
  vui.vuiName = const_cast<char *>("");
  vui.locale = const_cast<char *>("de");
  vui.vuiType = 2;
  vui.changeMask = 96;
  const std::string tail = "00000060 " + Words(4);
  EXPECT_EQ(EncodeWith(xdr_SetVUIRequestV7, vui), c7 + " " + name + " 00000005 00000000 " + tail);
  EXPECT_EQ(EncodeWith(xdr_SetVUIRequestV8, vui),
            c7 + " " + name + " 00000005 00000000 00000002 64650000 00000002 " + tail);

  // The support-file read ends with the contents-wanted word.
  ZQGetSupportFileRequestV7 get{};
  get.fileType = 1;
  get.name = const_cast<char *>("M");
  get.fileId = 4;
  EXPECT_EQ(EncodeWith(xdr_GetSupportFileRequestV7, get), c7 + " 00000001 " + name + " 00000000 00000004 00000000");

  // The multiple view request of protocols 8 and 9 is the plain one.
  ZQGetMultipleVUIsRequestV8 multi{};
  multi.names = {1, names};
  multi.wanted = 1024;
  EXPECT_EQ(EncodeWith(xdr_GetMultipleVUIsRequestV8, multi),
            c7 + " 00000001 " + Name("A", 255) + " 00000400 00000000");
}

ZQCharMenuStruct g_child{ZQCHAR_MENU_NONE, {}};
ZQCharMenuItemStruct g_items[] = {{"One", ZQMENU_TYPE_VALUE, {.menuValue = const_cast<char *>("1")}},
                                  {"Sub", ZQMENU_TYPE_MENU, {.childMenu = &g_child}},
                                  {"Bare", 0, {.menuValue = nullptr}}};
ZQCountedText g_texts[] = {{2, const_cast<char *>("h")}, {0, nullptr}};
ZQTimestamp g_times[] = {1, 2};
ZQAccessNameType g_users[] = {"u", "v"};
ZQNameType g_names[] = {"M", "N"};
ZQBoolean g_exists[] = {1, 0};
uint32_t g_words[] = {1, 3};
ZQInternalId g_ids[] = {1, 536870913};
ZQLocaleType g_locales[] = {"de", ""};

TEST(WireMenu, RepliesCutAtAnyMemberAreRefused) {
  WireState state;
  ZQGetCharMenuResultV7 get{};
  get.refreshCode = 2;
  get.menu.menuType = ZQCHAR_MENU_LIST;
  get.menu.u.menuList = {3, g_items};
  get.helpText = g_texts[0];
  strcpy(get.owner, "o");
  CutEverywhere("menu 7", xdr_GetCharMenuResultV7, get);
  CutEverywhere("menu 8", xdr_GetCharMenuResultV8, get);
  CutEverywhere("menu 10", xdr_GetCharMenuResultV10, get);

  ZQExpandQueryMenuResultV7 items{};
  items.items = {3, g_items};
  CutEverywhere("items 7", xdr_ExpandQueryMenuResultV7, items);
  CutEverywhere("items 10", xdr_ExpandQueryMenuResultV10, items);

  ZQCharMenuStruct menus[] = {get.menu, {ZQCHAR_MENU_FILE, {}}};
  menus[1].u.menuFile = {ZQMENU_FILE_SERVER, const_cast<char *>("f")};
  ZQGetMultipleCharMenusResultV8 multi{};
  multi.exists = {2, g_exists};
  multi.names = {2, g_names};
  multi.refreshCodes = {2, g_words};
  multi.menus = {2, menus};
  multi.helpTexts = multi.changeDiaries = {2, g_texts};
  multi.timestamps = {2, g_times};
  multi.owners = multi.lastChanged = {2, g_users};
  CutEverywhere("menus 8", xdr_GetMultipleCharMenusResultV8, multi);
  CutEverywhere("menus 10", xdr_GetMultipleCharMenusResultV10, multi);

  ZQGetVUIResultV7 vui{};
  strcpy(vui.vuiName, "View");
  strcpy(vui.locale, "de");
  vui.helpText = g_texts[0];
  CutEverywhere("view 8", xdr_GetVUIResultV8, vui);
  vui.locale[0] = 0;
  CutEverywhere("view 7", xdr_GetVUIResultV7, vui);

  ZQGetMultipleVUIsResultV8 views{};
  views.exists = {2, g_exists};
  views.vuiIds = {2, g_ids};
  views.names = {2, g_names};
  views.locales = {2, g_locales};
  views.types = {2, g_words};
  views.helpTexts = views.changeDiaries = {2, g_texts};
  views.timestamps = {2, g_times};
  views.owners = views.lastChanged = {2, g_users};
  CutEverywhere("views", xdr_GetMultipleVUIsResultV8, views);

  ZQGetSupportFileResultV7 file{};
  file.timestamp = 7;
  file.chunk = {3, const_cast<char *>("a\0b")};
  CutEverywhere("support file", xdr_GetSupportFileResultV7, file);
  ZQGetServerFileResultV7 serverFile{};
  serverFile.chunk = g_texts[0];
  CutEverywhere("server file", xdr_GetServerFileResultV7, serverFile);
}

// A localized request of type 0 is its name and type; any other type adds
// two words, whatever they hold.
TEST(WireMenu, LocalizedRequestWords) {
  WireState state;
  static const struct {
    uint32_t type;
    int32_t first, second;
    const char *tail;
  } kCases[] = {
      {0, 5, 6, ""},
      {1, 5, 6, " 00000005 00000006"},
      {7, 0, 0, " 00000000 00000000"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.type);
    ZQLocalizedRequestStruct r{"Msg", c.type, c.first, c.second};
    char type[9];
    snprintf(type, sizeof type, "%08x", c.type);
    std::string want = Name("Msg", 255) + " " + type + c.tail;
    EXPECT_EQ(EncodeWith(xdr_ZQLocalizedRequestStruct, r), want);
    ZQLocalizedRequestStruct back{};
    ASSERT_TRUE(Decode(want, [&](XDR *x) { return xdr_ZQLocalizedRequestStruct(x, &back); }));
    EXPECT_EQ(back.number1, c.type ? c.first : 0);
  }
}

}  // namespace menutest
