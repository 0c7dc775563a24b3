// CCSSchema: the services' side of one open form. It asks the session's
// factory for the definition, holds the field instances, the current view
// and the shared active-link engine it gets back, the interval list of its
// timed active links, the window commands its view allows, and answers the
// keywords that depend on the form, its help text and the reformatting of
// result lists read from it, and holds the window's guide context. The
// guide keywords read that context, the field keywords the current field
// of the session's current window, EVENTTYPE and EVENTSRCWINID the event
// broker's current event;
// query-by-example (csqbe.cpp), qualifications as text (csqualtext.cpp) and
// the entry operations (csentryops.cpp) come with their own files.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cscharmenu.h"
#include "csfldhelp.h"
#include "csfldinst.h"
#include "zfcentlst.h"
#include "zfcstrct.h"

class CActiveLinkEngine;
class CAppAdapter;
class CGuideContext;
class CCSTableRefresh;
class CFieldIdTextList;
class CZQQualifier;
class CZQSortList;
class CSchemaAdapter;
class CZQActiveLink;
class CZQSchema;
class CZQServer;
class CZQVui;

// An enabled active link of the form that runs on its interval: the
// workflow engine's timers find their period here.
struct CCSIntervalEntry {
  CZQNameType name;
  uint32_t interval = 0;   // seconds
  uint32_t countdown = 0;  // seconds to the link's next run in this window
};

class CCSSchema {
public:
  explicit CCSSchema(CAppAdapter* pSession);
  CCSSchema(const CCSSchema&) = delete;
  CCSSchema& operator=(const CCSSchema&) = delete;
  // Gives the definition and the menus back to the session's factories.
  ~CCSSchema();

  // The form's definition through the session's form factory, the way a
  // form window opens it (cache used, validated, property mode 1); false
  // with the reason in the status list. An empty name fails at once; a
  // failure names the user and the server under messages 329, 612 and 59.
  // On success the interval list is built, the result-list columns are
  // named, the workspace's user is kept, set A of every field is saved and
  // the view's commands read.
  bool Open(const char* pszForm, const char* pszView, const char* pszServer, CZQStatusList& status,
            const char* pszLocale = nullptr);
  // The same with every option of the request a window passes: use cache,
  // all views, a further flag the factory has no use for, fresh copy,
  // property mode, a factory number (negative: none; the factory keeps no
  // number), view extension, validate and the locale (empty: the
  // connection's).
  bool Open(const char* pszForm, const char* pszView, const char* pszServer, CZQStatusList& status, bool bUseCache,
            bool bAllViews, bool bFurther, bool bFreshCopy, int nPropMode, int nFactoryNumber, bool bViewExt,
            bool bValidate, const char* pszLocale);

  CAppAdapter* GetSession() const { return m_pSession; }
  // The connection's own name of the server the form was opened on.
  const CZQServerNameType& GetServerName() const { return m_server; }
  // The open form's views and its fields' display parts as definition
  // text: "begin schema", the name line, the views, each field's section
  // in instance order, and "end". False, the text empty, without a form.
  bool GetDefinitionText(CGNString& text);
  CZQSchema* GetSchema() const { return m_pSchema; }
  // The definition's name; an empty name without a definition.
  const CZQNameType& GetSchemaName() const;
  CCSFieldInstanceList& GetFieldInstances() { return m_fields; }
  // Linear searches over the instances: null or 0 when none matches. A
  // name matches byte for byte.
  CCSFieldInstance* FindFieldInstance(ZQInternalId id) const { return m_fields.FindField(id); }
  const char* FindFieldNameById(ZQInternalId id) const;
  ZQInternalId FindFieldIdByName(const char* pszName) const;
  // The view the window shows: its id (set by the definition factory), its
  // record (null without a definition or such a view) and its label.
  uint32_t GetVuiId() const { return m_vuiId; }
  void SetVuiId(uint32_t vui) { m_vuiId = vui; }
  CZQVui* GetCurrentVui() const;
  bool GetVuiLabel(CGNString& label) const;
  // The definition's result-list columns; null without a definition.
  CZQEntryListFieldList* GetResultListFields() const;
  // Labels every result-list column with the name of its form field
  // (none for a field the form lacks).
  void SetResultListFieldNames();
  CActiveLinkEngine* GetActiveLinkEngine() const { return m_pEngine; }
  void SetActiveLinkEngine(CActiveLinkEngine* pEngine) { m_pEngine = pEngine; }
  // The window's guides; null until the first guide was called. The form
  // holds the context from then on.
  CGuideContext* GetGuideStack() const { return m_pGuides.get(); }
  void SetGuideStack(std::unique_ptr<CGuideContext> pGuides);
  // The workspace's user when the form opened.
  const CZQNameType& GetUserName() const { return m_user; }
  // "CREATE", "QUERY", "GET", "SET", "SET ALL" or "DIALOG": the window's.
  const CGNString& GetOperation() const { return m_operation; }
  void SetOperation(const char* pszOperation) { m_operation = pszOperation; }
  const CZQEntryId& GetCurrentEntry() const { return m_currentEntry; }
  void SetCurrentEntry(const CZQEntryId& id) { m_currentEntry = id; }
  // The window's id text, the value of CURRENTWINID.
  const CGNString& GetWindowIdText() const { return m_windowId; }
  void SetWindowIdText(const char* pszText) { m_windowId = pszText; }

