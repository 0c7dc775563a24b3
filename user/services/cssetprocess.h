// The process source of Set Fields: the target takes the output of a
// command. A command of the server form "@server:command" runs on that
// server, a few client commands answer from the window, and any other
// text runs as a program on the user's machine, through the consent gate,
// whose standard output is the value. Like the Run Process action the
// program is never handed to a shell: its defined text is split into
// arguments first and each is expanded alone. A program that has not ended
// within the time limit (the user profile's "Workflow" "ProcessTimeLimit",
// seconds, 60 when not above 0) is ended and fails the assignment.
// Business-time server commands take date fields as numbers.
#pragma once

#include "zfcstrct.h"

class CCSFieldInstanceList;
class CSchemaAdapter;
class CSetFieldsContext;
class CZQAssignStruct;
class CZQStatusList;
class CZQValueStruct;

// False, with message 1603 and the output as details, when the process
// failed (a code other than 0); the value stays null for a program the
// client may not run.
bool EvaluateProcessSource(CSetFieldsContext& context, CSchemaAdapter& window, CZQValueStruct& value,
                           CZQAssignStruct& assignment, CCSFieldInstanceList& fields, CZQStatusList& status);
