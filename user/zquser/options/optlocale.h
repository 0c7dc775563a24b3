// CDlgOptionsLocale: the Options page of the display locale, the date and
// time style, the time zone and the first currency of new currency values.
// The lists offer what the library and the servers know, each with a
// "(clear)" item; a stored value that no item matches is kept as long as
// its list is left alone. Saving asks the application to apply the locale.
#pragma once

#include "afxstr.h"
#include "comboext.h"
#include "qdkpropsheet.h"

class CDlgOptionsLocale : public CWPropertyPage {
 public:
  CDlgOptionsLocale();

  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  void SaveSettings();

  // The zone table: a zone's label text id, 0 for a zone it lacks; the
  // zone of a label (compared ignoring case), false when none has it.
  static UINT ZoneToStringId(const char* zone);
  static bool LabelToZone(const CString& label, CString& zone);

  CString m_locale, m_currency, m_zone, m_customFormat;
  int m_nDateMode = -1;  // 0 long, 1 short, 2 custom
  // Set when the user chose in the list (stored values it lacked go then).
  bool m_bLocaleChosen = false, m_bCurrencyChosen = false, m_bZoneChosen = false;
  // Whether the last save changed the display locale.
  bool m_bLocaleChanged = false;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnLongDate();
  void OnShortDate();
  void OnCustomDate();
  void OnLocaleChange();
  void OnCurrencyChange();
  void OnTimeZoneChange();
  // "(clear)" chosen: the list shows nothing and the member is empty.
  void TakeChoice(int id, CString& member, bool& chosen);
  void SelectCustomFormat();

  CComboBoxExt m_locales, m_zones, m_currencies;
  DECLARE_MESSAGE_MAP()
};
