// The customize view's two layout dialogs. CSchemaExpand ("Expand Control
// Spacing") asks for a horizontal and a vertical expansion in percent;
// CSchemaGrid ("Set Grid Size") edits the placement grid of the symbol
// session and keeps it in the user's preferences. Both open with OK
// disabled until an edit changes; values out of range are refused and the
// dialog stays open.
#pragma once

#include "zquserwdlg.h"

class SymbolSession;

class CSchemaExpand : public CZQUserWDialog {
public:
  enum { kMin = 0, kMax = 200 };
  // After IDOK the two integers hold the percentages; else untouched.
  CSchemaExpand(CWnd* pParent, int& horizontal, int& vertical);

  BOOL OnInitDialog() override;
  void OnOK() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnEditChange() { ::EnableWindow(GetDlgItem(IDOK), TRUE); }

private:
  int& m_horizontalOut;
  int& m_verticalOut;
  int m_horizontal = 100;
  int m_vertical = 100;

  DECLARE_MESSAGE_MAP()
};

class CSchemaGrid : public CZQUserWDialog {
public:
  enum { kMin = 2, kMax = 100 };
  // The grid of the session's options; OK stores it there and saves
  // "GridHeight" and "GridWidth" (section "Move") to the user's file.
  CSchemaGrid(CWnd* pParent, SymbolSession& session);

  BOOL OnInitDialog() override;
  void OnOK() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnEditChange() { ::EnableWindow(GetDlgItem(IDOK), TRUE); }

private:
  SymbolSession& m_session;
  int m_height;
  int m_width;

  DECLARE_MESSAGE_MAP()
};
