// ExpandFieldReferences: the texts of workflow actions (messages, names of
// servers and forms, field references of Set Characteristics) with the
// window's current values in place of their references. Environment
// variables ("%NAME%") are expanded first; then each reference between
// dollar signs: "$<field id>$" becomes the field's value text, "$-<n>$"
// and "$--<n>$" the text of keyword n and -n. A reference with a blank
// next to either dollar sign, naming a field the form lacks, or of any
// other form stays as written.
#pragma once

#include "genstr.h"

class CCSSchema;

// bQuote doubles single quotes in the values put in (SQL texts). With
// bMaskPasswords fields of masked values (the password fields 102 and
// 123) read "***": the form a trace line may show.
void ExpandFieldReferences(const char* pszText, CCSSchema* pForm, bool bQuote, CGNString& out,
                           bool bMaskPasswords = false);
