// The user client's 68 preferences. Each is a CPreferenceItem: its text is
// the value, and it knows its section, key and default and reads and writes
// itself through the preference set it was loaded with (the local zq.ini
// set or the preference server's). Readers take the text; a writer assigns
// and calls Save, which writes that one key and nothing else. Without a set
// every value stays empty and saves do nothing.
//
// The per-form sort criteria of the results list live in section
// "SortCriteria" of the same set, one key "<server><<form>>" each.
#pragma once

#include "genstr.h"

class CZQSortList;
class IZQPreferenceSet;

class CPreferenceItem : public CGNString {
public:
  CPreferenceItem(const char* pszSection, const char* pszKey, const char* pszDefault);
  CPreferenceItem(const CPreferenceItem&) = delete;
  CPreferenceItem& operator=(const CPreferenceItem&) = delete;
  ~CPreferenceItem() override;
  using CGNString::operator=;

  // Remembers both; with a set, reads the key. A key the set does not
  // answer for takes the default (a stored empty text stays empty).
  virtual void Load(const CGNString* pFile, IZQPreferenceSet* pSet);
  // Writes the value under the key; nothing without a set.
  void Save();

  const CGNString& GetSection() const { return m_section; }
  const CGNString& GetKey() const { return m_key; }
  const CGNString& GetDefault() const { return m_default; }

private:
  CGNString m_section, m_key, m_default;
  const CGNString* m_pFile = nullptr;
  IZQPreferenceSet* m_pSet = nullptr;
};

// "DispDateMode": "0", "1" or "2"; anything else loads as "1".
class CDispDateModePreference : public CPreferenceItem {
public:
  CDispDateModePreference() : CPreferenceItem("Desktop", "DispDateMode", "1") {}
  using CGNString::operator=;

  void Load(const CGNString* pFile, IZQPreferenceSet* pSet) override;
  // Stores "2" for mode 2, "1" for mode 1, "0" otherwise, and saves.
  void SetMode(int nMode);
  bool IsMode(int nMode) const;
};

// The preferences in member order: member, section, key, default.
#define ZQ_USER_PREFERENCES(X)                                   \
  X(DefSchemaView, "Move", "DefSchemaView", "")                  \
  X(ColumnSeparator, "Report", "ColumnSeparator", " ")           \
  X(RecordSeparator, "Report", "RecordSeparator", " ")           \
  X(DefLinesPerPage, "Report", "DefLinesPerPage", "66")          \
  X(DefLeftMargin, "Report", "DefLeftMargin", "0")               \
  X(DefRightMargin, "Report", "DefRightMargin", "0")             \
  X(DefTopMargin, "Report", "DefTopMargin", "1")                 \
  X(DefBottomMargin, "Report", "DefBottomMargin", "1")           \
  X(TitleSeparatorChar, "Report", "TitleSeparatorChar", "-")     \
  X(DefPageBreakPer, "Report", "DefPageBreakPer", "7")           \
  X(DefTitlesPer, "Report", "DefTitlesPer", "7")                 \
  X(DDEAppEnable, "Report", "DDEAppEnable", "0")                 \
  X(DblClick, "Query", "DblClick", "0")                          \
  X(Admin_ShowHiddenSchemas, "Desktop", "Admin-ShowHiddenSchemas", "1") \
  X(ShowQueryBar, "Query", "ShowQueryBar", "0")                  \
  X(SubmitOnOpen, "Submit", "SubmitOnOpen", "1")                 \
  X(QueryOnOpen, "Query", "QueryOnOpen", "0")                    \
  X(PromptForLogin, "Desktop", "PromptForLogin", "0")            \
  X(MaxInQuery, "Query", "MaxInQuery", "1000")                   \
  X(TransactionTimeout, "DDE", "TransactionTimeout", "30")       \
  X(AppResponseTimeout, "DDE", "AppResponseTimeout", "20")       \
  X(RefreshTablesOnLoad, "Query", "RefreshTablesOnLoad", "1")    \
  X(Maximize_ZQ, "Desktop", "Maximize_ZQ", "0")                  \
  X(SaveWindowOnClose, "Desktop", "SaveWindowOnClose", "0")      \
  X(SaveWindowsOnExit, "Desktop", "SaveWindowsOnExit", "0")      \
  X(SchemasToRemember, "Desktop", "SchemasToRemember", "5")
