// One workflow action of an active link (CZQActionStruct): a type code and
// the members of that type, read from an action block of the definition
// text, converted from and to the API's active-link and filter action
// records, and copied deeply. The macro parameters of a Macro action are a
// CZQMacroParmList. Performing actions is the workflow engine's business.
// Types (log name, active-link code, filter code):
//   0 none 0/0, 1 Message 4/2, 2 Set Fields 2/4, 3 Run Process 3/5,
//   4 Set Characteristics 5/-, 5 DDE 6/-, 6 reserved -/-, 7 Macro 1/-,
//   8 Run Process on a named server -/-, 9 Push Fields 7/6,
//   10 Direct SQL 8/7, 11 Open Dialog 10/-, 12 Commit Changes 11/-,
//   13 Close Window 12/-, 14 Automation 9/-, 15 Goto Guide Label 15/11,
//   16 Call Guide 13/9, 17 Wait 16/-, 18 Exit Guide 14/10, 19 Goto 17/8.
// Exports are views into the action, valid while it is unchanged.
#pragma once

#include <cstdint>
#include <memory>

#include "genstr.h"
#include "zfcaction.h"
#include "zfcassign.h"
#include "zfcautomation.h"
#include "zfcclist.h"
#include "zfcmember.h"
#include "zfcprop.h"
#include "zfcstrct.h"
#include "zqapi.h"

class CZQStatusList;

class CZQMacroParmList : public CZQCoreList {
public:
  CZQMacroParmList() = default;
  CZQMacroParmList(const CZQMacroParmList& src) : CZQCoreList() { *this = src; }
  CZQMacroParmList& operator=(const CZQMacroParmList& src);

  bool Export(ZQMacroParmList* pList) { return ExportList(pList); }
  // The array of the latest export (null before one).
  void* GetExportArray() const { return m_pExport; }
  CZQMacroParmStruct* GetMacroParmAt(int i) { return static_cast<CZQMacroParmStruct*>(GetItemAt(i)); }
};

class CZQActionStruct : public CZQListItemStruct {
public:
  enum {
    kNone = 0, kMessage = 1, kSetFields = 2, kProcess = 3, kCharacteristics = 4, kDDE = 5,
    kReserved = 6, kMacro = 7, kServerProcess = 8, kPushFields = 9, kSQL = 10, kOpenDialog = 11,
    kCommitChanges = 12, kCloseWindow = 13, kAutomation = 14, kGotoGuideLabel = 15,
    kCallGuide = 16, kWait = 17, kExitGuide = 18, kGoto = 19
  };
  // The access option as kept here; the text and the API number them
  // 1, 2, 3 and 0 for any other.
  enum { kAccessOf1 = 0, kAccessOf3 = 1, kAccessOf2 = 2, kAccessOther = 3 };

  CZQActionStruct();
  CZQActionStruct(const CZQActionStruct& src);
  explicit CZQActionStruct(const ZQActiveLinkActionStruct* pSource);
  CZQActionStruct(const ZQFilterActionStruct* pSource, bool bFilterForm);
  ~CZQActionStruct() override;
  CZQActionStruct& operator=(const CZQActionStruct& src);

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  // Actions reach the API through the two exports below.
  bool Export(void*) const override { return false; }
  bool ExportToActiveLinkAction(ZQActiveLinkActionStruct* pDest);
  bool ExportToFilterAction(ZQFilterActionStruct* pDest);

  void Clear();
  uint32_t GetType() const { return m_type; }
  // The type's name in the workflow log; empty for none and the reserved type.
  const char* GetTypeName() const;
  bool IsFilterForm() const { return m_bFilterForm; }
  void SetExportVersion(uint32_t n) { m_exportVersion = n; }
  uint32_t GetExportVersion() const { return m_exportVersion; }
  void SetKeyNumber(int32_t n) { m_keyNumber = n; }
  int32_t GetKeyNumber() const { return m_keyNumber; }

  // Reads one block from its "   action {" or "   else {" line on.
  bool ParseActionDefinition(const char** ppszCursor, CZQStatusList* pStatus);

  // Setters: each empties the action, sets its type and keeps deep copies.
  bool SetMessage(const CZQMessageStruct& message);
  bool SetFilterMessage(uint32_t type, int32_t number, const char* pszText);
  bool SetFieldAssignments(const CZQFieldAssignList& list);
  bool SetProcess(const char* pszCommand);
  bool SetCharacteristics(const CZQInternalId& fieldId, const CZQNameType& menu, const CZQPropList& props,
                          int32_t focus, uint32_t accessOption, uint32_t option);
  bool SetDDE(const char* pszService, const char* pszTopic, const char* pszItem, uint32_t action,
              const char* pszPath, const char* pszCommand);
  // False, with an empty parameter list and macro text, when a parameter
  // cannot be copied.
  bool SetMacro(const char* pszName, const char* pszText, const CZQMacroParmList& parms);
  // From export version 6 on the command's extension is read too.
  bool SetServerProcess(const char* pszServer, const char* pszCommand);
  bool SetPushFields(const CZQPushFieldsList& list);
  bool SetSQL(const CZQSQLStruct& sql);
  bool SetOpenDialog(const CZQOpenDlgStruct& member);
  bool SetCommitChanges(const CZQCommitChangesStruct* pMember);
  bool SetCloseWindow(const CZQCloseWndStruct& member);
  bool SetAutomation(const CZQAutomationStruct& member);
  bool SetGotoGuideLabel(const CZQGotoGuideLabelStruct& member);
  bool SetCallGuide(const CZQCallGuideStruct& member);
  bool SetWait(const CZQWaitStruct& member);
  bool SetExitGuide(const CZQExitGuideStruct& member);
  bool SetGoto(uint32_t tag, uint32_t value);

