// Where Set Fields values come from beyond constants: an entry of another
// form found by a qualification, the current window ("*"), or one row of
// what an SQL command returns. These functions own the no-match and
// multiple-match rules, the pick lists and the selection names of fetched
// selection values. Codes of the match options (client codes):
//   no match:       0 error 1602, 1 every target NULL, others nothing
//   multiple match: 0 error 1611, 1 every target NULL, 2 the first, 3 a pick
//                   list, 7 the first with the query's locale flag set
#pragma once

#include <cstdint>

#include "genstr.h"

class CCSFieldInstanceList;
class CSchemaAdapter;
class CSetFieldsSQLSource;
class CUserWorkspace;
class CZQAssignFieldStruct;
class CZQEntryId;
class CZQFieldValueList;
class CZQInternalIdList;
class CZQQualifier;
class CZQStatusList;
class CZQValueStruct;

// The workspace of the window's session; null without one.
CUserWorkspace* WorkspaceOf(CSchemaAdapter& window);
// A form, server or view name that workflow names, its references expanded
// against the window (display texts, nothing quoted).
CGNString ExpandNameForWindow(CSchemaAdapter& window, const char* pszName);
// The values of the ids (one item per id that gives one) of the entry the
// qualification finds; form "*" reads the window itself.
bool GetValuesFromSource(CSchemaAdapter& window, CZQInternalIdList& ids, CZQFieldValueList& values,
                         const CZQQualifier* pQualifier, const char* pszServer, const char* pszForm,
                         uint32_t noMatch, uint32_t multiMatch, CCSFieldInstanceList& fields, CZQEntryId& entryId,
                         CZQStatusList& status);
// The chosen row of the source's command, column k (from 1) as the item of
// id k.
bool FetchRowFromSQL(CSchemaAdapter& window, CZQFieldValueList& values, CSetFieldsSQLSource& source,
                     CZQStatusList& status);
// One field source without the cache.
bool EvaluateFieldSource(CSchemaAdapter& window, CZQValueStruct& value, const CZQAssignFieldStruct& field,
                         CCSFieldInstanceList& fields, CZQStatusList& status);
// The values of the ids of one entry, selection values with the names of
// their fields.
bool ReadEntryValues(CZQInternalIdList& ids, CZQFieldValueList& values, const char* pszServer, const char* pszForm,
                     const CZQEntryId& entryId, CZQStatusList& status, CSchemaAdapter& window);

// Copies the attachment value names out of the field of the entry the
// field source read (entryId) into pszLocalPath, or into the temporary
// folder when it is null (see CopyEntryAttachment). False when the
// source's server is not connected or the copy failed (reasons in status).
bool CopySourceAttachment(CSchemaAdapter& window, const CZQAssignFieldStruct& field, const CZQEntryId& entryId,
                          const char* pszLocalPath, CZQValueStruct& value, CZQStatusList& status);
// The command of an SQL source for servers that expand no references
// themselves: field references become the window's values, single quotes
// doubled inside quoted literals. A value put outside quotes must read as
// a number, or the command would be another command: false with
// IDS_SQL_VALUE_NOT_NUMBER naming the field.
bool ExpandSQLCommand(const char* pszCommand, CSchemaAdapter& window, CGNString& out, CZQStatusList& status);

// A line of the process trace under "[ACTLNK]".
void WriteActLinkTrace(const char* pszFileLine, const char* pszText);
void WriteActLinkTraceId(const char* pszFileLine, int nString);
