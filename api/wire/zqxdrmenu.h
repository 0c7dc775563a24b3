// zqxdrmenu.h: character menus on the wire: the menu union with its list,
// query, file, SQL, server-side and data-dictionary parts in each protocol
// form, and the request and reply records of the menu procedures: get
// (16), set (17), create (18), delete (19), list (20), query expansion
// (55), get several (87), server-side expansion (108) and data-dictionary
// expansion (118).
//
// Forms: V7 codes protocol 7 (names of 31 bytes, one label field or
// column, no server-side nor data-dictionary menus: a later menu type is
// decoded as its type alone), V8 protocols 8 and 9, the unsuffixed
// routines protocols 10 and 11 (query menus with the sample form and
// server). Every form codes the API's own records (zqdefs.h).
// Submenus travel inside their item in the form of their parent; a decoded
// menu nested deeper than kMaxMenuDepth is refused, so that a hostile reply
// cannot exhaust the stack.
//
// Procedure records are templates on their control part, as the form
// records are (zqxdrschema.h); coders ...V7, ...V8 (8 and 9), ...V10 and
// unsuffixed (11) where the forms differ.
#pragma once

#include <rpc/rpc.h>

#include "zqdefs.h"
#include "zqxdrctrl.h"
#include "zqxdrdef.h"
#include "zqxdrnames.h"

constexpr uint32_t kProcGetCharMenu = 16;
constexpr uint32_t kProcSetCharMenu = 17;
constexpr uint32_t kProcCreateCharMenu = 18;
constexpr uint32_t kProcDeleteCharMenu = 19;
constexpr uint32_t kProcGetListCharMenu = 20;
constexpr uint32_t kProcExpandQueryMenu = 55;
constexpr uint32_t kProcGetMultipleCharMenus = 87;
constexpr uint32_t kProcExpandSSMenu = 108;
constexpr uint32_t kProcExpandDataDictionaryMenu = 118;

// Menus nested deeper than this many levels below the top are refused.
constexpr int kMaxMenuDepth = 16;

bool_t xdr_ZQCharMenuStruct(XDR *xdrs, ZQCharMenuStruct *m);
bool_t xdr_ZQCharMenuStructV8(XDR *xdrs, ZQCharMenuStruct *m);
bool_t xdr_ZQCharMenuStructV7(XDR *xdrs, ZQCharMenuStruct *m);
bool_t xdr_ZQCharMenuItemStruct(XDR *xdrs, ZQCharMenuItemStruct *i);
bool_t xdr_ZQCharMenuItemStructV8(XDR *xdrs, ZQCharMenuItemStruct *i);
bool_t xdr_ZQCharMenuItemStructV7(XDR *xdrs, ZQCharMenuItemStruct *i);
bool_t xdr_ZQCharMenuList(XDR *xdrs, ZQCharMenuList *l);
bool_t xdr_ZQCharMenuListV8(XDR *xdrs, ZQCharMenuList *l);
bool_t xdr_ZQCharMenuListV7(XDR *xdrs, ZQCharMenuList *l);
bool_t xdr_ZQCharMenuQueryStruct(XDR *xdrs, ZQCharMenuQueryStruct *q);
bool_t xdr_ZQCharMenuQueryStructV8(XDR *xdrs, ZQCharMenuQueryStruct *q);
bool_t xdr_ZQCharMenuQueryStructV7(XDR *xdrs, ZQCharMenuQueryStruct *q);
bool_t xdr_ZQCharMenuFileStruct(XDR *xdrs, ZQCharMenuFileStruct *f);
bool_t xdr_ZQCharMenuSQLStruct(XDR *xdrs, ZQCharMenuSQLStruct *s);
bool_t xdr_ZQCharMenuSQLStructV7(XDR *xdrs, ZQCharMenuSQLStruct *s);
bool_t xdr_ZQCharMenuSSStruct(XDR *xdrs, ZQCharMenuSSStruct *s);
bool_t xdr_ZQCharMenuDDStruct(XDR *xdrs, ZQCharMenuDDStruct *d);
bool_t xdr_ZQCharMenuStructList(XDR *xdrs, ZQCharMenuStructList *l);
bool_t xdr_ZQCharMenuStructListV8(XDR *xdrs, ZQCharMenuStructList *l);

