// The client commands of workflow that act on the window or the program
// rather than on field values: the attachment commands, the preference
// commands and the command that runs the active links of one execute-on
// condition; also the keyword and field value lists that server-side
// workflow calls (server processes, Direct SQL) send with their request.
// The Run Process action and process sources of Set Fields recognise the
// command words; the work is done here.
//
// A preference command reaches only the preferences of the client's
// table: a number outside it is refused, and a preference that names a
// file or a program asks the consent gate with the value before it is
// written.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zqapi.h"

class CActiveLinkEngine;
class CCSFieldInstanceList;
class CSchemaAdapter;
class CUserWorkspace;
class CZQStatusList;

// The window's result code of the attachment operation the command word
// names; 2 when nothing was done. The text is the whole command: the
// field id follows the first blank, then an optional file name (one pair
// of enclosing double quotes removed).
int PerformAttachmentCommand(const CGNString& commandWord, const CGNString& commandText, CSchemaAdapter& window);

// The preference's value from the workspace's set; an empty key takes the
// table row's key. False without a workspace or set, or when the set
// cannot read it.
bool GetPreferenceCommand(CUserWorkspace* pWorkspace, long preferenceNumber, CGNString& value,
                          const CGNString& key);
// Writes the value, loads every preference again and lets the program
// apply the change. False without a workspace or set, for a number
// outside the table (a warning in status), when the consent gate refuses
// a file or program preference, or when the set refuses the write.
bool SetPreferenceCommand(CActiveLinkEngine& engine, CSchemaAdapter& window, long preferenceNumber,
                          const CGNString& value, const CGNString& key, CZQStatusList& status);
// A server preference set is read again from its server; a local one needs
// nothing (true).
bool RefreshPreferencesCommand(CActiveLinkEngine& engine, CSchemaAdapter& window, unsigned char flag);

// Runs the window's active links of the event the execute-on mask names;
// events of a field need a field id (none: nothing runs, true). A mask of
// no event traces that and answers true.
bool RunActiveLinksForMask(CActiveLinkEngine& engine, CSchemaAdapter& window, CCSFieldInstanceList& fields,
                           uint32_t mask, ZQInternalId fieldId, bool bFlag);

// Each item's keyword evaluated for the window, as a character value.
void FillKeywordValues(ZQFieldValueList& keywords, CSchemaAdapter& window);
// Each item of a field the window has takes a deep copy of that field's
// value; the others keep theirs.
void FillFieldValues(ZQFieldValueList& fields, CSchemaAdapter& window);
// Owned copies of a list's items and values, freed by the destructor: the
// lists a server call sends are filled on such a copy, never on the
// action's own.
class CFilledValueList {
public:
  explicit CFilledValueList(const ZQFieldValueList& source);
  ~CFilledValueList();
  CFilledValueList(const CFilledValueList&) = delete;
  CFilledValueList& operator=(const CFilledValueList&) = delete;
  ZQFieldValueList& Get() { return m_list; }

private:
  ZQFieldValueList m_list{0, nullptr};
};
