// The Locale page (see optlocale.h).
#include "optlocale.h"

#include "clclocale.h"
#include "clclocinfo.h"
#include "cspref.h"
#include "csworkspace.h"
#include "localelogging.h"
#include "optionsres.h"
#include "optstore.h"
#include "zfclimit.h"
#include "zfcserver.h"

namespace {

CString ComboText(HWND combo, int i) {
  char text[256] = "";
  if (i >= 0) SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
  return text;
}

int FindNoCase(HWND combo, const char* text) {
  int count = int(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i)
    if (ComboText(combo, i).CompareNoCase(text) == 0) return i;
  return -1;
}

int AddText(HWND combo, const char* text) { return int(SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(text))); }

// Adds "(clear)" last and selects the item with the text (none when empty).
void FinishList(HWND combo, const CString& selected) {
  AddText(combo, LoadText(IDS_LIST_CLEAR));
  SendMessageA(combo, CB_SETCURSEL, WPARAM(selected.IsEmpty() ? -1 : FindNoCase(combo, selected)), 0);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgOptionsLocale, CWPropertyPage)
  ON_BN_CLICKED(IDC_LOC_LONG, &CDlgOptionsLocale::OnLongDate)                     // void ()
  ON_BN_CLICKED(IDC_LOC_SHORT, &CDlgOptionsLocale::OnShortDate)                   // void ()
  ON_BN_CLICKED(IDC_LOC_CUSTOM, &CDlgOptionsLocale::OnCustomDate)                 // void ()
  ON_CBN_SELCHANGE(IDC_LOC_DISPLAY_LOCALE, &CDlgOptionsLocale::OnLocaleChange)   // void ()
  ON_CBN_SELCHANGE(IDC_LOC_CURRENCY, &CDlgOptionsLocale::OnCurrencyChange)       // void ()
  ON_CBN_SELCHANGE(IDC_LOC_TIME_ZONE, &CDlgOptionsLocale::OnTimeZoneChange)      // void ()
END_MESSAGE_MAP()

CDlgOptionsLocale::CDlgOptionsLocale() : CWPropertyPage(IDD_OPTIONS_LOCALE) {}

void CDlgOptionsLocale::DoDataExchange(CDataExchange* dx) {
  if (!dx->m_bSaveAndValidate) return;
  DDX_Radio(dx, IDC_LOC_LONG, m_nDateMode);
  DDX_CBString(dx, IDC_LOC_DISPLAY_LOCALE, m_locale);
  DDX_CBString(dx, IDC_LOC_CURRENCY, m_currency);
  DDX_CBString(dx, IDC_LOC_TIME_ZONE, m_zone);
  DDX_CBString(dx, IDC_LOC_CUSTOM_FORMAT, m_customFormat);
}

BOOL CDlgOptionsLocale::OnInitDialog() {
  CWPropertyPage::OnInitDialog();
  m_locales.SubclassDlgItem(IDC_LOC_DISPLAY_LOCALE, this);
  m_zones.SubclassDlgItem(IDC_LOC_TIME_ZONE, this);
  m_currencies.SubclassDlgItem(IDC_LOC_CURRENCY, this);
  CUserPreferences* prefs = OptionsPreferences();
  if (!prefs) return TRUE;

  CString shownLocale;
  for (long i = 0, n = LocaleInfo::GetLocaleInfoCount(2); i < n; ++i) {
    LocaleInfo* info = LocaleInfo::GetLocaleInfoItem(i);
    AddText(m_locales, info->m_description);
    if (info->m_name.IsEqualNoCase(prefs->DisplayLocale)) shownLocale = static_cast<const char*>(info->m_description);
  }
  FinishList(m_locales, shownLocale);

  CZQServerList& servers = OptionsWorkspace()->GetServerList();
  for (int s = 0; s < servers.GetCount(); ++s) {
    CZQCurrencyDetailList& currencies = servers.GetItem(s)->GetCurrencyList();
    for (int c = 0; c < currencies.GetCount(); ++c) {
      const char* code = currencies.GetItem(c)->GetCurrencyCode();
      if (*code && m_currencies.SendMessage(CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(code)) == CB_ERR)
        AddText(m_currencies, code);
    }
  }
  FinishList(m_currencies, CString(static_cast<const char*>(prefs->Currency)));

  const CGNString& mode = prefs->DispDateMode;
  m_nDateMode = mode == "2" ? 0 : mode == "1" ? 1 : mode == "0" ? 2 : -1;
  if (m_nDateMode >= 0) SetChecked(m_hWnd, IDC_LOC_LONG + m_nDateMode, true);
  EnableControl(m_hWnd, IDC_LOC_CUSTOM_FORMAT, m_nDateMode == 2 || m_nDateMode < 0);
  HWND formats = GetDlgItem(IDC_LOC_CUSTOM_FORMAT);
  for (const char* const* list : {CLCLocale::ShortDateFormats(), CLCLocale::LongDateFormats()})
    for (const char* const* f = list; **f; ++f) AddText(formats, *f);
  if (!prefs->DateStyle.IsEmpty() && m_nDateMode == 2) SelectCustomFormat();

  CString shownZone;
  for (long i = 0, n = CLCTimeZoneInfo::GetInfoCount(); i < n; ++i) {
    CLCTimeZoneInfo* info = CLCTimeZoneInfo::GetInfoItem(i);
    UINT id = ZoneToStringId(info->m_timeZone);
    if (!id) continue;
    CString label = LoadText(id);
    AddText(m_zones, label);
    if (info->m_timeZone.IsEqualNoCase(prefs->TZ)) shownZone = label;
  }
  FinishList(m_zones, shownZone);
  return TRUE;
}

