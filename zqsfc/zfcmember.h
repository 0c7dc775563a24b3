// The members of the window and guide actions: Open Dialog
// (CZQOpenDlgStruct), Close Window (CZQCloseWndStruct), Exit Guide
// (CZQExitGuideStruct), Goto Guide Label (CZQGotoGuideLabelStruct) and Wait
// (CZQWaitStruct), each read from its keys of an action block and copied
// from and to its part of the API's active-link action; and the list of
// guide calls outside actions (CZQCallGuideStructList). The guide call
// itself is CZQCallGuideStruct of zfcaction.h.
// Exports are views into the member, valid until it changes.
#pragma once

#include <cstdint>

#include "genlist.h"
#include "genstr.h"
#include "zfcaction.h"
#include "zfcassign.h"
#include "zfcclist.h"
#include "zfcqual.h"
#include "zfcsort.h"
#include "zfcstrct.h"
#include "zqapi.h"

class CZQStatusList;

class CZQOpenDlgStruct : public CZQListItemStruct {
public:
  CZQOpenDlgStruct();
  CZQOpenDlgStruct(const CZQOpenDlgStruct& src);
  explicit CZQOpenDlgStruct(const ZQOpenDlgStruct& src);
  CZQOpenDlgStruct& operator=(const CZQOpenDlgStruct& src);

  void Assign(const ZQOpenDlgStruct& src);
  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  // The action fills this part (ExportTo); the list export writes nothing.
  bool Export(void*) const override { return false; }
  bool ExportTo(ZQOpenDlgStruct* pDest);
  // Reads the open keys from the value of the "open-server" line on; the
  // caller's cursor is not moved. Each value is taken through a line buffer
  // of kLineBuffer bytes, so longer values are cut.
  bool ParseDefinition(const char* pszValue, CZQStatusList* pStatus, uint32_t exportVersion);

  enum { kLineBuffer = 256 };

  const char* GetServerName() const { return m_server.GetName(); }
  const char* GetFormName() const { return m_form.GetName(); }
  const char* GetViewLabel() const { return m_view.GetName(); }
  bool GetCloseBox() const { return m_bCloseBox; }
  CZQFieldAssignList& GetInputMapping() { return m_input; }
  CZQFieldAssignList& GetOutputMapping() { return m_output; }
  int32_t GetWindowMode() const { return m_windowMode; }
  CZQQualifier& GetQualifier() { return m_qualifier; }
  bool GetContinue() const { return m_bContinue; }
  bool GetSuppress() const { return m_bSuppress; }
  CZQMessageStruct& GetMessage() { return m_message; }
  int32_t GetPollingInterval() const { return m_pollInterval; }
  const CGNString& GetReportString() const { return m_report; }
  CZQSortList& GetSortList() { return m_sort; }
  const CGNString& GetTargetLocation() const { return m_target; }

  void SetServerName(const char* psz) { m_server.SetName(psz); }
  void SetFormName(const char* psz) { m_form.SetName(psz); }
  void SetViewLabel(const char* psz) { m_view.SetName(psz); }
  void SetCloseBox(bool b) { m_bCloseBox = b; }
  void SetWindowMode(int32_t n) { m_windowMode = n; }
  void SetContinue(bool b) { m_bContinue = b; }
  void SetSuppress(bool b) { m_bSuppress = b; }
  void SetPollingInterval(int32_t n) { m_pollInterval = n; }
  void SetReportString(const char* psz) { m_report = psz ? psz : ""; }
  void SetTargetLocation(const char* psz) { m_target = psz ? psz : ""; }

private:
  CZQServerNameType m_server;
  CZQNameType m_form;
  CZQNameType m_view;
  bool m_bCloseBox = true;
  CZQFieldAssignList m_input;
  CZQFieldAssignList m_output;
  int32_t m_windowMode = 0;
  CZQQualifier m_qualifier;
  bool m_bContinue = true;
  bool m_bSuppress = true;
  CZQMessageStruct m_message;
  int32_t m_pollInterval = 0;
  CGNString m_report;
  CZQSortList m_sort;
  CGNString m_target;
};

