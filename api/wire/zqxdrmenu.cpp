// Character menus and the menu procedure records (see zqxdrmenu.h). One
// template per record takes the protocol P (7, 8 or 10 for the menu
// records; the procedure's own version for the procedure records): P
// decides the name bounds, the label fields and columns, the arms a form
// has and the members a procedure record drops.
#include "zqxdrmenu.h"

#include "zqxdrcode.h"
#include "zqxdrqual.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"

namespace {

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

// Names in replies and inside menus: name(31) in protocol 7, name(255) later.
template <int P>
bool_t MenuName(XDR *xdrs, char *name) {
  return xdr_BoundedString(xdrs, name, P == 7 ? sizeof(ZQAccessNameType) : sizeof(ZQNameType));
}
// Names in requests: string(31) in protocol 7, string(255) later.
template <int P>
bool_t RequestName(XDR *xdrs, char **name) {
  return xdr_StringPointer(xdrs, name, P == 7 ? 31 : 255);
}

bool_t Text(XDR *xdrs, char **text) { return xdr_StringPointer(xdrs, text, ZQ_XDR_UNBOUNDED); }

// The menu form of a protocol: 7, 8 (8 and 9) or 10 (10 and 11).
constexpr int Form(int p) { return p >= 10 ? 10 : p >= 8 ? 8 : 7; }

template <int F>
bool_t MenuOf(XDR *xdrs, ZQCharMenuStruct *m);
template <>
bool_t MenuOf<7>(XDR *xdrs, ZQCharMenuStruct *m) { return xdr_ZQCharMenuStructV7(xdrs, m); }
template <>
bool_t MenuOf<8>(XDR *xdrs, ZQCharMenuStruct *m) { return xdr_ZQCharMenuStructV8(xdrs, m); }
template <>
bool_t MenuOf<10>(XDR *xdrs, ZQCharMenuStruct *m) { return xdr_ZQCharMenuStruct(xdrs, m); }

template <int F>
bool_t ItemsOf(XDR *xdrs, ZQCharMenuList *l);
template <>
bool_t ItemsOf<7>(XDR *xdrs, ZQCharMenuList *l) { return xdr_ZQCharMenuListV7(xdrs, l); }
template <>
bool_t ItemsOf<8>(XDR *xdrs, ZQCharMenuList *l) { return xdr_ZQCharMenuListV8(xdrs, l); }
template <>
bool_t ItemsOf<10>(XDR *xdrs, ZQCharMenuList *l) { return xdr_ZQCharMenuList(xdrs, l); }

template <int F>
bool_t QueryOf(XDR *xdrs, ZQCharMenuQueryStruct *q);
template <>
bool_t QueryOf<7>(XDR *xdrs, ZQCharMenuQueryStruct *q) { return xdr_ZQCharMenuQueryStructV7(xdrs, q); }
template <>
bool_t QueryOf<8>(XDR *xdrs, ZQCharMenuQueryStruct *q) { return xdr_ZQCharMenuQueryStructV8(xdrs, q); }
template <>
bool_t QueryOf<10>(XDR *xdrs, ZQCharMenuQueryStruct *q) { return xdr_ZQCharMenuQueryStruct(xdrs, q); }

// ---- the menu union and its parts ----

// How deep the decoding on this thread stands inside submenus.
thread_local int decodeDepth = 0;

template <int F>
bool_t Submenu(XDR *xdrs, ZQCharMenuStruct **child) {
  bool decoding = xdrs->x_op == XDR_DECODE;
  if (decoding && decodeDepth >= kMaxMenuDepth) return FALSE;
  if (decoding) decodeDepth++;
  bool_t ok = CodeOptional(xdrs, child, MenuOf<F>);
  if (decoding) decodeDepth--;
  return ok;
}

template <int F>
bool_t Item(XDR *xdrs, ZQCharMenuItemStruct *i) {
  if (!MenuName<F>(xdrs, i->menuLabel) || !CodeUnsigned(xdrs, &i->menuType)) return FALSE;
  switch (i->menuType) {
    case 0: return TRUE;
    case ZQMENU_TYPE_VALUE: return xdr_StringPointer(xdrs, &i->u.menuValue, 256);
    case ZQMENU_TYPE_MENU: return Submenu<F>(xdrs, &i->u.childMenu);
    default: return FALSE;
  }
}

bool_t ItemList(XDR *xdrs, ZQCharMenuList *l) { return CodeList(xdrs, l, xdr_ZQCharMenuItemStruct); }
bool_t ItemListV8(XDR *xdrs, ZQCharMenuList *l) { return CodeList(xdrs, l, xdr_ZQCharMenuItemStructV8); }
bool_t ItemListV7(XDR *xdrs, ZQCharMenuList *l) { return CodeList(xdrs, l, xdr_ZQCharMenuItemStructV7); }

template <int F>
bool_t Query(XDR *xdrs, ZQCharMenuQueryStruct *q) {
  if (!MenuName<F>(xdrs, q->schema) || !xdr_ZQServerNameType(xdrs, q->server) ||
      !(F == 7 ? xdr_ZQQualifierStructV7(xdrs, &q->qualifier) : xdr_ZQQualifierStruct(xdrs, &q->qualifier)))
    return FALSE;
  for (int k = 0; k < (F == 7 ? 1 : 5); k++)
    if (!xdr_ZQInternalId(xdrs, &q->labelField[k])) return FALSE;
  return xdr_ZQInternalId(xdrs, &q->valueField) && xdr_u_char(xdrs, &q->sortOnLabel) &&
         (F < 10 || (xdr_ZQNameType(xdrs, q->sampleSchema) && xdr_ZQServerNameType(xdrs, q->sampleServer)));
}

bool_t File(XDR *xdrs, ZQCharMenuFileStruct *f) {
  return CodeUnsigned(xdrs, &f->fileLocation) && Text(xdrs, &f->filename);
}

template <int F>
bool_t Sql(XDR *xdrs, ZQCharMenuSQLStruct *s) {
  if (!xdr_ZQServerNameType(xdrs, s->server) || !Text(xdrs, &s->sqlCommand)) return FALSE;
  for (int k = 0; k < (F == 7 ? 1 : 5); k++)
    if (!CodeInt(xdrs, &s->labelIndex[k])) return FALSE;
  return CodeInt(xdrs, &s->valueIndex);
}

// The server and the second text stay on the client.
bool_t ServerSide(XDR *xdrs, ZQCharMenuSSStruct *s) {
  return xdr_ZQNameType(xdrs, s->menuName) && xdr_ZQFieldValueList(xdrs, &s->keywordList) &&
         xdr_ZQFieldValueList(xdrs, &s->parameterList) && xdr_ZQQualifierList(xdrs, &s->externList);
}

bool_t Dictionary(XDR *xdrs, ZQCharMenuDDStruct *d) {
  if (!xdr_ZQServerNameType(xdrs, d->server) || !CodeUnsigned(xdrs, &d->nameType) ||
      !CodeUnsigned(xdrs, &d->valueFormat) || !CodeUnsigned(xdrs, &d->structType))
    return FALSE;
  switch (d->structType) {
    case 0: return TRUE;
    case ZQCHAR_MENU_DD_FORM:
      return CodeUnsigned(xdrs, &d->u.formDefn.schemaType) && xdr_u_char(xdrs, &d->u.formDefn.includeHidden);
    case ZQCHAR_MENU_DD_FIELD:
      return CodeUnsigned(xdrs, &d->u.fieldDefn.fieldType) && xdr_ZQNameType(xdrs, d->u.fieldDefn.schema);
    default: return FALSE;
  }
}

template <int F>
bool_t Menu(XDR *xdrs, ZQCharMenuStruct *m) {
  if (!CodeUnsigned(xdrs, &m->menuType)) return FALSE;
  switch (m->menuType) {
    case ZQCHAR_MENU_NONE: return TRUE;
    case ZQCHAR_MENU_LIST: return ItemsOf<F>(xdrs, &m->u.menuList);
    case ZQCHAR_MENU_QUERY: return QueryOf<F>(xdrs, &m->u.menuQuery);
    case ZQCHAR_MENU_FILE: return xdr_ZQCharMenuFileStruct(xdrs, &m->u.menuFile);
    case ZQCHAR_MENU_SQL:
      return F == 7 ? xdr_ZQCharMenuSQLStructV7(xdrs, &m->u.menuSQL) : xdr_ZQCharMenuSQLStruct(xdrs, &m->u.menuSQL);
    case ZQCHAR_MENU_SS:
      if (F >= 8) return xdr_ZQCharMenuSSStruct(xdrs, &m->u.menuSS);
      break;
    case ZQCHAR_MENU_DATA_DICTIONARY:
      if (F >= 8) return xdr_ZQCharMenuDDStruct(xdrs, &m->u.menuDD);
      break;
  }
  // A protocol-7 server sends a later menu type as its type alone, for the
  // reply step to refuse. No such menu holds anything to release.
  return xdrs->x_op == XDR_FREE || (F == 7 && xdrs->x_op == XDR_DECODE);
}

bool_t MenuList(XDR *xdrs, ZQCharMenuStructList *l) { return CodeList(xdrs, l, xdr_ZQCharMenuStruct); }
bool_t MenuListV8(XDR *xdrs, ZQCharMenuStructList *l) { return CodeList(xdrs, l, xdr_ZQCharMenuStructV8); }

// ---- procedure records ----

bool_t Counted(XDR *xdrs, ZQCountedText *t) { return xdr_ZQCountedText(xdrs, t); }

template <int P, typename R>
bool_t GetRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && RequestName<P>(xdrs, &r->name) && CodeUnsigned(xdrs, &r->wanted);
}