#define ZQ_USER_PREFERENCES_2(X)                                 \
  X(DiaryOrder, "Desktop", "DiaryOrder", "1")                    \
  X(ShowMacroBar, "Desktop", "ShowMacroBar", "0")                \
  X(ShowToolBar, "Desktop", "ShowToolBar", "1")                  \
  X(ShowStatusBar, "Desktop", "ShowStatusBar", "1")              \
  X(MaximizeWindowOnOpen, "Desktop", "MaximizeWindowOnOpen", "0") \
  X(DeleteMacro, "Confirm", "DeleteMacro", "1")                  \
  X(DeleteSearch, "Confirm", "DeleteSearch", "1")                \
  X(AfterEachSend, "Confirm", "AfterEachSend", "0")              \
  X(DeleteReport, "Confirm", "DeleteReport", "0")                \
  X(LimitItemsReturn, "Query", "LimitItemsReturn", "0")          \
  X(ExternalViewerEnabled, "Report", "ExternalViewerEnabled", "0") \
  X(ExternalViewer, "Report", "ExternalViewer", "")              \
  X(ResultOpenOnDblClk, "Query", "ResultOpenOnDblClk", "0")      \
  X(SplitResultsView, "Query", "SplitResultsView", "0")          \
  X(WorkflowLogEnabled, "Logging", "WorkflowLogEnabled", "0")    \
  X(ActiveLinkLogEnabled, "Logging", "ActiveLinkLogEnabled", "0") \
  X(MacroLogEnabled, "Logging", "MacroLogEnabled", "0")          \
  X(FilterLogEnabled, "Logging", "FilterLogEnabled", "0")        \
  X(SQLLogEnabled, "Logging", "SQLLogEnabled", "0")              \
  X(APILogEnabled, "Logging", "APILogEnabled", "0")              \
  X(ExtendedLogEnabled, "Logging", "ExtendedLogEnabled", "0")    \
  X(ActiveLinkFile, "Debug", "ActiveLinkFile", "workflow.log")   \
  X(MaxAgeInMinutes, "Performance", "MaxAgeInMinutes", "720")    \
  X(MinAgeInMinutes, "Performance", "MinAgeInMinutes", "180")    \
  X(UsageThreshold, "Performance", "UsageThreshold", "3")        \
  X(PercentOfMemory, "Performance", "PercentOfMemory", "20")     \
  X(TZ, "Desktop", "TZ", "")                                     \
  X(DisplayLocale, "Desktop", "DisplayLocale", "")               \
  X(DateStyle, "Desktop", "DateStyle", "")                       \
  X(Currency, "Desktop", "Currency", "")                         \
  X(PaneLayout, "Desktop", "PaneLayout", "0")                    \
  X(ReportServer, "Report", "ReportServer", "")                  \
  X(FlatLookOnForms, "Desktop", "FlatLookOnForms", "0")          \
  X(SchemaViewExt, "Move", "SchemaViewExt", "")                  \
  X(ODBCUseUnderscores, "Report", "ODBCUseUnderscores", "0")     \
  X(HomePageServer, "HomePage", "HomePageServer", "")            \
  X(HomePageForm, "HomePage", "HomePageForm", "")                \
  X(ClassicTaskList, "HomePage", "ClassicTaskList", "0")         \
  X(OpenHomePageAuto, "HomePage", "OpenHomePageAuto", "1")       \
  X(AccessibleMode, "Accessibility", "AccessibleMode", "0")      \
  X(ServerListSource, "Desktop", "ServerListSource", "1")

class CUserPreferences {
public:
  // Builds and loads every item on the profile path (kept by reference:
  // the workspace's member) and the set (not owned; may be null).
  CUserPreferences(const CGNString* pFile, IZQPreferenceSet* pSet);
  CUserPreferences(const CUserPreferences&) = delete;
  CUserPreferences& operator=(const CUserPreferences&) = delete;

  // Mode 1, 2 or 3 (any other number reads 1) and the field ids with
  // their directions (1 when missing). False without a set, for an empty
  // value, or for fewer parts than the count asks for.
  bool GetSortCriteria(const char* pszForm, const char* pszServer, CZQSortList& sort, int& nMode);
  // "<mode>|<count>" and "|<id>\<direction>" per item; nothing without a set.
  void SetSortCriteria(const char* pszForm, const char* pszServer, CZQSortList& sort, int nMode);

  // The items in member order, for whoever walks them all.
  static constexpr int kCount = 68;
  CPreferenceItem& GetItem(int i);

#define ZQ_PREFERENCE_MEMBER(member, section, key, def) CPreferenceItem member{section, key, def};
  ZQ_USER_PREFERENCES(ZQ_PREFERENCE_MEMBER)
  CDispDateModePreference DispDateMode;
  ZQ_USER_PREFERENCES_2(ZQ_PREFERENCE_MEMBER)
#undef ZQ_PREFERENCE_MEMBER

private:
  const CGNString* m_pFile;
  IZQPreferenceSet* m_pSet;
};
