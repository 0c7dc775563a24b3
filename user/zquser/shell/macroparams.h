// Macro parameters handed in from outside the program (automation and
// DDE), each a name, "=" and a value.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "afxstr.h"
#include "genlist.h"
#include "genstr.h"

// Splits at the first "=": the name before it (blanks trimmed, not empty)
// and the value after it as given. False for a text without "=" or name.
bool ParseParmVal(const char* pszText, CGNString& name, CGNString& value);

// The automation argument: nothing (empty or missing) for no parameters,
// one text, or an array of texts. Each goes through ParseParmVal into the
// two lists; false, with the first text that does not split in bad (or
// the lists' type when it is neither text nor array), lists unchanged.
bool ValidateParmList(const VARIANT& list, CGNStringList& names, CGNStringList& values, CString& bad);