template <typename Control>
struct ZQGetCharMenuRequestT {
  Control control;
  char *name;
  uint32_t wanted;
};

template <typename Control>
struct ZQGetCharMenuResultT {
  Control control;
  uint32_t refreshCode;
  ZQCharMenuStruct menu;
  ZQCountedText helpText;
  ZQTimestamp timestamp;
  ZQAccessNameType owner;
  ZQAccessNameType lastChanged;
  ZQCountedText changeDiary;
  ZQPropList objProps;
  ZQStatusList status;
};

// Set and create share their members; create has no change mask nor new
// name.
template <typename Control>
struct ZQSetCharMenuRequestT {
  Control control;
  char *name;
  uint32_t changeMask;
  char *newName;
  uint32_t refreshCode;
  ZQCharMenuStruct menu;
  char *helpText;
  char *owner;
  char *changeDiary;
  ZQPropList objProps;
};

template <typename Control>
struct ZQDeleteCharMenuRequestT {
  Control control;
  char *name;
  uint32_t option;  // from protocol 10
};

template <typename Control>
struct ZQGetListCharMenuRequestT {
  Control control;
  ZQTimestamp changedSince;
  ZQNameList first, second;  // from protocol 10, as are the properties
  ZQPropList objProps;
};

// Protocol 7 lists names of 31 bytes, later protocols counted texts.
template <typename Control, typename Names>
struct ZQGetListCharMenuResultT {
  Control control;
  Names names;
  ZQStatusList status;
};

template <typename Control>
struct ZQExpandQueryMenuRequestT {
  Control control;
  ZQCharMenuQueryStruct query;
};

template <typename Control>
struct ZQExpandQueryMenuResultT {
  Control control;
  ZQCharMenuList items;
  ZQStatusList status;
};

template <typename Control>
struct ZQGetMultipleCharMenusRequestT {
  Control control;
  ZQNameList names;
  uint32_t wanted;
  ZQTimestamp changedSince;
};

template <typename Control>
struct ZQGetMultipleCharMenusResultT {
  Control control;
  ZQBooleanList exists;
  ZQNameList names;
  ZQUnsignedIntList refreshCodes;
  ZQCharMenuStructList menus;
  ZQCountedTextList helpTexts;
  ZQTimestampList timestamps;
  ZQAccessNameList owners;
  ZQAccessNameList lastChanged;
  ZQCountedTextList changeDiaries;
  ZQPropListList objProps;
  ZQStatusList status;
};

template <typename Control>
struct ZQExpandSSMenuRequestT {
  Control control;
  ZQCharMenuSSStruct menu;
};

// The reply of 108 and 118.
template <typename Control>
struct ZQMenuResultT {
  Control control;
  ZQCharMenuStruct menu;
  ZQStatusList status;
};

template <typename Control>
struct ZQExpandDataDictionaryMenuRequestT {
  Control control;
  ZQCharMenuStruct menu;
  ZQStatusList status;  // always empty
};

