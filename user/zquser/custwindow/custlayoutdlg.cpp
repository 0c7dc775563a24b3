// The expand and grid size dialogs of the customize view.
#include "custlayoutdlg.h"

#include <cstdio>

#include "appsessions.h"
#include "csadapter.h"
#include "csworkspace.h"
#include "custwindowres.h"
#include "symsession.h"
#include "zfcpref.h"

BEGIN_MESSAGE_MAP(CSchemaExpand, CZQUserWDialog)
  ON_EN_CHANGE(IDC_EXPAND_HORIZONTAL, &ThisClass::OnEditChange)  // void ()
  ON_EN_CHANGE(IDC_EXPAND_VERTICAL, &ThisClass::OnEditChange)
END_MESSAGE_MAP()

CSchemaExpand::CSchemaExpand(CWnd* pParent, int& horizontal, int& vertical)
    : CZQUserWDialog(IDD_SCHEMA_EXPAND, pParent), m_horizontalOut(horizontal), m_verticalOut(vertical)
{
}

void CSchemaExpand::DoDataExchange(CDataExchange* pDX)
{
  CZQUserWDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_EXPAND_HORIZONTAL, m_horizontal);
  DDV_MinMaxInt(pDX, m_horizontal, kMin, kMax);
  DDX_Text(pDX, IDC_EXPAND_VERTICAL, m_vertical);
  DDV_MinMaxInt(pDX, m_vertical, kMin, kMax);
}

BOOL CSchemaExpand::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  CenterWindow();
  // Filling the edits sent their change notices: OK waits for the user's.
  ::EnableWindow(GetDlgItem(IDOK), FALSE);
  return TRUE;
}

void CSchemaExpand::OnOK()
{
  if (!UpdateData(TRUE))
    return;
  EndDialog(IDOK);
  m_horizontalOut = m_horizontal;
  m_verticalOut = m_vertical;
}

BEGIN_MESSAGE_MAP(CSchemaGrid, CZQUserWDialog)
  ON_EN_CHANGE(IDC_GRID_WIDTH, &ThisClass::OnEditChange)  // void ()
  ON_EN_CHANGE(IDC_GRID_HEIGHT, &ThisClass::OnEditChange)
END_MESSAGE_MAP()

CSchemaGrid::CSchemaGrid(CWnd* pParent, SymbolSession& session)
    : CZQUserWDialog(IDD_SCHEMA_GRID, pParent), m_session(session),
      m_height(session.GetOptions().gridHeight), m_width(session.GetOptions().gridWidth)
{
}

void CSchemaGrid::DoDataExchange(CDataExchange* pDX)
{
  CZQUserWDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_GRID_HEIGHT, m_height);
  DDV_MinMaxInt(pDX, m_height, kMin, kMax);
  DDX_Text(pDX, IDC_GRID_WIDTH, m_width);
  DDV_MinMaxInt(pDX, m_width, kMin, kMax);
}

BOOL CSchemaGrid::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  CenterWindow();
  ::EnableWindow(GetDlgItem(IDOK), FALSE);
  return TRUE;
}

void CSchemaGrid::OnOK()
{
  if (!UpdateData(TRUE))
    return;
  EndDialog(IDOK);
  SymbolOptions& options = m_session.GetOptions();
  options.gridHeight = m_height;
  options.gridWidth = m_width;
  CAppSessions* pApp = GetAppSessions();
  CAppAdapter* pSession = pApp ? pApp->GetDefaultSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (!pWorkspace)
    return;
  const struct {
    const char* key;
    int value;
  } kSaved[] = {{"GridHeight", m_height}, {"GridWidth", m_width}};
  for (const auto& saved : kSaved) {
    char text[16];
    snprintf(text, sizeof text, "%d", saved.value);
    pApp->GetPreferenceSet()->SetPreferenceValue(saved.key, CGNString(text), "Move", pWorkspace->GetUserIniPath());
  }
}
