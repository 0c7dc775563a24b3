// CQueryLineBar: the advanced search bar of a form window, a dialog bar in
// which the user writes a qualification in the system's syntax. Operator
// buttons and the Fields menu (field references, Status-History times and
// users, selection values, keywords, currency parts and codes) insert
// quoted text at the caret; the bar checks nothing itself: the form view
// hands its text to the document's search. Taking the focus, the bar makes
// the results pane its window's active pane.
#pragma once

#include "afxbars.h"
#include "afxctrl.h"
#include "afxmenu.h"
#include "genlist.h"
#include "genstr.h"
#include "menubtn.h"
#include "zquserres.h"

class CCSSchema;

class CQueryLineBar : public CDialogBar {
  DECLARE_DYNCREATE(CQueryLineBar)

public:
  // Modes of CalcDynamicLayout, as a docking frame asks them.
  enum : DWORD {
    kLayoutStretch = 0x01,
    kLayoutHorz = 0x02,
    kLayoutMRUWidth = 0x04,
    kLayoutHorzDock = 0x08,
    kLayoutVertDock = 0x10,
    kLayoutLengthIsHeight = 0x20,
  };

  // Template 5063 along the frame's edge that `style` names; false when the
  // bar cannot be created.
  BOOL Create(CWnd* parent, UINT style, UINT barId);
  // Rebuilds the Fields menu for the form's fields in its window's view.
  void BuildFieldsMenu(CCSSchema& form);
  // The text box's text; unchanged without a text box.
  void GetText(CGNString& text);
  // Replaces the text; the text box takes the focus when asked.
  void SetText(const char* pszText, bool bFocus);
  // While the bar is shown: the text replaces the selection (undoably) and
  // the text box takes the focus.
  void Insert(const char* pszText);
  void Clear();
  // The text between two quotes, the quotes inside it doubled: 'O''Neil'.
  static void QuoteText(const char* pszText, char cQuote, CGNString& out);

  virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
  BOOL PreTranslateMessage(MSG* pMsg) override;

  CMenu& GetFieldsMenu() { return m_fieldsMenu; }
  CToolTipCtrl& GetToolTips() { return m_tips; }
  HWND GetTextBox() const { return GetDlgItem(IDC_QUERY_TEXT); }

protected:
  void OnSetFocus(HWND hOld);
  void OnOperator(UINT id);
  void OnFieldsCommand(UINT id);

private:
  CSize m_sizeDocked;
  CSize m_sizeFloating;
  int m_bFollowFloating = 0;
  CMenuBtn m_fieldsButton;
  CMenu m_fieldsMenu;
  CToolTipCtrl m_tips;
  CGNStringList m_historyRefs;
  CGNStringList m_currencyRefs;

  DECLARE_MESSAGE_MAP()
};
