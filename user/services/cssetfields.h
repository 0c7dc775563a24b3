// The Set Fields action: assignments evaluated against the window and
// converted for their target fields. Registered in the action dispatcher
// as CActiveLinkEngine::PerformSetFieldsAction; the evaluation of one
// assignment serves the other callers of assignments too.
#pragma once

#include <cstdint>

#include "zfcstrct.h"

class CCSFieldInstanceList;
class CSchemaAdapter;
class CSetFieldsContext;
class CZQAssignStruct;
class CZQStatusList;
class CZQValueStruct;

// The raw value of an assignment by its kind; bAvailable is cleared (the
// result true) for a source this client cannot evaluate yet.
bool EvaluateAssignmentValue(CSetFieldsContext& context, ZQInternalId targetId, CSchemaAdapter& window, int nKind,
                             CZQValueStruct& value, CZQAssignStruct& assignment, CCSFieldInstanceList& fields,
                             CZQStatusList& status, bool& bAvailable);
// The value evaluated and converted for the target's kind. A conversion
// error stops (type 2); one the value marks as a warning (its error code
// 1) leaves a warning and the converted value.
bool EvaluateAssignment(CSetFieldsContext& context, ZQInternalId targetId, CSchemaAdapter& window, int nKind,
                        CZQValueStruct& value, CZQAssignStruct& assignment, CCSFieldInstanceList& fields,
                        CZQStatusList& status, bool& bAvailable);
// False, with a type-2 message of the value's pending error number and
// argument, when the value carries a conversion error.
bool ReportValueError(const CZQValueStruct& value, CZQStatusList& status);
// A workflow message of the client's texts (csstrings.rc), with the
// appended text when one is given.
void AddWorkflowMessage(CZQStatusList& status, int nMessage, int nType, const char* pszAppended = nullptr);
