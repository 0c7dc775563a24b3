// What every page of the Options dialog reads and writes through: the
// default session's workspace and its user preferences (an item is
// assigned and saved at once), the application's preference set on the
// user's ini path, and the texts of the string table.
#pragma once

#include <map>
#include <string>

#include "afxstr.h"
#include "genstr.h"

class CPreferenceItem;
class CUserPreferences;
class CUserWorkspace;

// Null when the application has no default session yet.
CUserWorkspace* OptionsWorkspace();
// Null without a workspace or before its home folder was set.
CUserPreferences* OptionsPreferences();

void StorePreference(CPreferenceItem& item, const char* value);
// "1" or "0".
void StoreFlag(CPreferenceItem& item, bool on);
bool IsOn(const CPreferenceItem& item);

// The user's ini file: the workspace's, else the application's profile.
CGNString OptionsIniPath();
// A key of the application's preference set in the user's ini file.
CGNString ReadAppSetting(const char* section, const char* key, const char* defaultValue);
bool WriteAppSetting(const char* section, const char* key, const char* value);
// Whether the key is in the user's ini file, be it empty.
bool HasAppSetting(const char* section, const char* key);

// What a page showed of the application's preference set when it opened,
// each key as the text the page writes for it. A save writes only the keys
// whose text the user changed: another program on the same profile may
// have changed the others meanwhile, and those stay as the file holds them.
class CShownSettings {
 public:
  // Reads the key and takes the text read as shown.
  CGNString Read(const char* section, const char* key, const char* defaultValue);
  // Takes the text as shown, where the page shows a key otherwise than read.
  void Show(const char* section, const char* key, const char* text);
  // Whether the text is not the one shown (or the key was not shown).
  bool Changed(const char* section, const char* key, const char* text) const;
  // Writes the text unless it is the one shown and the file holds the key
  // (a key the file lacks is written as shown); true when written. A
  // written text is the one shown from then on, so that a second save of
  // the page (Apply, then OK) tells the same.
  bool Store(const char* section, const char* key, const char* text);

 private:
  std::map<std::string, std::string> m_shown;
};

CString LoadText(UINT id);
// A text of the string table with "%1" replaced by `arg`.
CString FormatText(UINT id, const char* arg);

// The login prompt policy the servers of the default session announce: 2
// when any announces 2, else 1 when any announces 1, else 0 (the rule the
// login applies to the same servers).
int LoginPromptPolicy();

// Check boxes and radio buttons of a page.
inline bool IsChecked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }
inline void SetChecked(HWND page, int id, bool on) { CheckDlgButton(page, id, on ? BST_CHECKED : BST_UNCHECKED); }
inline void EnableControl(HWND page, int id, bool on) { EnableWindow(GetDlgItem(page, id), on); }
