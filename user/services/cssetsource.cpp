// Set Fields sources from forms, the window and SQL (see cssetsource.h).
#include "cssetsource.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "csassignlocal.h"
#include "csexpand.h"
#include "csfldinst.h"
#include "csmsg.h"
#include "cspref.h"
#include "csschema.h"
#include "cssrccache.h"
#include "csvalue.h"
#include "cssrcpart.h"
#include "cswfexternal.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "csadapter.h"
#include "gntrace.h"
#include "zfcassign.h"
#include "zfcassignsrc.h"
#include "zfcmsgcat.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zfcsort.h"

#define ZQ_SOURCE_LINE_TEXT2(f, l) f ":" #l
#define ZQ_SOURCE_LINE_TEXT(f, l) ZQ_SOURCE_LINE_TEXT2(f, l)
#define ZQ_SOURCE_LINE ZQ_SOURCE_LINE_TEXT(__FILE__, __LINE__)

namespace {

CGNString StringOf(int nString)
{
  CGNString text;
  GetMessageTextByNumber(GetMessageCatalog(), text, nString);
  return text;
}

void AddClientMessage(CZQStatusList& status, int nMessage, int nType)
{
  status.AddEntryWithText(nMessage, nType, StringOf(nMessage));
}

// The connection of a source's server text: references expanded, "@" the
// window's server.
CZQServer* SourceConnection(CSchemaAdapter& window, const char* pszServer, CGNString& name)
{
  CCSSchema* pForm = window.GetSchema();
  if (pForm)
    ExpandFieldReferences(pszServer, *pForm, false, true, name, false);
  else
    name = pszServer;
  if (strcmp(name, "@") == 0)
    name = window.GetServerName();
  CUserWorkspace* pWorkspace = WorkspaceOf(window);
  return pWorkspace ? pWorkspace->GetServer(name) : nullptr;
}

void AppendNullItems(CZQInternalIdList& ids, CZQFieldValueList& values)
{
  for (int i = 0; i < ids.GetCount(); ++i) {
    CZQFieldValueStruct item;
    item.SetFieldId(ids.GetItem(i)->GetId());
    values.Add(item);
  }
}

bool GetCurrentWindowValues(CZQInternalIdList& ids, CZQFieldValueList& values, CCSFieldInstanceList& fields)
{
  for (int i = 0; i < ids.GetCount(); ++i) {
    CCSFieldInstance* pField = fields.FindField(ids.GetItem(i)->GetId());
    if (!pField)
      continue;
    CZQFieldValueStruct item;
    item.SetFieldId(pField->GetFieldId());
    if (CCSValue* pValue = pField->GetValue())
      item.GetValue() = *pValue;
    values.Add(item);
  }
  return true;
}

bool FetchEntryFromForm(CSchemaAdapter& window, CZQInternalIdList& ids, CZQFieldValueList& values,
                        const CZQQualifier* pQualifier, const char* pszServer, const char* pszForm, uint32_t noMatch,
                        uint32_t multiMatch, CCSFieldInstanceList& fields, CZQEntryId& entryId,
                        CZQStatusList& status)
{
  CCSSchema* pForm = window.GetSchema();
  CZQQualifier qualifier;
  if (pQualifier)
    qualifier = *pQualifier;
  CGNString formName = ExpandNameForWindow(window, pszForm);
  if (pForm) {
    ExpandExternalQualifiers(fields, qualifier, pForm, nullptr, true, status, formName);
    fields.ResolveQualifier(qualifier, CZQFieldValueOrArith::kFieldCurrentScreen, pForm, false, nullptr);
    fields.ResolveQualifier(qualifier, CZQFieldValueOrArith::kCurrencyFieldCurrentScreen, pForm, false, nullptr);
  }
  CUserWorkspace* pWorkspace = WorkspaceOf(window);
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  uint32_t maximum = 0;
  if (pPrefs && strcmp(pPrefs->LimitItemsReturn, "0") != 0)
    maximum = uint32_t(strtoul(pPrefs->MaxInQuery, nullptr, 10));

  CGNString serverName;
  CZQServer* pServer = SourceConnection(window, pszServer, serverName);
  if (!pServer)
    return false;
  const CZQNameType form(formName);
  CZQSortList sort;
  int nMode = 0;
  ZQSortList sortExport{0, nullptr};
  const bool bSort = pPrefs && pPrefs->GetSortCriteria(formName, serverName, sort, nMode) && nMode == 1 &&
                     sort.Export(&sortExport);

  CZQEntryListList entries;
  CZQStatusList query;
  const bool ok = pServer->GetListEntry(form, qualifier, entries, query, bSort ? &sortExport : nullptr,
                                        maximum, nullptr, nullptr, 0, multiMatch == 7 ? 1 : 0);
  status.Append(query);
  if (!ok)
    return false;

  const int nCount = entries.GetCount();
  int nChosen = 0;
  if (nCount == 0) {
    if (noMatch == 1) {
      AppendNullItems(ids, values);
      return true;
    }
    if (noMatch == 0) {
      AddClientMessage(status, IDS_NO_MATCH_ERROR, ZQRETURN_ERROR);
      return false;
    }
    return true;
  }
  if (nCount > 1 && multiMatch != 2 && multiMatch != 7) {
    switch (multiMatch) {
    case 0:
      AddClientMessage(status, IDS_MULTIPLE_MATCH_ERROR, ZQRETURN_ERROR);
      return false;
    case 1:
      AppendNullItems(ids, values);
      return true;
    case 3: {
      CAppAdapter* pApp = window.GetAppAdapter();
      nChosen = pApp ? pApp->ShowEntryPickList(entries, &window) : -1;
      if (nChosen < 0 || nChosen >= nCount) {
        status.RemoveAll(true);
        return false;
      }
      break;
    }
    default:
      return true;
    }
  }
  entryId = entries.GetItem(nChosen)->GetEntryId();
  return ReadEntryValues(ids, values, serverName, formName, entryId, status, window);
}

void TraceCount(const char* pszFileLine, uint32_t count)
{
  CGNString text;
  text.sprintf("%ul", static_cast<unsigned>(count));
  WriteActLinkTrace(pszFileLine, text);
}

bool IsNumberText(const CGNString& text)
{
  const char* p = text;
  while (*p == ' ')
    ++p;
  if (!*p)
    return false;
  char* pEnd = nullptr;
  strtod(p, &pEnd);
  if (pEnd == p)
    return false;
  while (*pEnd == ' ')
    ++pEnd;
  return *pEnd == '\0';
}

}  // namespace