template <int P, typename R>
bool_t GetResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && CodeUnsigned(xdrs, &r->refreshCode) &&
         MenuOf<Form(P)>(xdrs, &r->menu) && Counted(xdrs, &r->helpText) && xdr_ZQTimestamp(xdrs, &r->timestamp) &&
         xdr_ZQAccessNameType(xdrs, r->owner) && xdr_ZQAccessNameType(xdrs, r->lastChanged) &&
         Counted(xdrs, &r->changeDiary) && xdr_ZQPropList(xdrs, &r->objProps) && xdr_ZQStatusList(xdrs, &r->status);
}

// The members of set and create after the names.
template <int P, typename R>
bool_t Definition(XDR *xdrs, R *r) {
  return CodeUnsigned(xdrs, &r->refreshCode) && MenuOf<Form(P)>(xdrs, &r->menu) && Text(xdrs, &r->helpText) &&
         xdr_StringPointer(xdrs, &r->owner, 31) && Text(xdrs, &r->changeDiary) &&
         xdr_ZQPropList(xdrs, &r->objProps);
}

template <int P, typename R>
bool_t SetRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && RequestName<P>(xdrs, &r->name) && CodeUnsigned(xdrs, &r->changeMask) &&
         RequestName<P>(xdrs, &r->newName) && Definition<P>(xdrs, r);
}