typedef ZQGetCharMenuRequestT<ZQControlPart> ZQGetCharMenuRequest;
typedef ZQGetCharMenuRequestT<ZQControlPartV7> ZQGetCharMenuRequestV7;
typedef ZQGetCharMenuResultT<ZQControlPart> ZQGetCharMenuResult;
typedef ZQGetCharMenuResultT<ZQControlPartV7> ZQGetCharMenuResultV7;
typedef ZQSetCharMenuRequestT<ZQControlPart> ZQSetCharMenuRequest;
typedef ZQSetCharMenuRequestT<ZQControlPartV7> ZQSetCharMenuRequestV7;
typedef ZQSetCharMenuRequestT<ZQControlPart> ZQCreateCharMenuRequest;
typedef ZQSetCharMenuRequestT<ZQControlPartV7> ZQCreateCharMenuRequestV7;
typedef ZQDeleteCharMenuRequestT<ZQControlPart> ZQDeleteCharMenuRequest;
typedef ZQDeleteCharMenuRequestT<ZQControlPartV7> ZQDeleteCharMenuRequestV7;
typedef ZQGetListCharMenuRequestT<ZQControlPart> ZQGetListCharMenuRequest;
typedef ZQGetListCharMenuRequestT<ZQControlPartV7> ZQGetListCharMenuRequestV7;
typedef ZQGetListCharMenuResultT<ZQControlPart, ZQCountedTextList> ZQGetListCharMenuResult;
typedef ZQGetListCharMenuResultT<ZQControlPartV7, ZQCountedTextList> ZQGetListCharMenuResultV8;
typedef ZQGetListCharMenuResultT<ZQControlPartV7, ZQAccessNameList> ZQGetListCharMenuResultV7;
typedef ZQExpandQueryMenuRequestT<ZQControlPart> ZQExpandQueryMenuRequest;
typedef ZQExpandQueryMenuRequestT<ZQControlPartV7> ZQExpandQueryMenuRequestV7;
typedef ZQExpandQueryMenuResultT<ZQControlPart> ZQExpandQueryMenuResult;
typedef ZQExpandQueryMenuResultT<ZQControlPartV7> ZQExpandQueryMenuResultV7;
typedef ZQGetMultipleCharMenusRequestT<ZQControlPart> ZQGetMultipleCharMenusRequest;
typedef ZQGetMultipleCharMenusRequestT<ZQControlPartV7> ZQGetMultipleCharMenusRequestV8;
typedef ZQGetMultipleCharMenusResultT<ZQControlPart> ZQGetMultipleCharMenusResult;
typedef ZQGetMultipleCharMenusResultT<ZQControlPartV7> ZQGetMultipleCharMenusResultV8;
typedef ZQExpandSSMenuRequestT<ZQControlPart> ZQExpandSSMenuRequest;
typedef ZQExpandSSMenuRequestT<ZQControlPartV7> ZQExpandSSMenuRequestV8;
typedef ZQMenuResultT<ZQControlPart> ZQMenuResult;
typedef ZQMenuResultT<ZQControlPartV7> ZQMenuResultV8;
typedef ZQExpandDataDictionaryMenuRequestT<ZQControlPart> ZQExpandDataDictionaryMenuRequest;
typedef ZQExpandDataDictionaryMenuRequestT<ZQControlPartV7> ZQExpandDataDictionaryMenuRequestV8;

bool_t xdr_GetCharMenuRequest(XDR *xdrs, ZQGetCharMenuRequest *r);
bool_t xdr_GetCharMenuRequestV8(XDR *xdrs, ZQGetCharMenuRequestV7 *r);
bool_t xdr_GetCharMenuRequestV7(XDR *xdrs, ZQGetCharMenuRequestV7 *r);
bool_t xdr_GetCharMenuResult(XDR *xdrs, ZQGetCharMenuResult *r);
bool_t xdr_GetCharMenuResultV10(XDR *xdrs, ZQGetCharMenuResultV7 *r);
bool_t xdr_GetCharMenuResultV8(XDR *xdrs, ZQGetCharMenuResultV7 *r);
bool_t xdr_GetCharMenuResultV7(XDR *xdrs, ZQGetCharMenuResultV7 *r);

bool_t xdr_SetCharMenuRequest(XDR *xdrs, ZQSetCharMenuRequest *r);
bool_t xdr_SetCharMenuRequestV10(XDR *xdrs, ZQSetCharMenuRequestV7 *r);
bool_t xdr_SetCharMenuRequestV8(XDR *xdrs, ZQSetCharMenuRequestV7 *r);
bool_t xdr_SetCharMenuRequestV7(XDR *xdrs, ZQSetCharMenuRequestV7 *r);

bool_t xdr_CreateCharMenuRequest(XDR *xdrs, ZQCreateCharMenuRequest *r);
bool_t xdr_CreateCharMenuRequestV10(XDR *xdrs, ZQCreateCharMenuRequestV7 *r);
bool_t xdr_CreateCharMenuRequestV8(XDR *xdrs, ZQCreateCharMenuRequestV7 *r);
bool_t xdr_CreateCharMenuRequestV7(XDR *xdrs, ZQCreateCharMenuRequestV7 *r);