CUserWorkspace* WorkspaceOf(CSchemaAdapter& window)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  return pApp ? pApp->GetWorkspace() : nullptr;
}

CGNString ExpandNameForWindow(CSchemaAdapter& window, const char* pszName)
{
  CGNString name;
  if (CCSSchema* pForm = window.GetSchema())
    ExpandFieldReferences(pszName, *pForm, false, true, name, false);
  else
    name = pszName;
  return name;
}

void WriteActLinkTrace(const char* pszFileLine, const char* pszText)
{
  CGNGlobalTrace::Instance()->WriteMsg(pszFileLine, 516, "[ACTLNK]", "%s", pszText ? pszText : "");
}

void WriteActLinkTraceId(const char* pszFileLine, int nString)
{
  WriteActLinkTrace(pszFileLine, StringOf(nString));
}

bool GetValuesFromSource(CSchemaAdapter& window, CZQInternalIdList& ids, CZQFieldValueList& values,
                         const CZQQualifier* pQualifier, const char* pszServer, const char* pszForm,
                         uint32_t noMatch, uint32_t multiMatch, CCSFieldInstanceList& fields, CZQEntryId& entryId,
                         CZQStatusList& status)
{
  values.Free();
  if (strcmp(pszForm, "*") == 0)
    return GetCurrentWindowValues(ids, values, fields);
  return FetchEntryFromForm(window, ids, values, pQualifier, pszServer, pszForm, noMatch, multiMatch, fields,
                            entryId, status);
}