  // Set A of every field instance, as the view defines them.
  void SaveDefinitionStates();
  // Set A back into every instance; the characteristics of each one that
  // differed go to the window (when given). True when any differed.
  bool RestoreDefinitionStates(CSchemaAdapter* pWindow);
  // The same with set B, as the window last saved it.
  bool RestoreWindowStates(CSchemaAdapter* pWindow);
  void SetAllModified(bool bModified);
  // The menu-changed bit of the field's instance, when the form has one.
  void SetMenuChanged(ZQInternalId id, bool bChanged);
  // The window's Delete command: a connection, a definition, and the
  // definition's delete permission (below major version 5 not for a join).
  bool CanDeleteEntries() const;
  // Display property 213 of the current view: "<count>\<id>\<flags>..."
  // switches window commands 401 to 403 and 406 to 418 off (flags 2) or on
  // (flags 3). A missing separator ends the walk; the text's end bounds it
  // whatever the count says. Without the property every command is on.
  void ReadViewCommandFlags();
  // Commands the view does not name are on.
  bool IsViewCommandEnabled(long commandId) const;
  // True while the window is in search mode; the form document sets it.
  bool IsQueryMode() const { return m_bQueryMode; }
  void SetQueryMode(bool bQuery) { m_bQueryMode = bQuery; }
  // The character menus its fields use.
  CCSCharMenuTable& GetMenuTable() { return m_menuTable; }
  // Describes fields for the field help and the prompt pane.
  CFieldHelpText& GetFieldHelpText() { return m_helpText; }
  // The field whose default is being applied, for the keywords of its
  // default text.
  void SetDefaultedField(ZQInternalId id) { m_defaultedField = id; }
  ZQInternalId GetDefaultedField() const { return m_defaultedField; }

  // The value of a keyword that depends on the form (numbers of zqsfc's
  // keyword table); every other keyword is the session's. A keyword that
  // needs the server connection leaves the text alone without one.
  void GetKeywordValue(CGNString& text, int nKeyword);
  // TCPPORT (28) is the connection's port; false, the number unchanged,
  // for any other keyword or without the connection.
  bool GetNumericKeywordValue(long& value, int nKeyword) const;

  // The form's help text from the server, and with bActiveLinks a blank
  // line after it (when there is one) and the form-wide active links
  // (enabled, without focus or control field) with the events they run on
  // and their help texts. Each part is read once, on the first call that
  // needs it; the server's messages are not reported. False without a
  // definition or connection.
  bool GetHelpInfo(CGNString& text, bool bActiveLinks);

  // Rewrites the currency, real and decimal columns of entries read from
  // this form with the values' full precision, reading each entry once;
  // bTruncate cuts each text to its column.
  void FormatResultNumbers(CZQEntryListList& entries, CZQServer& server, bool bTruncate);
  // Rewrites date-time, date and time-of-day columns wider than 8 that
  // hold a raw number as display text; bTruncate cuts it to the column.
  void FormatResultDates(CZQEntryListList& entries, bool bTruncate);

  // The interval-list entry of the active link's name; null when the link
  // is not timed or not enabled.
  const CCSIntervalEntry* FindIntervalEntry(const CZQActiveLink& link) const;
  CCSIntervalEntry* FindIntervalEntry(const CZQActiveLink& link)
  {
    return const_cast<CCSIntervalEntry*>(static_cast<const CCSSchema*>(this)->FindIntervalEntry(link));
  }
  const std::vector<CCSIntervalEntry>& GetIntervalList() const { return m_intervals; }

  // Query by example. The search's qualification from the fields' texts
  // (in pair order, joined by AND to the left) and the advanced search
  // text; false when a text cannot be read, every reason in the status
  // list (shown by the session and emptied with bReport).
  bool BuildQueryQualification(CZQQualifier& result, CFieldIdTextList& pairs, const CGNString& advanced,
                               CZQStatusList& status, bool bReport = true);
  // A leading relational operator: its code, and the offset of the value
  // after it and the blanks before it; false, code 1, without one. "!"
  // alone belongs to the value; "=" and "==" are LIKE in a diary field.
  static bool ParseQueryOperator(const CCSFieldInstance& field, const CGNString& text, CGNString& trimmed,
                                 int& nOperator, int& nOffset);
  // The value a search text gives for the field's type.
  void SetQueryValueFromText(CZQValueStruct& value, CCSFieldInstance& field, const char* pszText);
  // A group-list LIKE with a text T also finds T after a blank or a
  // semicolon: OR(node, OR("% T", "%;T")). False when memory ran out.
  static bool ExpandGroupListMatch(CZQQualifier& node);
  // Asks the session for the run-time parameters ("$Name$" naming no
  // keyword) and puts the answers in; false when it gives none.
  bool ResolveQueryParameters(CFieldIdTextList& pairs, CGNString& advanced);
  // The qualification in the advanced search bar's syntax.
  void GetQualifierText(const CZQQualifier& qualifier, CGNString& text);

