// The process command: a program with parameters in which the keywords
// "$ENTRYID$", "$MESSAGE$", ... stand for the values of an alert, run for
// every arriving alert (when set) and by the options' Test button.
#pragma once

#include "genlist.h"
#include "genstr.h"
#include "notification.h"

// The keywords in the order of the Keywords menu ("$ENTRYID$" to
// "$UTCTIMESTAMP$", index 0 to 9); null outside.
const char* AlertKeyword(int index);
// The alert of the options' Test button.
CNotification TestAlert();
// The keywords' values for one alert (and the alert client's user), in one
// pass from left to right: a value is never searched for keywords again.
// Values that hold a blank (and the calendar times always) are put in
// double quotes unless `quote` is false.
void SubstituteAlertKeywords(CGNString& text, const CNotification& alert, const char* user, bool quote = true);
// Splits a command into its program (up to and including the first ".EXE",
// else ".COM", found after the first character; else the whole command in
// upper case) and its parameters, which blanks separate and double quotes
// group.
void SplitAlertCommand(const char* command, CGNString& program, CGNStringList& parameters);
// Whether the command's program exists: the file named, or one of that
// name where the system looks for programs when it names no folder.
bool AlertProgramFound(const char* command);
// Runs the command for the alert (blanks around it ignored): the program
// found in the command as written, each parameter with its keywords replaced (unquoted) and passed
// as one argument, started in the program's folder. A start that fails is
// reported with message 2066; false then.
bool RunAlertProcess(const char* command, const CNotification& alert);