bool ReadEntryValues(CZQInternalIdList& ids, CZQFieldValueList& values, const char* pszServer, const char* pszForm,
                     const CZQEntryId& entryId, CZQStatusList& status, CSchemaAdapter& window)
{
  CUserWorkspace* pWorkspace = WorkspaceOf(window);
  CZQServer* pServer = pWorkspace ? pWorkspace->GetServer(pszServer) : nullptr;
  if (!pServer)
    return false;
  const CZQNameType form(pszForm);
  CZQStatusList read;
  const bool ok = pServer->GetEntry(form, entryId, ids, values, read);
  status.Append(read);
  if (!ok)
    return false;
  // Selection values carry their field's names; a failed read of the
  // definitions leaves the numbers alone.
  CZQInternalIdList selections;
  for (int i = 0; i < values.GetCount(); ++i)
    if (values.GetItem(i)->GetValue().GetDataType() == ZQDATA_TYPE_ENUM)
      selections.AddUnique(CZQInternalId(values.GetItem(i)->GetFieldId()));
  if (selections.GetCount() == 0)
    return true;
  CZQBaseFieldList definitions;
  CZQStatusList ignored;
  if (!pServer->GetMultipleFields(form, &selections, 4, definitions, ignored))
    return true;
  for (int i = 0; i < values.GetCount(); ++i) {
    CZQFieldValueStruct* pItem = values.GetItem(i);
    if (pItem->GetValue().GetDataType() != ZQDATA_TYPE_ENUM)
      continue;
    auto* pField = dynamic_cast<CZQDataField*>(definitions.FindById(pItem->GetFieldId()));
    if (!pField || pField->GetFieldType() != 3)
      continue;
    // A definition read from the server keeps its names in its limits.
    CZQNameList names;
    pField->GetFieldLimit().GetEnumNames(names);
    pItem->GetValue().SetEnumNames(names.GetCount() ? names : pField->GetEnumNames());
  }
  return true;
}

bool FetchRowFromSQL(CSchemaAdapter& window, CZQFieldValueList& values, CSetFieldsSQLSource& source,
                     CZQStatusList& status)
{
  CGNString serverName;
  CZQServer* pServer = SourceConnection(window, source.server.GetName(), serverName);
  if (!pServer)
    return false;
  if (strcmp(pServer->GetDatabaseType(), "Flat File") == 0) {
    status.AddMessage(88, ZQRETURN_WARNING);
    return false;
  }
  WriteActLinkTraceId(ZQ_SOURCE_LINE, IDS_SQL_SET_FIELDS);
  CZQValueListList rows;
  uint32_t matches = 0;
  CZQStatusList call;
  bool ok;
  if (source.level >= 6 && source.pAssignment) {
    CZQAssignSQLStruct& sql = *source.pAssignment;
    CGNString text;
    ok = pServer->GetListSQLForActiveLink(sql.GetExtensionText(), uint32_t(sql.GetExtensionNumber(0)),
                                          sql.GetExtensionNumber(1), ZQTimestamp(sql.GetExtensionNumber(2)),
                                          &sql.GetExtensionList1(), &sql.GetExtensionList2(), rows, &matches, text,
                                          call, 0);
  } else {
    ok = pServer->GetListSQL(source.expanded, rows, &matches, call, 0);
  }
  status.Append(call);
  if (!ok) {
    WriteActLinkTraceId(ZQ_SOURCE_LINE, IDS_SQL_SET_FIELDS_FAILED);
    return false;
  }
  WriteActLinkTraceId(ZQ_SOURCE_LINE, IDS_SQL_RETURNED);
  const int nRows = rows.GetCount();
  TraceCount(ZQ_SOURCE_LINE, uint32_t(nRows));
  values.Free();
  int nChosen = 0;
  if (nRows == 0) {
    if (source.noMatch == 1) {
      WriteActLinkTraceId(ZQ_SOURCE_LINE, IDS_NO_MATCH_NULL);
      return true;
    }
    AddClientMessage(status, IDS_NO_MATCH_ERROR, ZQRETURN_ERROR);
    WriteActLinkTraceId(ZQ_SOURCE_LINE, IDS_NO_MATCH_ERROR_TRACE);
    return false;
  }
  if (nRows > 1 && source.multiMatch != 2 && source.multiMatch != 7) {
    switch (source.multiMatch) {
    case 0:
      AddClientMessage(status, IDS_MULTIPLE_MATCH_ERROR, ZQRETURN_ERROR);
      WriteActLinkTraceId(ZQ_SOURCE_LINE, IDS_MULTI_MATCH_ERROR_TRACE);
      return false;
    case 1:
      WriteActLinkTraceId(ZQ_SOURCE_LINE, IDS_MULTI_MATCH_NULL);
      return true;
    case 3: {
      WriteActLinkTraceId(ZQ_SOURCE_LINE, IDS_MULTI_MATCH_PICKLIST);
      CAppAdapter* pApp = window.GetAppAdapter();
      nChosen = pApp ? pApp->ShowSqlPickList(rows, &window) : -1;
      if (nChosen < 0 || nChosen >= nRows)
        return false;
      break;
    }
    default:
      return true;
    }
  }
  CZQValueList* pRow = rows.GetItem(nChosen);
  for (int i = 0; pRow && i < pRow->GetCount(); ++i) {
    CZQFieldValueStruct item;
    item.SetFieldId(ZQInternalId(i + 1));
    item.GetValue() = *pRow->GetItem(i);
    values.Add(item);
  }
  return true;
}