void CDlgOptionsLocale::SelectCustomFormat() {
  CUserPreferences* prefs = OptionsPreferences();
  HWND formats = GetDlgItem(IDC_LOC_CUSTOM_FORMAT);
  int i = prefs ? int(::SendMessageA(formats, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(static_cast<const char*>(prefs->DateStyle)))) : -1;
  ::SendMessageA(formats, CB_SETCURSEL, WPARAM(i < 0 ? 0 : i), 0);
}

void CDlgOptionsLocale::OnLongDate() { EnableControl(m_hWnd, IDC_LOC_CUSTOM_FORMAT, false); }

void CDlgOptionsLocale::OnShortDate() { EnableControl(m_hWnd, IDC_LOC_CUSTOM_FORMAT, false); }

void CDlgOptionsLocale::OnCustomDate() {
  EnableControl(m_hWnd, IDC_LOC_CUSTOM_FORMAT, true);
  SelectCustomFormat();
}

void CDlgOptionsLocale::TakeChoice(int id, CString& member, bool& chosen) {
  chosen = true;
  HWND combo = GetDlgItem(id);
  CString text = ComboText(combo, int(::SendMessageA(combo, CB_GETCURSEL, 0, 0)));
  if (!(text == LoadText(IDS_LIST_CLEAR))) return;
  member.Empty();
  ::SendMessageA(combo, CB_SETCURSEL, WPARAM(-1), 0);
}

void CDlgOptionsLocale::OnLocaleChange() { TakeChoice(IDC_LOC_DISPLAY_LOCALE, m_locale, m_bLocaleChosen); }
void CDlgOptionsLocale::OnCurrencyChange() { TakeChoice(IDC_LOC_CURRENCY, m_currency, m_bCurrencyChosen); }
void CDlgOptionsLocale::OnTimeZoneChange() { TakeChoice(IDC_LOC_TIME_ZONE, m_zone, m_bZoneChosen); }

void CDlgOptionsLocale::SaveSettings() {
  CUserPreferences* prefs = OptionsPreferences();
  // A stored value the list lacks shows no selection; it goes only when
  // the user chose in that list.
  auto keep = [](const CString& text, bool chosen, const CGNString& stored) {
    return text.IsEmpty() && !chosen && !stored.IsEmpty();
  };
  CGNString oldLocale = prefs->DisplayLocale;
  if (!keep(m_locale, m_bLocaleChosen, oldLocale)) {
    if (m_locale.IsEmpty()) {
      StorePreference(prefs->DisplayLocale, "");
    } else {
      for (long i = 0, n = LocaleInfo::GetLocaleInfoCount(2); i < n; ++i) {
        LocaleInfo* info = LocaleInfo::GetLocaleInfoItem(i);
        if (m_locale.CompareNoCase(info->m_description) == 0) {
          StorePreference(prefs->DisplayLocale, info->m_name);
          break;
        }
      }
    }
  }
  m_bLocaleChanged = !prefs->DisplayLocale.IsEqualNoCase(oldLocale);
  if (!keep(m_currency, m_bCurrencyChosen, prefs->Currency)) StorePreference(prefs->Currency, m_currency);
  const char* mode = "1";
  if (m_nDateMode == 0) {
    mode = "2";
    m_customFormat.Empty();
  } else if (m_nDateMode == 1) {
    m_customFormat.Empty();
  } else if (m_nDateMode == 2 && !m_customFormat.IsEmpty()) {
    mode = "0";
  }
  StorePreference(prefs->DateStyle, m_customFormat);
  StorePreference(prefs->DispDateMode, mode);
  if (!keep(m_zone, m_bZoneChosen, prefs->TZ)) {
    CString zone = m_zone;
    if (!m_zone.IsEmpty() && !LabelToZone(m_zone, zone)) zone = m_zone;
    StorePreference(prefs->TZ, zone);
  }
  if (CLocaleLogging* locale = GetLocaleLogging()) locale->ApplyLocale(m_bLocaleChanged);
}

BOOL CDlgOptionsLocale::OnApply() {
  if (!OptionsPreferences()) return FALSE;
  UpdateData(TRUE);
  SaveSettings();
  return TRUE;
}
