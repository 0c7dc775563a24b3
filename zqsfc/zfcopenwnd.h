// The parameters with which a form window is opened (COpenWindowInfo, a
// value on the caller's stack), and CFieldIdTextList, the (field id, text)
// pairs that pre-fill a window's fields. The list's text form, as saved
// searches, macros and task files store it, is the character 1 followed by
// "<id>=<text>" and the character 1 for each pair.
// The record owns its strings and lists; the objects behind its pointers
// are the caller's and must outlive the open.
#pragma once

#include <cstdint>

#include "genlist.h"
#include "genstr.h"
#include "zfcentry.h"
#include "zfclist.h"

class CQDKSession;
class CZQCallGuideStruct;
class CQDKSchemaAdapter;
class CSchemaAdapter;
class CZQFieldAssignList;
class CZQNameType;
class CZQQualifier;
class CZQContainer;
class SymbolBase;

class CFieldIdTextList {
public:
  CFieldIdTextList() = default;
  // The text member of a copy starts empty.
  CFieldIdTextList(const CFieldIdTextList& src) : m_ids(src.m_ids), m_texts(src.m_texts) {}
  CFieldIdTextList& operator=(const CFieldIdTextList& src);

  bool AddItem(CZQInternalId id, const CGNString& text);
  int GetCount() const { return m_ids.GetCount(); }
  bool GetAt(int i, CZQInternalId& id, CGNString& text);
  // Writes the text form into the text member and returns it.
  const CGNString& Format();
  // Replaces the pairs by those of a text form, up to its end or the
  // character 2. bSkipBlank drops pairs whose text is only blanks. An item
  // without "=" or without its ending character 1 ends the read; true.
  bool Parse(const char* pszText, bool bSkipBlank);
  // The short form for descriptions: "<id>=<text>" joined by ","; with
  // "QBE: " in front for a macro step's description.
  void FormatPairs(CGNString& text);
  void FormatForDescription(CGNString& text);
  // The short form with the field names of a window's field instances
  // (anything with FindField(id) giving an instance whose GetField() has a
  // name); an id the window lacks gives a single blank.
  template <class FieldList>
  void FormatWithFieldNames(const FieldList& fields, CGNString& text);
  // Equal when both text forms are: the order of the pairs counts.
  bool operator==(CFieldIdTextList& other) { return Format() == other.Format(); }
  bool operator!=(CFieldIdTextList& other) { return !(*this == other); }

private:
  // "<name>=<text>" per pair joined by ",", nameOf(id, name) naming each.
  template <class NameOf>
  void FormatJoined(CGNString& text, NameOf nameOf)
  {
    text.Empty();
    for (int i = 0; i < GetCount(); ++i) {
      CZQInternalId id;
      CGNString value, name;
      if (!GetAt(i, id, value))
        continue;
      nameOf(id.GetId(), name);
      if (i > 0)
        text += ",";
      text += name;
      text += "=";
      text += value;
    }
  }

  CZQInternalIdList m_ids;
  CGNStringList m_texts{10, 10};
  CGNString m_text;
};

template <class FieldList>
void CFieldIdTextList::FormatWithFieldNames(const FieldList& fields, CGNString& text)
{
  FormatJoined(text, [&fields](ZQInternalId id, CGNString& name) {
    auto* pInstance = fields.FindField(id);
    name = pInstance && pInstance->GetField() ? pInstance->GetField()->GetName() : " ";
  });
}

class COpenWindowInfo {
public:
  // Window modes.
  enum { kSubmit = 1, kSearch = 2, kDisplay = 3, kModify = 4, kModifyAll = 5 };

  COpenWindowInfo() = default;

