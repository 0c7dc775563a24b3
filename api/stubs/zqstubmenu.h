// zqstubmenu.h: the client stubs of the character menu procedures (16 to
// 20, 55, 87, 108 and 118), the view procedures (62 to 66 and 88), the
// support-file procedures (68 to 72) and the server-file read (45), for
// every protocol version that has them. Each returns its reply record
// (zqxdrmenu.h, zqxdrvui.h, zqxdrsupport.h), the session's until the
// stub's next call, or null when the call failed. No call sends 70; its
// stubs code the records of 69.
#pragma once

#include <rpc/rpc.h>

#include "zqstub.h"

#include "../wire/zqxdrmenu.h"
#include "../wire/zqxdrsupport.h"
#include "../wire/zqxdrvui.h"

#define ZQ_MENU_STUBS(X) \
  X(CallGetCharMenuV7, kProcGetCharMenu, 7, GetCharMenuRequestV7, GetCharMenuResultV7) \
  X(CallGetCharMenuV8, kProcGetCharMenu, 8, GetCharMenuRequestV8, GetCharMenuResultV8) \
  X(CallGetCharMenuV9, kProcGetCharMenu, 9, GetCharMenuRequestV8, GetCharMenuResultV8) \
  X(CallGetCharMenuV10, kProcGetCharMenu, 10, GetCharMenuRequestV8, GetCharMenuResultV10) \
  X(CallGetCharMenuV11, kProcGetCharMenu, 11, GetCharMenuRequest, GetCharMenuResult) \
  X(CallSetCharMenuV7, kProcSetCharMenu, 7, SetCharMenuRequestV7, StatusOnlyResultV7) \
  X(CallSetCharMenuV8, kProcSetCharMenu, 8, SetCharMenuRequestV8, StatusOnlyResultV7) \
  X(CallSetCharMenuV9, kProcSetCharMenu, 9, SetCharMenuRequestV8, StatusOnlyResultV7) \
  X(CallSetCharMenuV10, kProcSetCharMenu, 10, SetCharMenuRequestV10, StatusOnlyResultV7) \
  X(CallSetCharMenuV11, kProcSetCharMenu, 11, SetCharMenuRequest, StatusOnlyResult) \
  X(CallCreateCharMenuV7, kProcCreateCharMenu, 7, CreateCharMenuRequestV7, StatusOnlyResultV7) \
  X(CallCreateCharMenuV8, kProcCreateCharMenu, 8, CreateCharMenuRequestV8, StatusOnlyResultV7) \
  X(CallCreateCharMenuV9, kProcCreateCharMenu, 9, CreateCharMenuRequestV8, StatusOnlyResultV7) \
  X(CallCreateCharMenuV10, kProcCreateCharMenu, 10, CreateCharMenuRequestV10, StatusOnlyResultV7) \
  X(CallCreateCharMenuV11, kProcCreateCharMenu, 11, CreateCharMenuRequest, StatusOnlyResult) \
  X(CallDeleteCharMenuV7, kProcDeleteCharMenu, 7, DeleteCharMenuRequestV7, StatusOnlyResultV7) \
  X(CallDeleteCharMenuV8, kProcDeleteCharMenu, 8, DeleteCharMenuRequestV8, StatusOnlyResultV7) \
  X(CallDeleteCharMenuV9, kProcDeleteCharMenu, 9, DeleteCharMenuRequestV8, StatusOnlyResultV7) \
  X(CallDeleteCharMenuV10, kProcDeleteCharMenu, 10, DeleteCharMenuRequestV10, StatusOnlyResultV7) \
  X(CallDeleteCharMenuV11, kProcDeleteCharMenu, 11, DeleteCharMenuRequest, StatusOnlyResult) \
  X(CallGetListCharMenuV7, kProcGetListCharMenu, 7, GetListCharMenuRequestV7, GetListCharMenuResultV7) \
  X(CallGetListCharMenuV8, kProcGetListCharMenu, 8, GetListCharMenuRequestV7, GetListCharMenuResultV8) \
  X(CallGetListCharMenuV9, kProcGetListCharMenu, 9, GetListCharMenuRequestV7, GetListCharMenuResultV8) \
  X(CallGetListCharMenuV10, kProcGetListCharMenu, 10, GetListCharMenuRequestV10, GetListCharMenuResultV8) \
  X(CallGetListCharMenuV11, kProcGetListCharMenu, 11, GetListCharMenuRequest, GetListCharMenuResult) \
  X(CallExpandQueryMenuV7, kProcExpandQueryMenu, 7, ExpandQueryMenuRequestV7, ExpandQueryMenuResultV7) \
  X(CallExpandQueryMenuV8, kProcExpandQueryMenu, 8, ExpandQueryMenuRequestV8, ExpandQueryMenuResultV8) \
  X(CallExpandQueryMenuV9, kProcExpandQueryMenu, 9, ExpandQueryMenuRequestV8, ExpandQueryMenuResultV8) \
  X(CallExpandQueryMenuV10, kProcExpandQueryMenu, 10, ExpandQueryMenuRequestV10, ExpandQueryMenuResultV10) \
  X(CallExpandQueryMenuV11, kProcExpandQueryMenu, 11, ExpandQueryMenuRequest, ExpandQueryMenuResult) \
  X(CallGetMultipleCharMenusV8, kProcGetMultipleCharMenus, 8, GetMultipleCharMenusRequestV8, GetMultipleCharMenusResultV8) \
  X(CallGetMultipleCharMenusV9, kProcGetMultipleCharMenus, 9, GetMultipleCharMenusRequestV8, GetMultipleCharMenusResultV8) \
  X(CallGetMultipleCharMenusV10, kProcGetMultipleCharMenus, 10, GetMultipleCharMenusRequestV8, GetMultipleCharMenusResultV10) \
  X(CallGetMultipleCharMenusV11, kProcGetMultipleCharMenus, 11, GetMultipleCharMenusRequest, GetMultipleCharMenusResult) \
  X(CallExpandSSMenuV8, kProcExpandSSMenu, 8, ExpandSSMenuRequestV8, MenuResultV8) \
  X(CallExpandSSMenuV9, kProcExpandSSMenu, 9, ExpandSSMenuRequestV8, MenuResultV8) \
  X(CallExpandSSMenuV10, kProcExpandSSMenu, 10, ExpandSSMenuRequestV8, MenuResultV10) \
  X(CallExpandSSMenuV11, kProcExpandSSMenu, 11, ExpandSSMenuRequest, MenuResult) \
  X(CallExpandDataDictionaryMenuV8, kProcExpandDataDictionaryMenu, 8, ExpandDataDictionaryMenuRequestV8, MenuResultV8) \
  X(CallExpandDataDictionaryMenuV9, kProcExpandDataDictionaryMenu, 9, ExpandDataDictionaryMenuRequestV8, MenuResultV8) \
  X(CallExpandDataDictionaryMenuV10, kProcExpandDataDictionaryMenu, 10, ExpandDataDictionaryMenuRequestV10, MenuResultV10) \
  X(CallExpandDataDictionaryMenuV11, kProcExpandDataDictionaryMenu, 11, ExpandDataDictionaryMenuRequest, MenuResult)