template <int P, typename R>
bool_t CreateRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && RequestName<P>(xdrs, &r->name) && Definition<P>(xdrs, r);
}

template <int P, typename R>
bool_t DeleteRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && RequestName<P>(xdrs, &r->name) &&
         (P < 10 || CodeUnsigned(xdrs, &r->option));
}

template <int P, typename R>
bool_t ListRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQTimestamp(xdrs, &r->changedSince) &&
         (P < 10 || (xdr_ZQNameList(xdrs, &r->first) && xdr_ZQNameList(xdrs, &r->second) &&
                     xdr_ZQPropList(xdrs, &r->objProps)));
}

bool_t Names(XDR *xdrs, ZQCountedTextList *l) { return xdr_ZQCountedTextList(xdrs, l); }
bool_t Names(XDR *xdrs, ZQAccessNameList *l) { return xdr_ZQAccessNameList(xdrs, l); }

template <typename R>
bool_t ListResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && Names(xdrs, &r->names) && xdr_ZQStatusList(xdrs, &r->status);
}

template <int P, typename R>
bool_t ExpandQueryRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && QueryOf<Form(P)>(xdrs, &r->query);
}

template <int P, typename R>
bool_t ExpandQueryResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && ItemsOf<Form(P)>(xdrs, &r->items) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t MultipleRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQNameList(xdrs, &r->names) && CodeUnsigned(xdrs, &r->wanted) &&
         xdr_ZQTimestamp(xdrs, &r->changedSince);
}