  void SetMode(int n) { m_nMode = n; }
  int GetMode() const { return m_nMode; }
  void SetSession(CQDKSession* p) { m_pSession = p; }
  CQDKSession* GetSession() const { return m_pSession; }
  void SetActivate(bool b) { m_bActivate = b; }
  bool GetActivate() const { return m_bActivate; }
  void SetSessionFlag(bool b) { m_bSessionFlag = b; }
  bool GetSessionFlag() const { return m_bSessionFlag; }
  void SetFromList(bool b) { m_bFromList = b; }
  bool GetFromList() const { return m_bFromList; }
  void SetOverrideFill(bool b) { m_bOverrideFill = b; }
  bool GetOverrideFill() const { return m_bOverrideFill; }
  void SetFillDefaults(bool b) { m_bFillDefaults = b; }
  bool GetFillDefaults() const { return m_bFillDefaults; }
  void SetSecondLayout(bool b) { m_bSecondLayout = b; }
  bool GetSecondLayout() const { return m_bSecondLayout; }
  void SetRefreshFormList(bool b) { m_bRefreshFormList = b; }
  bool GetRefreshFormList() const { return m_bRefreshFormList; }
  void SetFieldAssignments(CZQFieldAssignList* p) { m_pFieldAssignments = p; }
  CZQFieldAssignList* GetFieldAssignments() const { return m_pFieldAssignments; }
  void SetSourceWindow(CQDKSchemaAdapter** p) { m_ppSourceWindow = p; }
  CQDKSchemaAdapter** GetSourceWindow() const { return m_ppSourceWindow; }
  void SetViewName(CZQNameType* p) { m_pViewName = p; }
  CZQNameType* GetViewName() const { return m_pViewName; }
  void SetMatchCount(int n) { m_nMatchCount = n; }
  int GetMatchCount() const { return m_nMatchCount; }
  void SetQualifier(CZQQualifier* p) { m_pQualifier = p; }
  CZQQualifier* GetQualifier() const { return m_pQualifier; }
  void SetRunOnLoaded(bool b) { m_bRunOnLoaded = b; }
  bool GetRunOnLoaded() const { return m_bRunOnLoaded; }
  void SetFromWorkflow(bool b) { m_bFromWorkflow = b; }
  bool GetFromWorkflow() const { return m_bFromWorkflow; }
  void SetFromTable(bool b) { m_bFromTable = b; }
  bool GetFromTable() const { return m_bFromTable; }
  void SetRememberFrame(bool b) { m_bRememberFrame = b; }
  bool GetRememberFrame() const { return m_bRememberFrame; }
  void SetGuide(CZQContainer* p) { m_pGuide = p; }
  CZQContainer* GetGuide() const { return m_pGuide; }
  void SetKeepEntries(bool b) { m_bKeepEntries = b; }
  bool GetKeepEntries() const { return m_bKeepEntries; }
  void SetEntryPoint(bool b) { m_bEntryPoint = b; }
  bool GetEntryPoint() const { return m_bEntryPoint; }
  void SetParentWindowId(CGNString id) { m_parentWindowId = id; }
  CGNString* GetParentWindowId() { return &m_parentWindowId; }
  void SetEntryIds(CZQEntryIdList ids) { m_entryIds = ids; }
  CZQEntryIdList* GetEntryIds() { return &m_entryIds; }
  void SetFieldTexts(CFieldIdTextList texts) { m_fieldTexts = texts; }
  CFieldIdTextList* GetFieldTexts() { return &m_fieldTexts; }
  void SetSearchText(CGNString text) { m_searchText = text; }
  CGNString* GetSearchText() { return &m_searchText; }
  void SetEntryIndex(int n) { m_nEntryIndex = n; }
  int GetEntryIndex() const { return m_nEntryIndex; }
  void SetKeepFocus(bool b) { m_bKeepFocus = b; }
  bool GetKeepFocus() const { return m_bKeepFocus; }
  void SetFocusSymbol(SymbolBase* p) { m_pFocusSymbol = p; }
  SymbolBase* GetFocusSymbol() const { return m_pFocusSymbol; }
  void SetSchemaLoadFlag(bool b) { m_bSchemaLoadFlag = b; }
  bool GetSchemaLoadFlag() const { return m_bSchemaLoadFlag; }
  // A window that continues another's results opens with its results pane
  // hidden.
  void SetHideResults(bool b) { m_bHideResults = b; }
  bool GetHideResults() const { return m_bHideResults; }
  // Minutes between refreshes of the window's results; 0 for none.
  void SetPollingInterval(int nMinutes) { m_nPollingInterval = nMinutes; }
  int GetPollingInterval() const { return m_nPollingInterval; }
  // Set by workflow's Open Window: the window shows its results list alone;
  // the direct flag of its modes 10 and 11; the guide call the action ran
  // under, handed to the new window unchanged.
  void SetResultsOnly(bool b) { m_bResultsOnly = b; }
  bool GetResultsOnly() const { return m_bResultsOnly; }
  void SetDirect(bool b) { m_bDirect = b; }
  bool GetDirect() const { return m_bDirect; }
  void SetOpenContext(CZQCallGuideStruct* p) { m_pOpenContext = p; }
  CZQCallGuideStruct* GetOpenContext() const { return m_pOpenContext; }
  // The window whose fields the field assignments read when the new
  // window opens.
  void SetInputSource(CSchemaAdapter* p) { m_pInputSource = p; }
  CSchemaAdapter* GetInputSource() const { return m_pInputSource; }

private:
  int m_nMode = 0;
  CQDKSession* m_pSession = nullptr;
  bool m_bActivate = true;
  bool m_bSessionFlag = true;
  bool m_bFromList = false;
  bool m_bOverrideFill = false;
  bool m_bFillDefaults = false;
  bool m_bSecondLayout = false;
  bool m_bRefreshFormList = false;
  CZQFieldAssignList* m_pFieldAssignments = nullptr;
  CQDKSchemaAdapter** m_ppSourceWindow = nullptr;
  CZQNameType* m_pViewName = nullptr;
  int m_nMatchCount = 0;
  CZQQualifier* m_pQualifier = nullptr;
  bool m_bRunOnLoaded = true;
  bool m_bFromWorkflow = false;
  bool m_bFromTable = false;
  bool m_bRememberFrame = false;
  CZQContainer* m_pGuide = nullptr;
  bool m_bKeepEntries = false;
  bool m_bEntryPoint = false;
  CGNString m_parentWindowId;
  CZQEntryIdList m_entryIds;
  CFieldIdTextList m_fieldTexts;
  CGNString m_searchText;
  int m_nEntryIndex = -1;
  bool m_bKeepFocus = false;
  SymbolBase* m_pFocusSymbol = nullptr;
  bool m_bSchemaLoadFlag = false;
  bool m_bHideResults = false;
  int m_nPollingInterval = 0;
  bool m_bResultsOnly = false;
  bool m_bDirect = false;
  CZQCallGuideStruct* m_pOpenContext = nullptr;
  CSchemaAdapter* m_pInputSource = nullptr;
};