bool_t xdr_DeleteCharMenuRequest(XDR *xdrs, ZQDeleteCharMenuRequest *r);
bool_t xdr_DeleteCharMenuRequestV10(XDR *xdrs, ZQDeleteCharMenuRequestV7 *r);
bool_t xdr_DeleteCharMenuRequestV8(XDR *xdrs, ZQDeleteCharMenuRequestV7 *r);
bool_t xdr_DeleteCharMenuRequestV7(XDR *xdrs, ZQDeleteCharMenuRequestV7 *r);

bool_t xdr_GetListCharMenuRequest(XDR *xdrs, ZQGetListCharMenuRequest *r);
bool_t xdr_GetListCharMenuRequestV10(XDR *xdrs, ZQGetListCharMenuRequestV7 *r);
bool_t xdr_GetListCharMenuRequestV7(XDR *xdrs, ZQGetListCharMenuRequestV7 *r);
bool_t xdr_GetListCharMenuResult(XDR *xdrs, ZQGetListCharMenuResult *r);
bool_t xdr_GetListCharMenuResultV8(XDR *xdrs, ZQGetListCharMenuResultV8 *r);
bool_t xdr_GetListCharMenuResultV7(XDR *xdrs, ZQGetListCharMenuResultV7 *r);

bool_t xdr_ExpandQueryMenuRequest(XDR *xdrs, ZQExpandQueryMenuRequest *r);
bool_t xdr_ExpandQueryMenuRequestV10(XDR *xdrs, ZQExpandQueryMenuRequestV7 *r);
bool_t xdr_ExpandQueryMenuRequestV8(XDR *xdrs, ZQExpandQueryMenuRequestV7 *r);
bool_t xdr_ExpandQueryMenuRequestV7(XDR *xdrs, ZQExpandQueryMenuRequestV7 *r);
bool_t xdr_ExpandQueryMenuResult(XDR *xdrs, ZQExpandQueryMenuResult *r);
bool_t xdr_ExpandQueryMenuResultV10(XDR *xdrs, ZQExpandQueryMenuResultV7 *r);
bool_t xdr_ExpandQueryMenuResultV8(XDR *xdrs, ZQExpandQueryMenuResultV7 *r);
bool_t xdr_ExpandQueryMenuResultV7(XDR *xdrs, ZQExpandQueryMenuResultV7 *r);

bool_t xdr_GetMultipleCharMenusRequest(XDR *xdrs, ZQGetMultipleCharMenusRequest *r);
bool_t xdr_GetMultipleCharMenusRequestV8(XDR *xdrs, ZQGetMultipleCharMenusRequestV8 *r);
bool_t xdr_GetMultipleCharMenusResult(XDR *xdrs, ZQGetMultipleCharMenusResult *r);
bool_t xdr_GetMultipleCharMenusResultV10(XDR *xdrs, ZQGetMultipleCharMenusResultV8 *r);
bool_t xdr_GetMultipleCharMenusResultV8(XDR *xdrs, ZQGetMultipleCharMenusResultV8 *r);

bool_t xdr_ExpandSSMenuRequest(XDR *xdrs, ZQExpandSSMenuRequest *r);
bool_t xdr_ExpandSSMenuRequestV8(XDR *xdrs, ZQExpandSSMenuRequestV8 *r);
bool_t xdr_MenuResult(XDR *xdrs, ZQMenuResult *r);
bool_t xdr_MenuResultV10(XDR *xdrs, ZQMenuResultV8 *r);
bool_t xdr_MenuResultV8(XDR *xdrs, ZQMenuResultV8 *r);
bool_t xdr_ExpandDataDictionaryMenuRequest(XDR *xdrs, ZQExpandDataDictionaryMenuRequest *r);
bool_t xdr_ExpandDataDictionaryMenuRequestV10(XDR *xdrs, ZQExpandDataDictionaryMenuRequestV8 *r);
bool_t xdr_ExpandDataDictionaryMenuRequestV8(XDR *xdrs, ZQExpandDataDictionaryMenuRequestV8 *r);