#define ZQ_VUI_STUBS(X) \
  X(CallGetVUIV7, kProcGetVUI, 7, GetVUIRequestV7, GetVUIResultV7) \
  X(CallGetVUIV8, kProcGetVUI, 8, GetVUIRequestV8, GetVUIResultV8) \
  X(CallGetVUIV9, kProcGetVUI, 9, GetVUIRequestV8, GetVUIResultV8) \
  X(CallGetVUIV10, kProcGetVUI, 10, GetVUIRequestV8, GetVUIResultV8) \
  X(CallGetVUIV11, kProcGetVUI, 11, GetVUIRequest, GetVUIResult) \
  X(CallSetVUIV7, kProcSetVUI, 7, SetVUIRequestV7, StatusOnlyResultV7) \
  X(CallSetVUIV8, kProcSetVUI, 8, SetVUIRequestV8, StatusOnlyResultV7) \
  X(CallSetVUIV9, kProcSetVUI, 9, SetVUIRequestV8, StatusOnlyResultV7) \
  X(CallSetVUIV10, kProcSetVUI, 10, SetVUIRequestV8, StatusOnlyResultV7) \
  X(CallSetVUIV11, kProcSetVUI, 11, SetVUIRequest, StatusOnlyResult) \
  X(CallCreateVUIV7, kProcCreateVUI, 7, CreateVUIRequestV7, CreateVUIResultV7) \
  X(CallCreateVUIV8, kProcCreateVUI, 8, CreateVUIRequestV8, CreateVUIResultV7) \
  X(CallCreateVUIV9, kProcCreateVUI, 9, CreateVUIRequestV8, CreateVUIResultV7) \
  X(CallCreateVUIV10, kProcCreateVUI, 10, CreateVUIRequestV8, CreateVUIResultV7) \
  X(CallCreateVUIV11, kProcCreateVUI, 11, CreateVUIRequest, CreateVUIResult) \
  X(CallDeleteVUIV7, kProcDeleteVUI, 7, DeleteVUIRequestV7, StatusOnlyResultV7) \
  X(CallDeleteVUIV8, kProcDeleteVUI, 8, DeleteVUIRequestV8, StatusOnlyResultV7) \
  X(CallDeleteVUIV9, kProcDeleteVUI, 9, DeleteVUIRequestV8, StatusOnlyResultV7) \
  X(CallDeleteVUIV10, kProcDeleteVUI, 10, DeleteVUIRequestV8, StatusOnlyResultV7) \
  X(CallDeleteVUIV11, kProcDeleteVUI, 11, DeleteVUIRequest, StatusOnlyResult) \
  X(CallGetListVUIV7, kProcGetListVUI, 7, GetListVUIRequestV7, GetListFieldResultV7) \
  X(CallGetListVUIV8, kProcGetListVUI, 8, GetListVUIRequestV8, GetListFieldResultV7) \
  X(CallGetListVUIV9, kProcGetListVUI, 9, GetListVUIRequestV8, GetListFieldResultV7) \
  X(CallGetListVUIV10, kProcGetListVUI, 10, GetListVUIRequestV8, GetListFieldResultV7) \
  X(CallGetListVUIV11, kProcGetListVUI, 11, GetListVUIRequest, GetListFieldResult) \
  X(CallGetMultipleVUIsV8, kProcGetMultipleVUIs, 8, GetMultipleVUIsRequestV8, GetMultipleVUIsResultV8) \
  X(CallGetMultipleVUIsV9, kProcGetMultipleVUIs, 9, GetMultipleVUIsRequestV8, GetMultipleVUIsResultV8) \
  X(CallGetMultipleVUIsV10, kProcGetMultipleVUIs, 10, GetMultipleVUIsRequestV10, GetMultipleVUIsResultV8) \
  X(CallGetMultipleVUIsV11, kProcGetMultipleVUIs, 11, GetMultipleVUIsRequest, GetMultipleVUIsResult)

