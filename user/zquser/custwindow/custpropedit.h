// CCustViewPropEditor: the field property bar along the bottom of the
// customize view's frame. It shows the label, place, size, display length,
// rows, label location and shown state of the symbol selected in the view,
// and applies what the user types or clicks to that symbol, marking the
// document modified.
#pragma once

#include "afxbars.h"
#include "numedit.h"

class CCSFieldInstance;
class CMDIFormDoc;
class SymbolBase;

class CCustViewPropEditor : public CDialogBar {
public:
  // Along the bottom of the frame, from template 5069.
  BOOL Create(CWnd* pFrame);
  void SetDocument(CMDIFormDoc* pDoc) { m_pDoc = pDoc; }
  SymbolBase* GetSymbol() const { return m_pSymbol; }

  // Shows the symbol (null: none; every control empty and disabled).
  void ShowFieldProperties(SymbolBase* pSymbol);
  // The live rectangle of a drag of the shown symbol.
  void ShowTrackingRect(int x, int y, int cx, int cy);

  BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
  void DoDataExchange(CDataExchange* pDX) override { CDialogBar::DoDataExchange(pDX); }
  void OnLabelChange();
  void OnPositionKillFocus();
  void OnRowsKillFocus();
  void OnLabelLocation();
  void OnHideField();
  LRESULT OnCtlColor(WPARAM wp, LPARAM lp);

private:
  // The shown symbol's field when it is in the current view.
  CCSFieldInstance* FieldInView() const;
  int GetNumber(int id) const;
  void SetNumber(int id, int n, bool bSigned);
  void Enable(int id, bool b) const { ::EnableWindow(GetDlgItem(id), b); }
  void MarkModified();
  void ShowDisplayLength(CCSFieldInstance& field);

  SymbolBase* m_pSymbol = nullptr;
  CMDIFormDoc* m_pDoc = nullptr;
  bool m_bUpdating = false;
  bool m_bAttached = false;
  CNumericEdit m_edits[6];
  HWND m_hToolTip = nullptr;

  DECLARE_MESSAGE_MAP()
};
