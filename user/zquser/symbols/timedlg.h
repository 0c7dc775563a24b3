// TimeDlg: the modeless time popup of a time field. It lies over the
// field's editor (or just above it when there is no room below), holds the
// mouse so that a click anywhere else accepts the time shown, and writes the
// time back into the field on accept. It belongs to its field and frees
// itself when its window goes; the field then forgets it.
#pragma once

#include "afxdlg.h"
#include "genstr.h"
#include "timectrl.h"

class EditField;

class TimeDlg : public CDialog {
 public:
  enum : UINT { IDD = 107, kTimeId = 1009 };
  enum : UINT { kStrTimeOutOfRange = 40069, kStrTimeUnknown = 40070 };

  TimeDlg(EditField* field, CWnd* parent);
  ~TimeDlg() override;
  TimeCtrl& GetTimeCtrl() { return m_time; }
  // Popups alive in the process (each field has at most one).
  static int GetLiveCount() { return s_live; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override { PostMessage(WM_TIME_ACCEPT); }
  void OnCancel() override { PostMessage(WM_TIME_CANCEL); }
  void PostNcDestroy() override;
  LRESULT OnAccept(WPARAM wp, LPARAM lp);
  LRESULT OnCancelPopup(WPARAM wp, LPARAM lp);

  EditField* m_pField;
  TimeCtrl m_time;
  CGNString m_text;
  static int s_live;
  DECLARE_MESSAGE_MAP()
};