#define ZQ_SUPPORT_FILE_STUBS(X) \
  X(CallGetServerFileV7, kProcGetServerFile, 7, GetServerFileRequestV7, GetServerFileResultV7) \
  X(CallGetServerFileV8, kProcGetServerFile, 8, GetServerFileRequestV7, GetServerFileResultV7) \
  X(CallGetServerFileV9, kProcGetServerFile, 9, GetServerFileRequestV7, GetServerFileResultV7) \
  X(CallGetServerFileV10, kProcGetServerFile, 10, GetServerFileRequestV7, GetServerFileResultV7) \
  X(CallGetServerFileV11, kProcGetServerFile, 11, GetServerFileRequest, GetServerFileResult) \
  X(CallGetSupportFileV7, kProcGetSupportFile, 7, GetSupportFileRequestV7, GetSupportFileResultV7) \
  X(CallGetSupportFileV8, kProcGetSupportFile, 8, GetSupportFileRequestV8, GetSupportFileResultV7) \
  X(CallGetSupportFileV9, kProcGetSupportFile, 9, GetSupportFileRequestV8, GetSupportFileResultV7) \
  X(CallGetSupportFileV10, kProcGetSupportFile, 10, GetSupportFileRequestV8, GetSupportFileResultV7) \
  X(CallGetSupportFileV11, kProcGetSupportFile, 11, GetSupportFileRequest, GetSupportFileResult) \
  X(CallSetSupportFileV7, kProcSetSupportFile, 7, SetSupportFileRequestV7, StatusOnlyResultV7) \
  X(CallSetSupportFileV8, kProcSetSupportFile, 8, SetSupportFileRequestV8, StatusOnlyResultV7) \
  X(CallSetSupportFileV9, kProcSetSupportFile, 9, SetSupportFileRequestV8, StatusOnlyResultV7) \
  X(CallSetSupportFileV10, kProcSetSupportFile, 10, SetSupportFileRequestV8, StatusOnlyResultV7) \
  X(CallSetSupportFileV11, kProcSetSupportFile, 11, SetSupportFileRequest, StatusOnlyResult) \
  X(CallCreateSupportFileV7, kProcCreateSupportFile, 7, SetSupportFileRequestV7, StatusOnlyResultV7) \
  X(CallCreateSupportFileV8, kProcCreateSupportFile, 8, SetSupportFileRequestV8, StatusOnlyResultV7) \
  X(CallCreateSupportFileV9, kProcCreateSupportFile, 9, SetSupportFileRequestV8, StatusOnlyResultV7) \
  X(CallCreateSupportFileV10, kProcCreateSupportFile, 10, SetSupportFileRequestV8, StatusOnlyResultV7) \
  X(CallCreateSupportFileV11, kProcCreateSupportFile, 11, SetSupportFileRequest, StatusOnlyResult) \
  X(CallDeleteSupportFileV7, kProcDeleteSupportFile, 7, DeleteSupportFileRequestV7, StatusOnlyResultV7) \
  X(CallDeleteSupportFileV8, kProcDeleteSupportFile, 8, DeleteSupportFileRequestV8, StatusOnlyResultV7) \
  X(CallDeleteSupportFileV9, kProcDeleteSupportFile, 9, DeleteSupportFileRequestV8, StatusOnlyResultV7) \
  X(CallDeleteSupportFileV10, kProcDeleteSupportFile, 10, DeleteSupportFileRequestV8, StatusOnlyResultV7) \
  X(CallDeleteSupportFileV11, kProcDeleteSupportFile, 11, DeleteSupportFileRequest, StatusOnlyResult) \
  X(CallGetListSupportFileV7, kProcGetListSupportFile, 7, GetListSupportFileRequestV7, GetListFieldResultV7) \
  X(CallGetListSupportFileV8, kProcGetListSupportFile, 8, GetListSupportFileRequestV8, GetListFieldResultV7) \
  X(CallGetListSupportFileV9, kProcGetListSupportFile, 9, GetListSupportFileRequestV8, GetListFieldResultV7) \
  X(CallGetListSupportFileV10, kProcGetListSupportFile, 10, GetListSupportFileRequestV8, GetListFieldResultV7) \
  X(CallGetListSupportFileV11, kProcGetListSupportFile, 11, GetListSupportFileRequest, GetListFieldResult)

ZQ_MENU_STUBS(ZQ_DECLARE_STUB)
ZQ_VUI_STUBS(ZQ_DECLARE_STUB)
ZQ_SUPPORT_FILE_STUBS(ZQ_DECLARE_STUB)