  // Accessors; null, empty or 0 for another type.
  CZQMessageStruct* GetMessage() const { return m_pMessage.get(); }
  uint32_t GetFilterMessageType() const { return m_msgType; }
  int32_t GetFilterMessageNum() const { return m_msgNum; }
  const CGNString& GetFilterMessageText() const { return m_texts[0]; }
  CZQFieldAssignList* GetFieldAssignments() const { return m_pAssignments.get(); }
  const CGNString& GetCommand() const { return m_type == kDDE ? m_texts[4] : m_texts[0]; }
  void GetFieldCharacteristics(CZQInternalId& fieldId, CZQNameType& menu, CZQPropList& props, int32_t& focus,
                               uint32_t& accessOption, uint32_t& option) const;
  uint32_t GetAccessOption() const { return m_accessOption; }
  const char* GetDDEService() const { return m_texts[0]; }
  const char* GetDDETopic() const { return m_texts[1]; }
  const char* GetDDEItem() const { return m_texts[2]; }
  const char* GetDDEPath() const { return m_texts[3]; }
  const char* GetDDECommand() const { return m_texts[4]; }
  uint32_t GetDDEAction() const { return m_number; }
  const char* GetMacroName() const { return m_name.GetName(); }
  const CGNString& GetMacroText() const { return m_texts[0]; }
  CZQMacroParmList& GetMacroParms() { return m_parms; }
  const char* GetServerName() const { return m_server.GetName(); }
  const CGNString& GetExtensionText() const { return m_texts[1]; }
  int32_t GetExtensionNumber(int i) const { return i >= 0 && i < 5 ? m_extNumbers[i] : 0; }
  const ZQFieldValueList& GetExtensionList1() const { return m_extList1; }
  const ZQFieldValueList& GetExtensionList2() const { return m_extList2; }
  CZQPushFieldsList* GetPushFields() const { return m_pPushFields.get(); }
  CZQSQLStruct* GetSQL() const { return m_pSQL.get(); }
  CZQOpenDlgStruct* GetOpenDialog() const { return m_pOpenDialog.get(); }
  CZQCommitChangesStruct* GetCommitChanges() const { return m_pCommit.get(); }
  CZQCloseWndStruct* GetCloseWindow() const { return m_pCloseWindow.get(); }
  CZQAutomationStruct* GetAutomation() const { return m_pAutomation.get(); }
  CZQGotoGuideLabelStruct* GetGotoGuideLabel() const { return m_pGotoLabel.get(); }
  CZQCallGuideStruct* GetCallGuide() const { return m_pCallGuide.get(); }
  CZQWaitStruct* GetWait() const { return m_pWait.get(); }
  CZQExitGuideStruct* GetExitGuide() const { return m_pExitGuide.get(); }
  void GetGoto(uint32_t& tag, uint32_t& value) const
  {
    tag = m_gotoTag;
    value = m_number;
  }

  // Access option numbering between the text or API and this object.
  static uint32_t AccessOptionFromApi(uint32_t n);
  static uint32_t AccessOptionToApi(uint32_t n);

private:
  // Opens type n for the block reader: empties the action and gives it the
  // empty members of n, unless it already is of type n.
  bool OpenType(uint32_t type);
  void SetType(uint32_t type);
  void CopyFrom(const CZQActionStruct& src);
  void ParseProcessExtension();
  void FreeExtension();
  void FromActiveLink(const ZQActiveLinkActionStruct& src);
  void FromFilter(const ZQFilterActionStruct& src);
  friend class CZQActionBlockReader;  // the block reader of zfcactblock.cpp
  friend class CZQActionRecords;      // the API records' arms, zfcactnapi.cpp

  uint32_t m_type = kNone;
  bool m_bFilterForm = false;
  uint32_t m_exportVersion = 0;
  int32_t m_keyNumber = 0;

  // Texts by type: filter message 0; process 0; DDE service, topic, item,
  // path, command 0-4; macro text 0; named-server command 0 and extension 1.
  CGNString m_texts[5];
  uint32_t m_msgType = 0;
  int32_t m_msgNum = 0;
  // DDE action or goto value.
  uint32_t m_number = 0;
  uint32_t m_gotoTag = 0;
  CZQInternalId m_fieldId;
  CZQNameType m_name;  // menu or macro name
  CZQPropList m_props;
  int32_t m_focus = 0;
  uint32_t m_accessOption = 0;
  uint32_t m_option = 0;
  CZQMacroParmList m_parms;
  CZQServerNameType m_server;
  int32_t m_extNumbers[5] = {};
  ZQFieldValueList m_extList1 = {0, nullptr};
  ZQFieldValueList m_extList2 = {0, nullptr};

  std::unique_ptr<CZQMessageStruct> m_pMessage;
  std::unique_ptr<CZQFieldAssignList> m_pAssignments;
  std::unique_ptr<CZQPushFieldsList> m_pPushFields;
  std::unique_ptr<CZQSQLStruct> m_pSQL;
  std::unique_ptr<CZQOpenDlgStruct> m_pOpenDialog;
  std::unique_ptr<CZQCommitChangesStruct> m_pCommit;
  std::unique_ptr<CZQCloseWndStruct> m_pCloseWindow;
  std::unique_ptr<CZQAutomationStruct> m_pAutomation;
  std::unique_ptr<CZQGotoGuideLabelStruct> m_pGotoLabel;
  std::unique_ptr<CZQCallGuideStruct> m_pCallGuide;
  std::unique_ptr<CZQWaitStruct> m_pWait;
  std::unique_ptr<CZQExitGuideStruct> m_pExitGuide;

  // Export copies: the menu name text and the automation record's view.
  CGNString m_exportMenu;
};
