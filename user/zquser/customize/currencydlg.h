// CCurrencyDlg: a currency value in its functional currencies, one row per
// currency code with its amount, under the text saying what the values are
// based on. It only shows: "Close" ends it as Cancel does.
#pragma once

#include "afxdlg.h"
#include "afxlist.h"
#include "genlist.h"
#include "genstr.h"

class CCurrencyDlg : public CDialog {
public:
  // The codes and amounts are parallel lists; an empty base text leaves the
  // line above the list empty; the title names the dialog.
  CCurrencyDlg(const CGNStringList& types, const CGNStringList& values, const CGNString& base, const CGNString& title,
               CWnd* parent);

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCancel() override { CDialog::OnCancel(); }
  void OnClose() { OnCancel(); }

  DECLARE_MESSAGE_MAP()

private:
  CGNStringList m_types, m_values;
  CGNString m_base, m_title;
  CListCtrl m_list;
};