// Close Window and Exit Guide: one close-all flag.
class CZQCloseWndStruct : public CZQListItemStruct {
public:
  CZQCloseWndStruct() : CZQListItemStruct(int(sizeof(ZQCloseWndStruct))) {}
  CZQCloseWndStruct(const CZQCloseWndStruct& src) = default;
  explicit CZQCloseWndStruct(const ZQCloseWndStruct& src) : CZQCloseWndStruct() { m_bCloseAll = src.closeAll != 0; }
  CZQCloseWndStruct& operator=(const CZQCloseWndStruct& src) = default;

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  bool Export(void*) const override { return false; }
  // Looks at the line after the "close-wnd" line for "close-all".
  bool ParseDefinition(const char* pszValue, CZQStatusList* pStatus);

  bool GetCloseAll() const { return m_bCloseAll; }
  void SetCloseAll(bool b) { m_bCloseAll = b; }

private:
  bool m_bCloseAll = false;
};

class CZQExitGuideStruct : public CZQListItemStruct {
public:
  CZQExitGuideStruct() : CZQListItemStruct(int(sizeof(ZQExitGuideStruct))) {}
  CZQExitGuideStruct(const CZQExitGuideStruct& src) = default;
  explicit CZQExitGuideStruct(const ZQExitGuideStruct& src) : CZQExitGuideStruct() { m_bCloseAll = src.closeAll != 0; }
  CZQExitGuideStruct& operator=(const CZQExitGuideStruct& src) = default;

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  bool Export(void*) const override { return false; }
  // The last line of its block: true when "   }" follows.
  bool ParseDefinition(const char** ppszCursor);

  bool GetCloseAll() const { return m_bCloseAll; }
  void SetCloseAll(bool b) { m_bCloseAll = b; }

private:
  bool m_bCloseAll = false;
};

// Goto Guide Label and Wait: one text of at most 254 bytes.
class CZQGotoGuideLabelStruct : public CZQListItemStruct {
public:
  CZQGotoGuideLabelStruct() : CZQListItemStruct(int(sizeof(ZQGotoGuideLabelStruct))) {}
  CZQGotoGuideLabelStruct(const CZQGotoGuideLabelStruct& src) = default;
  explicit CZQGotoGuideLabelStruct(const ZQGotoGuideLabelStruct& src) : CZQGotoGuideLabelStruct()
  {
    m_label = src.label ? src.label : "";
  }
  CZQGotoGuideLabelStruct& operator=(const CZQGotoGuideLabelStruct& src) = default;

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  // The label, or null when it is empty.
  bool Export(void* pRecord) const override;
  bool ParseDefinition(const char** ppszCursor);

  const CGNString& GetLabel() const { return m_label; }
  void SetLabel(const char* psz) { m_label = psz ? psz : ""; }

private:
  CGNString m_label;
};

class CZQWaitStruct : public CZQListItemStruct {
public:
  CZQWaitStruct() : CZQListItemStruct(int(sizeof(ZQWaitStruct))) {}
  CZQWaitStruct(const CZQWaitStruct& src) = default;
  explicit CZQWaitStruct(const ZQWaitStruct& src) : CZQWaitStruct()
  {
    m_title = src.continueButtonTitle ? src.continueButtonTitle : "";
  }
  CZQWaitStruct& operator=(const CZQWaitStruct& src) = default;

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  bool Export(void*) const override { return false; }
  bool ParseDefinition(const char** ppszCursor);

  const CGNString& GetContinueButtonTitle() const { return m_title; }
  void SetContinueButtonTitle(const char* psz) { m_title = psz ? psz : ""; }

private:
  CGNString m_title;
};

// Owned guide calls.
class CZQCallGuideStructList : public CGNList {
public:
  CZQCallGuideStructList() : CGNList(10, 10) {}
  CZQCallGuideStructList(const CZQCallGuideStructList& src);
  CZQCallGuideStructList& operator=(const CZQCallGuideStructList& src);
  ~CZQCallGuideStructList() override;

  void Free() override;
  CZQCallGuideStruct* GetItem(int i) const { return reinterpret_cast<CZQCallGuideStruct*>(CGNList::GetItem(i)); }
  bool AddItem(const CZQCallGuideStruct& item);
  // False, and no copy kept, for an index the list refuses.
  bool InsertItem(int i, const CZQCallGuideStruct& item);
  void DeleteItem(int i);

private:
  void DeleteAll();
};
