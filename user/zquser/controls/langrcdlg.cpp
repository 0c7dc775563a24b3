// The missing language resources warning (see langrcdlg.h).
#include "langrcdlg.h"

#include "zquserres.h"

CLangRcNotFindDlg::CLangRcNotFindDlg(CWnd* parent) : CZQUserWDialog(IDD_LANG_RC_NOT_FOUND, parent) {}

void CLangRcNotFindDlg::DoDataExchange(CDataExchange* dx) { DDX_Check(dx, IDC_LANG_RC_DONT_SHOW, m_bDontShow); }
