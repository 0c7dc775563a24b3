// CRepList: the upper pane of the report window, the list of the user's
// report styles (the temporary style first, then the styles of the report
// folders) with the window's report commands. The row chosen hands its
// style to the document and the preview; the commands make, save, delete
// and edit styles and run the report. The preference server's copies of
// the style files are fetched when a style is chosen and kept up to date
// when one is saved or deleted.
//
// Not yet here: the report to another program (its command does nothing
// but check the report folders).
#pragma once

#include <memory>

#include "afxformview.h"
#include "afxmenu.h"
#include "genstr.h"
#include "replistctrl.h"

class CMDIQueryReportDoc;
class CPaneButtonBanner;
class CReportDefinition;
class CSavedReportList;

class CRepList : public CFormView {
  DECLARE_DYNCREATE(CRepList)

public:
  CRepList();
  ~CRepList() override;

  CMDIQueryReportDoc* GetDocument() const;
  // The report style list of the document's session; null without one.
  CSavedReportList* GetStyleList() const;
  CRepListCtrl& GetListCtrl() { return m_list; }

  // Reloads the style list and shows it, the temporary style current.
  void FillList();
  // Hands the current row's style to the document and the preview; a row
  // above 0 is first refreshed from the preference server.
  void LoadCurrentRow(int nRow);
  // The current row's Name and Comment after the property sheet's OK.
  void UpdateSelectedRow(const CReportDefinition& definition);
  // Writes the document's style into the row's file (the temporary style
  // goes to Save As).
  void SaveRow(int nRow);
  // Asks whether the changed style is to be saved for the row; false when
  // the user cancels (the style stays as it is, marked changed).
  bool AskSaveModified(int nRow);
  // Whether the window may close: a changed style is saved or given up
  // first.
  bool CanClose();

  int GetCurrentRow() const { return m_nCurrentRow; }
  void SetCurrentRow(int nRow) { m_nCurrentRow = nRow; }
  int GetCurrentKind() const { return m_nKind; }
  // The entry of the style list the row shows; -1 for no row.
  int GetEntry(int nRow) const;
  void SetSavedStyleName(const CGNString& name) { m_savedName = name; }
  const CGNString& GetSavedStyleName() const { return m_savedName; }
  bool ArePathsValid() const { return m_bPathsValid; }
  // The row last loaded by a selection change, in any report window.
  static int GetLastLoadedRow() { return s_nLastLoadedRow; }
  static void SetLastLoadedRow(int nRow) { s_nLastLoadedRow = nRow; }
  // Greys the items of the context menu's popup the current row does not
  // allow.
  void UpdateContextMenu(CMenu& popup);

  void OnInitialUpdate() override;

  // The commands.
  void OnNew();
  void OnSave();
  void OnSaveAs();
  void OnDelete();
  void OnPreview();
  void OnPrint();
  void OnPrintAsk();
  void OnToFile();
  void OnToApplication();
  void OnProperties();

protected:
  void OnDraw(CDC*) override {}
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnSize(UINT type, int cx, int cy) override;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
  void OnItemChanged(NMHDR* pHdr, LRESULT* pResult);
  void OnDoubleClick(NMHDR* pHdr, LRESULT* pResult);

  void OnUpdateNew(CCmdUI* pCmdUI);
  void OnUpdateSave(CCmdUI* pCmdUI);
  void OnUpdateSaveAs(CCmdUI* pCmdUI);
  void OnUpdateDelete(CCmdUI* pCmdUI);
  void OnUpdateReport(CCmdUI* pCmdUI);
  void OnUpdateToApplication(CCmdUI* pCmdUI);
  void OnUpdateProperties(CCmdUI* pCmdUI);

private:
  // The command states of the table of the window's menu.
  bool IsModified() const;
  bool CanSaveAs() const;
  bool CanReport() const;
  bool IsApplicationEnabled() const;
  // Columns made once, at the first update, from the control's width.
  void MakeColumns();
  // Reads and checks the report folders of "ZQPath" (the window is made
  // before its document has a session, so the list does it as it fills).
  void CheckReportFolders();
  // The report actions first check the report folders: 5188 naming the
  // first invalid one, and false.
  bool CheckPaths();
  // Reloads the session's style list from the report folders.
  void ReloadStyles();
  // After a style file was written over the row's entry: the preference
  // server's record of it (see replistcentral.cpp).
  void StoreSavedStyle(const CGNString& path, const CGNString& oldName);
  void RefreshFromServer(int nEntry);
  void DeleteFromServer(const CGNString& path, int nKind);

  CRepListCtrl m_list;
  int m_nCurrentRow = -1;
  int m_nKind = 0;
  CGNString m_savedName;
  bool m_bPathsValid = true;
  CGNString m_invalidPath;
  std::unique_ptr<CPaneButtonBanner> m_pBanner;
  static int s_nLastLoadedRow;
  DECLARE_MESSAGE_MAP()
};