template <int P, typename R>
bool_t MultipleResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQBooleanList(xdrs, &r->exists) && xdr_ZQNameList(xdrs, &r->names) &&
         xdr_ZQUnsignedIntList(xdrs, &r->refreshCodes) &&
         (P >= 10 ? xdr_ZQCharMenuStructList(xdrs, &r->menus) : xdr_ZQCharMenuStructListV8(xdrs, &r->menus)) &&
         xdr_ZQCountedTextList(xdrs, &r->helpTexts) && xdr_ZQTimestampList(xdrs, &r->timestamps) &&
         xdr_ZQAccessNameList(xdrs, &r->owners) && xdr_ZQAccessNameList(xdrs, &r->lastChanged) &&
         xdr_ZQCountedTextList(xdrs, &r->changeDiaries) && xdr_ZQPropListList(xdrs, &r->objProps) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t ExpandSSRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQCharMenuSSStruct(xdrs, &r->menu);
}

template <int P, typename R>
bool_t MenuResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && MenuOf<Form(P)>(xdrs, &r->menu) && xdr_ZQStatusList(xdrs, &r->status);
}

template <int P, typename R>
bool_t ExpandDDRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && MenuOf<Form(P)>(xdrs, &r->menu) && xdr_ZQStatusList(xdrs, &r->status);
}

}  // namespace

#define ZQ_MENU_CODER(name, Record, body) \
  bool_t name(XDR *xdrs, Record *r) { return CodeWhole(xdrs, r, body); }

ZQ_MENU_CODER(xdr_ZQCharMenuStruct, ZQCharMenuStruct, Menu<10>)
ZQ_MENU_CODER(xdr_ZQCharMenuStructV8, ZQCharMenuStruct, Menu<8>)
ZQ_MENU_CODER(xdr_ZQCharMenuStructV7, ZQCharMenuStruct, Menu<7>)
ZQ_MENU_CODER(xdr_ZQCharMenuItemStruct, ZQCharMenuItemStruct, Item<10>)
ZQ_MENU_CODER(xdr_ZQCharMenuItemStructV8, ZQCharMenuItemStruct, Item<8>)
ZQ_MENU_CODER(xdr_ZQCharMenuItemStructV7, ZQCharMenuItemStruct, Item<7>)
ZQ_MENU_CODER(xdr_ZQCharMenuList, ZQCharMenuList, ItemList)
ZQ_MENU_CODER(xdr_ZQCharMenuListV8, ZQCharMenuList, ItemListV8)
ZQ_MENU_CODER(xdr_ZQCharMenuListV7, ZQCharMenuList, ItemListV7)
ZQ_MENU_CODER(xdr_ZQCharMenuQueryStruct, ZQCharMenuQueryStruct, Query<10>)
ZQ_MENU_CODER(xdr_ZQCharMenuQueryStructV8, ZQCharMenuQueryStruct, Query<8>)
ZQ_MENU_CODER(xdr_ZQCharMenuQueryStructV7, ZQCharMenuQueryStruct, Query<7>)
ZQ_MENU_CODER(xdr_ZQCharMenuFileStruct, ZQCharMenuFileStruct, File)
ZQ_MENU_CODER(xdr_ZQCharMenuSQLStruct, ZQCharMenuSQLStruct, Sql<8>)
ZQ_MENU_CODER(xdr_ZQCharMenuSQLStructV7, ZQCharMenuSQLStruct, Sql<7>)
ZQ_MENU_CODER(xdr_ZQCharMenuSSStruct, ZQCharMenuSSStruct, ServerSide)
ZQ_MENU_CODER(xdr_ZQCharMenuDDStruct, ZQCharMenuDDStruct, Dictionary)
ZQ_MENU_CODER(xdr_ZQCharMenuStructList, ZQCharMenuStructList, MenuList)
ZQ_MENU_CODER(xdr_ZQCharMenuStructListV8, ZQCharMenuStructList, MenuListV8)

