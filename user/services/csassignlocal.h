// Assignments evaluated on one open window, without a Set Fields action's
// source cache: dialog outputs, guide steps, Push Fields and function
// arguments read the window's own fields. Also the conversion of a value
// to the kind of the field that receives it, and the copy of an attachment
// out of a stored entry into the temporary folder so that a field can take
// it as a local file.
#pragma once

#include <cstdint>

#include "zfcstrct.h"

class CActiveLinkEngine;
class CCSFieldInstance;
class CCSFieldInstanceList;
class CSchemaAdapter;
class CZQArithOpAssignStruct;
class CZQAssignStruct;
class CZQEntryId;
class CZQFieldAssignList;
class CZQNameList;
class CZQServer;
class CZQStatusList;
class CZQValueStruct;

// The value of the assignment on the window; value starts null. Kinds:
// 0 null; 1 the constant with its keywords resolved ($DEFAULT$ gives
// pszDefault, may be null) and the user's date display mode; 2 the field
// of the window whatever form the source names (missing: null), or a part
// of its currency value; 4 the arithmetic below. Functions (5), processes
// (3), DDE (6) and SQL (7) give false without a message: callers that take
// them reject them first. A window value the field could not read gives
// its error and false.
bool EvaluateAssignmentLocal(CZQValueStruct& value, CCSFieldInstanceList& fields, CZQAssignStruct& assignment,
                             CSchemaAdapter& window, const char* pszDefault, CZQStatusList& status);
// Both operands on the window, keywords as text, then the value
// arithmetic. No operand check or conversion (Set Fields makes those).
bool EvaluateArithmeticLocal(CZQValueStruct& value, CCSFieldInstanceList& fields,
                             CZQArithOpAssignStruct& arithmetic, CSchemaAdapter& window, const char* pszDefault,
                             CZQStatusList& status);

// The value converted by the value class of the field type code: a diary
// first becomes its history text; selections take pSelectionNames (may be
// null); group lists (12) read ids on pszServer, as group names with
// bGroupFlag, as dynamic (role) lists with bRoleFlag. False for a kind
// without a value class (no message) or a value the class cannot take
// (its error, type 2).
bool ConvertValueForFieldKind(CActiveLinkEngine& engine, CZQValueStruct& value, int nFieldKind,
                              const CZQNameList* pSelectionNames, bool bGroupFlag, const char* pszServer,
                              bool bRoleFlag, CZQStatusList& status);
// The value converted for the target field of the window. An attachment
// read from a window field into an attachment target is first copied out
// of the window's entry entryId. pServer (may be null) is the target's
// server: its group capability makes the dynamic group lists (112,
// 60000-60999) name groups.
bool ConvertAssignedValue(CActiveLinkEngine& engine, CSchemaAdapter& window, CCSFieldInstance& target,
                          ZQInternalId targetId, CZQServer* pServer, CZQAssignStruct& assignment,
                          const CZQEntryId& entryId, CZQValueStruct& value, CZQStatusList& status);
// The pairs evaluated over the source window's fields (fields) and written
// into the target window's fields, in list order, values converted for
// each target field on pServer (may be null). A pair whose field the
// target lacks is evaluated only; a global target field takes the value
// in the source window too. The first pair that fails shows its statuses
// for the target window and ends the list (earlier ones stay written):
// false then.
bool ReturnAssignedValues(CActiveLinkEngine& engine, CZQFieldAssignList& pairs, CCSFieldInstanceList& fields,
                          CSchemaAdapter& source, CSchemaAdapter& target, CZQServer* pServer);
// The flags of a group-list target: bRole for the dynamic lists (112,
// 60000-60999); bGroup for the assignee lists (104, 2000-2199) and, on a
// server (may be null) with the group capability, the dynamic ones too.
void GetGroupListFlags(ZQInternalId targetId, CZQServer* pServer, bool& bGroup, bool& bRole);
// Copies the attachment the value names out of the entry's field into the
// temporary folder, under the file part of its name, and makes the value
// name that copy (sizes kept). Nothing to copy (true, value unchanged): no
// name, the entry has no such attachment (106) or a different one. A file
// name that is "." or "..", holds ":" or names a device is refused; any
// other read error fails with its statuses.
bool CopyAttachmentFromEntry(CActiveLinkEngine& engine, CZQValueStruct& value, const char* pszForm,
                             CZQServer& server, const CZQEntryId& entryId, ZQInternalId sourceFieldId,
                             CZQStatusList& status);
// The same copy into pszLocalPath, a file the caller chose (it is
// overwritten); null gives the temporary folder and the name's file part.
bool CopyEntryAttachment(CZQValueStruct& value, const char* pszForm, CZQServer& server, const CZQEntryId& entryId,
                         ZQInternalId sourceFieldId, const char* pszLocalPath, CZQStatusList& status);