  // Entry operations: the form's values to and from the server, with the
  // field ids of the server's messages shown as labels afterwards (not
  // after a load). Create and modify fail without a definition.
  bool CreateEntry(CZQServer& server, CZQEntryId& id, CZQStatusList& status);
  bool LoadEntry(CZQServer& server, const CZQEntryId& id, CZQStatusList& status, CCSTableRefresh* pReceiver,
                 bool bRefresh, bool bAlwaysRefresh);
  bool RefreshTables(CCSTableRefresh* pReceiver, bool bRefresh, bool bAlwaysRefresh);
  // Sends the changed fields and the display-only ones that hold a value.
  // One's own user record hands its new password to the session;
  // *pbPasswordRefused tells when the session refused it.
  bool ModifyEntry(CZQServer& server, const CZQEntryId& id, ZQTimestamp lastModified, CZQStatusList& status,
                   bool bNullBaseline, bool* pbPasswordRefused);
  bool DeleteEntry(CZQServer& server, const CZQEntryId& id, CZQStatusList& status);
  bool GetListEntry(CZQServer& server, CZQQualifier& qualifier, CZQEntryListList& entries, CZQStatusList& status,
                    ZQSortList* pSort, uint32_t maximum, CZQEntryListFieldList* pFields, uint32_t* pMatches,
                    uint32_t first, uint8_t useLocale);
  bool GetListEntryWithFields(CZQServer& server, CZQQualifier& qualifier, uint32_t& matches,
                              ZQEntryListFieldValueList& entries, CZQSortList& sort, CZQStatusList& status,
                              CZQEntryListFieldList* pFields, uint32_t maximum, uint8_t useLocale);
  bool GetListEntryChunk(CZQServer& server, CZQQualifier& qualifier, uint32_t& matches,
                         ZQEntryListFieldValueList& entries, CZQSortList& sort, CZQStatusList& status,
                         uint32_t first, CZQEntryListFieldList* pFields, uint32_t maximum);
  // A message (not a note) whose text or appended text ends, after its
  // last ":" and blanks, in the id of a field of this form ends in one
  // blank and the field's label instead.
  void ReplaceFieldIdsInStatus(CZQStatusList& status);

private:
  bool ReplaceFieldIdInText(const char* pszText, CGNString& replaced) const;
  // Fields 101 and 102 and a group field: a user record.
  bool IsOwnUserRecord() const;
  // Appends "\r\n\tuser: <user>, server: <server>" to messages 329, 612
  // and 59, clearing an appended text that named either.
  void NameUserAndServer(CZQStatusList& status, const char* pszUser) const;
  // Restores a set into every instance, pushing each that differed.
  bool RestoreStates(bool (CCSFieldInstance::*restore)(), CSchemaAdapter* pWindow);
  static void PushCharacteristics(CCSFieldInstance& field, CSchemaAdapter& window);
  void BuildIntervalList();
  // The help blocks of the form-wide active links, texts from the server.
  void BuildActiveLinkHelp(CZQServer& server);
  // The form's connection in the session; null when there is none.
  CZQServer* GetConnection() const;
  // FIELDHELP replaces the text; FIELDID, FIELDNAME and FIELDLABEL append.
  void GetCurrentFieldKeyword(CGNString& text, int nKeyword);

  CAppAdapter* m_pSession;
  CZQServerNameType m_server;
  CZQSchema* m_pSchema = nullptr;  // the cached entry's
  CCSFieldInstanceList m_fields;
  uint32_t m_vuiId = 0;
  CActiveLinkEngine* m_pEngine = nullptr;  // the cached entry's
  CZQNameType m_user;
  CGNString m_operation;
  CCSCharMenuTable m_menuTable;
  CFieldHelpText m_helpText;
  ZQInternalId m_defaultedField = 0;
  bool m_bQueryMode = false;
  int m_viewCommands[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::vector<CCSIntervalEntry> m_intervals;
  CZQEntryId m_currentEntry;
  CGNString m_helpInfo;  // the form's help text
  bool m_bHelpInfoBuilt = false;
  CGNString m_activeLinkHelp;
  bool m_bActiveLinkHelpBuilt = false;
  CGNString m_windowId;
  std::unique_ptr<CGuideContext> m_pGuides;
};