ZQ_MENU_CODER(xdr_GetCharMenuRequest, ZQGetCharMenuRequest, (GetRequest<11, ZQGetCharMenuRequest>))
ZQ_MENU_CODER(xdr_GetCharMenuRequestV8, ZQGetCharMenuRequestV7, (GetRequest<8, ZQGetCharMenuRequestV7>))
ZQ_MENU_CODER(xdr_GetCharMenuRequestV7, ZQGetCharMenuRequestV7, (GetRequest<7, ZQGetCharMenuRequestV7>))
ZQ_MENU_CODER(xdr_GetCharMenuResult, ZQGetCharMenuResult, (GetResult<11, ZQGetCharMenuResult>))
ZQ_MENU_CODER(xdr_GetCharMenuResultV10, ZQGetCharMenuResultV7, (GetResult<10, ZQGetCharMenuResultV7>))
ZQ_MENU_CODER(xdr_GetCharMenuResultV8, ZQGetCharMenuResultV7, (GetResult<8, ZQGetCharMenuResultV7>))
ZQ_MENU_CODER(xdr_GetCharMenuResultV7, ZQGetCharMenuResultV7, (GetResult<7, ZQGetCharMenuResultV7>))

ZQ_MENU_CODER(xdr_SetCharMenuRequest, ZQSetCharMenuRequest, (SetRequest<11, ZQSetCharMenuRequest>))
ZQ_MENU_CODER(xdr_SetCharMenuRequestV10, ZQSetCharMenuRequestV7, (SetRequest<10, ZQSetCharMenuRequestV7>))
ZQ_MENU_CODER(xdr_SetCharMenuRequestV8, ZQSetCharMenuRequestV7, (SetRequest<8, ZQSetCharMenuRequestV7>))
ZQ_MENU_CODER(xdr_SetCharMenuRequestV7, ZQSetCharMenuRequestV7, (SetRequest<7, ZQSetCharMenuRequestV7>))

ZQ_MENU_CODER(xdr_CreateCharMenuRequest, ZQCreateCharMenuRequest, (CreateRequest<11, ZQCreateCharMenuRequest>))
ZQ_MENU_CODER(xdr_CreateCharMenuRequestV10, ZQCreateCharMenuRequestV7,
              (CreateRequest<10, ZQCreateCharMenuRequestV7>))
ZQ_MENU_CODER(xdr_CreateCharMenuRequestV8, ZQCreateCharMenuRequestV7, (CreateRequest<8, ZQCreateCharMenuRequestV7>))
ZQ_MENU_CODER(xdr_CreateCharMenuRequestV7, ZQCreateCharMenuRequestV7, (CreateRequest<7, ZQCreateCharMenuRequestV7>))

ZQ_MENU_CODER(xdr_DeleteCharMenuRequest, ZQDeleteCharMenuRequest, (DeleteRequest<11, ZQDeleteCharMenuRequest>))
ZQ_MENU_CODER(xdr_DeleteCharMenuRequestV10, ZQDeleteCharMenuRequestV7,
              (DeleteRequest<10, ZQDeleteCharMenuRequestV7>))
ZQ_MENU_CODER(xdr_DeleteCharMenuRequestV8, ZQDeleteCharMenuRequestV7, (DeleteRequest<8, ZQDeleteCharMenuRequestV7>))
ZQ_MENU_CODER(xdr_DeleteCharMenuRequestV7, ZQDeleteCharMenuRequestV7, (DeleteRequest<7, ZQDeleteCharMenuRequestV7>))

ZQ_MENU_CODER(xdr_GetListCharMenuRequest, ZQGetListCharMenuRequest, (ListRequest<11, ZQGetListCharMenuRequest>))
ZQ_MENU_CODER(xdr_GetListCharMenuRequestV10, ZQGetListCharMenuRequestV7,
              (ListRequest<10, ZQGetListCharMenuRequestV7>))
ZQ_MENU_CODER(xdr_GetListCharMenuRequestV7, ZQGetListCharMenuRequestV7, (ListRequest<7, ZQGetListCharMenuRequestV7>))
ZQ_MENU_CODER(xdr_GetListCharMenuResult, ZQGetListCharMenuResult, ListResult<ZQGetListCharMenuResult>)
ZQ_MENU_CODER(xdr_GetListCharMenuResultV8, ZQGetListCharMenuResultV8, ListResult<ZQGetListCharMenuResultV8>)
ZQ_MENU_CODER(xdr_GetListCharMenuResultV7, ZQGetListCharMenuResultV7, ListResult<ZQGetListCharMenuResultV7>)