bool EvaluateFieldSource(CSchemaAdapter& window, CZQValueStruct& value, const CZQAssignFieldStruct& field,
                         CCSFieldInstanceList& fields, CZQStatusList& status)
{
  value = CZQValueStruct();
  // The window itself gives whole fields and currency parts only.
  if (field.HasStarFormName() && field.GetKind() != CZQAssignFieldStruct::kField &&
      field.GetKind() != CZQAssignFieldStruct::kCurrency)
    return false;
  CZQInternalIdList ids;
  ids.AddUnique(CZQInternalId(field.GetFieldId()));
  CZQFieldValueList values;
  CZQEntryId entryId;
  if (!GetValuesFromSource(window, ids, values, field.GetQualifier(), field.GetServerName(), field.GetFormName(),
                           field.GetNoMatchOption(), field.GetMultiMatchOption(), fields, entryId, status))
    return false;
  if (values.GetCount() == 0)
    return field.HasStarFormName();
  TakeSourcePart(field, values.GetItem(0)->GetValue(), window, value);
  return true;
}

bool ExpandSQLCommand(const char* pszCommand, CSchemaAdapter& window, CGNString& out, CZQStatusList& status)
{
  out = "";
  CCSSchema* pForm = window.GetSchema();
  if (!pForm) {
    out = pszCommand;
    return true;
  }
  // Quoted literals expand with their quotes doubled; outside them each
  // reference is expanded alone and must give a number.
  const char* p = pszCommand;
  while (*p) {
    if (*p == '\'') {
      const char* pEnd = p + 1;
      while (*pEnd && !(*pEnd == '\'' && pEnd[1] != '\''))
        pEnd += *pEnd == '\'' ? 2 : 1;
      CGNString literal(std::string(p, pEnd).c_str()), expanded;
      ExpandFieldReferences(literal, *pForm, true, false, expanded, true);
      out += expanded;
      if (*pEnd)
        out += "'";
      p = *pEnd ? pEnd + 1 : pEnd;
      continue;
    }
    const char* pClose = *p == '$' ? strchr(p + 1, '$') : nullptr;
    if (pClose) {
      CGNString reference(std::string(p, pClose + 1).c_str()), expanded;
      ExpandFieldReferences(reference, *pForm, false, false, expanded, true);
      if (strcmp(expanded, reference) != 0) {
        if (!IsNumberText(expanded)) {
          CGNString format = StringOf(IDS_SQL_VALUE_NOT_NUMBER), text;
          text.sprintf(format, static_cast<const char*>(reference));
          status.AddEntryWithText(IDS_SQL_VALUE_NOT_NUMBER, ZQRETURN_ERROR, text);
          return false;
        }
        out += expanded;
        p = pClose + 1;
        continue;
      }
    }
    const char* pNext = p + 1;
    while (*pNext && *pNext != '\'' && *pNext != '$')
      ++pNext;
    CGNString plain(std::string(p, pNext).c_str()), expanded;
    ExpandFieldReferences(plain, *pForm, false, false, expanded, true);
    out += expanded;
    p = pNext;
  }
  return true;
}

bool CopySourceAttachment(CSchemaAdapter& window, const CZQAssignFieldStruct& field, const CZQEntryId& entryId,
                          const char* pszLocalPath, CZQValueStruct& value, CZQStatusList& status)
{
  CGNString serverName;
  CZQServer* pServer = SourceConnection(window, field.GetServerName(), serverName);
  if (!pServer)
    return false;
  return CopyEntryAttachment(value, ExpandNameForWindow(window, field.GetFormName()), *pServer, entryId,
                             field.GetFieldId(), pszLocalPath, status);
}
