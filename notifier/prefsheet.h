// CPrefSheet: the options sheet ("Zorvic Alert - Options"), the General and
// Alerts pages over the alert client's settings. It opens with the
// application's current values; OK (every shown page accepting) writes all
// fifteen settings to the preference set when the sheet is destroyed, and
// loads them back into the application. Cancel writes nothing.
#pragma once

#include "afxsheet.h"
#include "prefalerts.h"
#include "prefgeneral.h"
#include "winhandle.h"

class CPrefSheet : public CPropertySheet {
 public:
  CPrefSheet(const char* caption, CWnd* parent, UINT selectPage);

  BOOL OnInitDialog() override;
  // Copies the application's values into the pages.
  void LoadPages();
  // Writes the settings from the pages when OK was accepted.
  BOOL DestroyWindow() override;
  void SavePreferences();
  // A page accepted OK.
  void SetApplied() { m_bApplied = TRUE; }
  BOOL IsApplied() const { return m_bApplied; }

  CPrefOneDlg m_generalPage;
  CPrefTwoDlg m_alertsPage;

 protected:
  // The title, etched into the button row.
  void OnPaint() override;

 private:
  zq::UniqueGdiObject m_titleFont;
  CString m_title;
  BOOL m_bApplied = FALSE;
  DECLARE_MESSAGE_MAP()
};
