// CShowStatHistDlg: the status history of the request a form window shows,
// in a small modeless dialog tied to the window: one row per status value
// with the time the request last reached it and the user who set it, under
// the title "Status History -- <form title> (<server>) #<request id>". The
// form view opens it and asks it to refresh (one dialog per view); Esc and
// the close box ask the view to close it, and the object deletes itself
// with its window.
#pragma once

#include "afxlist.h"
#include "zquserwdlg.h"

class CCSFieldInstance;
class CMDISchemaView;

class CShowStatHistDlg : public CZQUserWDialog {
public:
  // The Status field (7), the status history (15) and the view; none owned.
  CShowStatHistDlg(CCSFieldInstance* pStatus, CCSFieldInstance* pHistory, CMDISchemaView* pOwner);

  // The modeless window over the owner view.
  BOOL Create();
  // The title and the rows again, from the instances given.
  void Refresh(CCSFieldInstance* pStatus, CCSFieldInstance* pHistory);

  BOOL OnInitDialog() override;

protected:
  void OnCancel() override;
  void OnClose() override;
  void PostNcDestroy() override { delete this; }

private:
  void SetTitle();
  void Fill();

  CListCtrl m_list;
  uint32_t m_bColumnsCreated = 0;
  CCSFieldInstance* m_pHistory;
  CCSFieldInstance* m_pStatus;
  CMDISchemaView* m_pOwner;
};
