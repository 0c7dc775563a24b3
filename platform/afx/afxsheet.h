// Property sheets over the system's property sheet (comctl32): a sheet of
// pages, each page a dialog from its own template. OK runs the shown page's
// data exchange (OnKillActive), then OnApply of every page that was ever
// shown, in page order; a page answering FALSE stops it and the sheet stays
// open. Cancel calls OnReset of those pages.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <vector>

#include "afxdlg.h"

class CPropertySheet;

class AFX_API CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)
 public:
  // `caption_id` 0: the template's caption is the tab's text.
  explicit CPropertyPage(UINT template_id = 0, UINT caption_id = 0);

  // The page became the shown one; FALSE refuses.
  virtual BOOL OnSetActive() { return TRUE; }
  // The page is left (another tab, OK): its data exchange; FALSE keeps it.
  virtual BOOL OnKillActive() { return UpdateData(TRUE); }
  // OK or Apply: OnOK, and TRUE; FALSE stops the sheet's OK.
  virtual BOOL OnApply() {
    OnOK();
    return TRUE;
  }
  virtual void OnReset() { OnCancel(); }
  virtual BOOL OnQueryCancel() { return TRUE; }
  // A page ends nothing itself: OK and Cancel are the sheet's.
  void OnOK() override {}
  void OnCancel() override {}
  BOOL PreTranslateMessage(MSG*) override { return FALSE; }
  // Enables the sheet's Apply button.
  void SetModified(BOOL changed = TRUE);

  // The structure the sheet hands to the system (flags and title may be
  // changed before the sheet is shown).
  PROPSHEETPAGEA m_psp{};

 protected:
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;

 private:
  friend INT_PTR CALLBACK AfxPageProc(HWND, UINT, WPARAM, LPARAM);
  CString m_strCaption;
};

class AFX_API CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)
 public:
  explicit CPropertySheet(UINT caption_id, CWnd* parent = nullptr, UINT select_page = 0);
  explicit CPropertySheet(const char* caption, CWnd* parent = nullptr, UINT select_page = 0);

  void AddPage(CPropertyPage* page) { m_pages.push_back(page); }
  int GetPageCount() const { return int(m_pages.size()); }
  CPropertyPage* GetPage(int i) const { return i >= 0 && i < GetPageCount() ? m_pages[size_t(i)] : nullptr; }
  // The shown page (its object, when the layer knows its window), or null.
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  BOOL SetActivePage(int i) { return BOOL(SendMessage(PSM_SETCURSEL, WPARAM(i), 0)); }
  HWND GetTabControl() const { return reinterpret_cast<HWND>(SendMessage(PSM_GETTABCONTROL)); }

  // Modal: IDOK after OK, IDCANCEL otherwise, -1 when it could not run.
  virtual INT_PTR DoModal();
  // Modeless; the caller destroys it.
  BOOL Create(CWnd* parent = nullptr);

  // After the system has laid out the sheet and created its first page.
  virtual BOOL OnInitDialog() { return BOOL(Default()); }
  BOOL PreTranslateMessage(MSG* msg) override;

  PROPSHEETHEADERA m_psh{};

 protected:
  // Fills the page array the header points at.
  virtual void BuildPropPageArray();
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;

  std::vector<PROPSHEETPAGEA> m_pageArray;

 private:
  INT_PTR Run(BOOL modeless);
  LRESULT OnInitDialogMsg(WPARAM, LPARAM) { return OnInitDialog(); }

  std::vector<CPropertyPage*> m_pages;
  CString m_strCaption;
  CWnd* m_pParentWnd;
  BOOL m_bModeless = FALSE;
  BOOL m_bOK = FALSE;
  DECLARE_MESSAGE_MAP()
};
