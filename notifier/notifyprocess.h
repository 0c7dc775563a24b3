// The process command: a program with parameters in which the keywords
// "$ENTRYID$", "$MESSAGE$", ... stand for the values of an alert, run for
// every arriving alert (when set) and by the options' Test button.
#pragma once

#include "genlist.h"
#include "genstr.h"
#include "notification.h"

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
// Runs the command for the alert: the program found in the command as
// written, each parameter with its keywords replaced (unquoted) and passed
// as one argument, started in the program's folder. A start that fails is
// reported with message 2066; false then.
bool RunAlertProcess(const char* command, const CNotification& alert);