ZQ_MENU_CODER(xdr_ExpandQueryMenuRequest, ZQExpandQueryMenuRequest,
              (ExpandQueryRequest<11, ZQExpandQueryMenuRequest>))
ZQ_MENU_CODER(xdr_ExpandQueryMenuRequestV10, ZQExpandQueryMenuRequestV7,
              (ExpandQueryRequest<10, ZQExpandQueryMenuRequestV7>))
ZQ_MENU_CODER(xdr_ExpandQueryMenuRequestV8, ZQExpandQueryMenuRequestV7,
              (ExpandQueryRequest<8, ZQExpandQueryMenuRequestV7>))
ZQ_MENU_CODER(xdr_ExpandQueryMenuRequestV7, ZQExpandQueryMenuRequestV7,
              (ExpandQueryRequest<7, ZQExpandQueryMenuRequestV7>))
ZQ_MENU_CODER(xdr_ExpandQueryMenuResult, ZQExpandQueryMenuResult, (ExpandQueryResult<11, ZQExpandQueryMenuResult>))
ZQ_MENU_CODER(xdr_ExpandQueryMenuResultV10, ZQExpandQueryMenuResultV7,
              (ExpandQueryResult<10, ZQExpandQueryMenuResultV7>))
ZQ_MENU_CODER(xdr_ExpandQueryMenuResultV8, ZQExpandQueryMenuResultV7,
              (ExpandQueryResult<8, ZQExpandQueryMenuResultV7>))
ZQ_MENU_CODER(xdr_ExpandQueryMenuResultV7, ZQExpandQueryMenuResultV7,
              (ExpandQueryResult<7, ZQExpandQueryMenuResultV7>))

ZQ_MENU_CODER(xdr_GetMultipleCharMenusRequest, ZQGetMultipleCharMenusRequest,
              MultipleRequest<ZQGetMultipleCharMenusRequest>)
ZQ_MENU_CODER(xdr_GetMultipleCharMenusRequestV8, ZQGetMultipleCharMenusRequestV8,
              MultipleRequest<ZQGetMultipleCharMenusRequestV8>)
ZQ_MENU_CODER(xdr_GetMultipleCharMenusResult, ZQGetMultipleCharMenusResult,
              (MultipleResult<11, ZQGetMultipleCharMenusResult>))
ZQ_MENU_CODER(xdr_GetMultipleCharMenusResultV10, ZQGetMultipleCharMenusResultV8,
              (MultipleResult<10, ZQGetMultipleCharMenusResultV8>))
ZQ_MENU_CODER(xdr_GetMultipleCharMenusResultV8, ZQGetMultipleCharMenusResultV8,
              (MultipleResult<8, ZQGetMultipleCharMenusResultV8>))

ZQ_MENU_CODER(xdr_ExpandSSMenuRequest, ZQExpandSSMenuRequest, ExpandSSRequest<ZQExpandSSMenuRequest>)
ZQ_MENU_CODER(xdr_ExpandSSMenuRequestV8, ZQExpandSSMenuRequestV8, ExpandSSRequest<ZQExpandSSMenuRequestV8>)
ZQ_MENU_CODER(xdr_MenuResult, ZQMenuResult, (MenuResult<11, ZQMenuResult>))
ZQ_MENU_CODER(xdr_MenuResultV10, ZQMenuResultV8, (MenuResult<10, ZQMenuResultV8>))
ZQ_MENU_CODER(xdr_MenuResultV8, ZQMenuResultV8, (MenuResult<8, ZQMenuResultV8>))
ZQ_MENU_CODER(xdr_ExpandDataDictionaryMenuRequest, ZQExpandDataDictionaryMenuRequest,
              (ExpandDDRequest<11, ZQExpandDataDictionaryMenuRequest>))
ZQ_MENU_CODER(xdr_ExpandDataDictionaryMenuRequestV10, ZQExpandDataDictionaryMenuRequestV8,
              (ExpandDDRequest<10, ZQExpandDataDictionaryMenuRequestV8>))
ZQ_MENU_CODER(xdr_ExpandDataDictionaryMenuRequestV8, ZQExpandDataDictionaryMenuRequestV8,
              (ExpandDDRequest<8, ZQExpandDataDictionaryMenuRequestV8>))
