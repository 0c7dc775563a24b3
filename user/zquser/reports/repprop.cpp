// The report property sheet (see repprop.h).
#include "repprop.h"

#include <algorithm>
#include <cstdlib>

#include "afxmod.h"
#include "appsessions.h"
#include "csfldinst.h"
#include "errordlg.h"
#include "osres.h"
#include "qdksession.h"
#include "repfields.h"
#include "repgeneral.h"
#include "replist.h"
#include "reportdoc.h"
#include "reportworkers.h"
#include "reppagesetup.h"
#include "repsort.h"
#include "repstats.h"
#include "zfclimit.h"
#include "zfcmsgcat.h"
#include "zfcschma.h"
#include "zquserres.h"

namespace {

// What a separator key reads as when it is absent, told apart from a key
// stored empty (which is taken as it is).
const char kAbsentMarker[] = "2xF@t9EWl~3`8-";

// The system sheet's Apply button.
constexpr int kApplyButton = 0x3021;

// A stored "per" value: 6 request, 7 page, anything else none.
int BreakFromPreference(const CGNString& value)
{
  switch (atoi(value)) {
  case 6: return CReportDefinition::kBreakRequest;
  case 7: return CReportDefinition::kBreakPage;
  default: return CReportDefinition::kBreakNone;
  }
}

}  // namespace

std::vector<CGNString> FunctionalCurrencyCodes(CCSFieldInstance& field)
{
  std::vector<CGNString> codes;
  CZQCurrencyDetailList functional;
  if (CZQDataField* pData = field.GetField() ? field.GetField()->AsDataField() : nullptr)
    pData->GetFieldLimit().GetFunctionalCurrencies(functional);
  for (int i = 0; i < functional.GetCount(); ++i)
    codes.push_back(CGNString(functional.GetItem(i)->GetCurrencyCode()));
  return codes;
}

BOOL CRepPage::OnCommand(WPARAM wp, LPARAM lp)
{
  SetModified();
  return CWPropertyPage::OnCommand(wp, lp);
}

CReportDefinition& CRepPage::Definition() { return m_pSheet->GetDefinition(); }

CCSSchema* CRepPage::Form() const { return m_pDoc ? m_pDoc->GetForm() : nullptr; }

CRepProp::CRepProp()
    : CQDKPropertySheet(IDS_REP_PROPERTIES, nullptr, 0), m_pFields(std::make_unique<CRepFields>()),
      m_pGeneral(std::make_unique<CRepGeneral>()), m_pSort(std::make_unique<CRepSort>()),
      m_pStats(std::make_unique<CRepStats>()), m_pPageSetup(std::make_unique<CRepPageSetup>())
{
  for (CRepPage* pPage : {static_cast<CRepPage*>(m_pFields.get()), static_cast<CRepPage*>(m_pGeneral.get()),
                          static_cast<CRepPage*>(m_pSort.get()), static_cast<CRepPage*>(m_pStats.get()),
                          static_cast<CRepPage*>(m_pPageSetup.get())}) {
    pPage->SetSheet(nullptr, this);
    AddPage(pPage);
  }
}

CRepProp::~CRepProp() = default;

void CRepProp::SetDocument(CMDIQueryReportDoc* pDoc)
{
  m_pDoc = pDoc;
  for (int i = 0; i < GetPageCount(); ++i)
    static_cast<CRepPage*>(GetPage(i))->SetSheet(pDoc, this);
}

void CRepProp::LoadDefaults(const CReportDefinition& def)
{
  m_definition = def;
  if (m_definition.m_nLinesPerPage != -1)
    return;
  ApplyPreferenceDefaults();
  if (m_pDoc && m_pDoc->GetForm())
    m_definition.ConvertTexts(*m_pDoc->GetForm(), false);
}

void CRepProp::ApplyPreferenceDefaults()
{
  CAppAdapter* pSession = m_pDoc ? m_pDoc->GetSession() : nullptr;
  if (!pSession)
    if (CAppSessions* pApp = GetAppSessions())
      pSession = pApp->GetDefaultSession();
  auto number = [pSession](const char* key, const char* def) { return atoi(ReadReportPreference(pSession, key, def)); };
  auto separator = [pSession](const char* key, const char* def) {
    CGNString value = ReadReportPreference(pSession, key, def);
    return value == kAbsentMarker ? CGNString(" ") : value;
  };
  CReportDefinition& d = m_definition;
  d.m_nCharsPerLine = number("DefCharsPerLine", "90");
  d.m_nLinesPerPage = number("DefLinesPerPage", "70");
  if (number("DefUsePrinterPage", "1") != 0) {
    int nLines = 0, nChars = 0;
    if (CMDIQueryReportDoc::GetPrinterPageSize(nLines, nChars)) {
      d.m_nLinesPerPage = nLines;
      d.m_nCharsPerLine = nChars;
    }
  }
  d.m_nPageBreakPer = BreakFromPreference(ReadReportPreference(pSession, "DefPageBreakPer", "7"));
  d.m_nTitlesPer = BreakFromPreference(ReadReportPreference(pSession, "DefTitlesPer", "7"));
  d.m_columnSeparator = separator("ColumnSeparator", kAbsentMarker);
  d.m_requestSeparator = separator("RecordSeparator", kAbsentMarker);
  d.m_titleSeparator = separator("TitleSeparatorChar", "-");
  d.m_nOrientation = number("DefOrientation", "0");
  d.m_bTruncate = false;
  const int nMaxLines = (d.m_nLinesPerPage - 5) / 2, nMaxChars = (d.m_nCharsPerLine - 40) / 2;
  d.m_nTopMargin = std::min(number("DefTopMargin", "1"), nMaxLines);
  d.m_nBottomMargin = std::min(number("DefBottomMargin", "1"), nMaxLines);
  d.m_nLeftMargin = std::min(number("DefLeftMargin", "0"), nMaxChars);
  d.m_nRightMargin = std::min(number("DefRightMargin", "0"), nMaxChars);
}

INT_PTR CRepProp::DoModal()
{
  SetDocument(m_pDoc);
  return CQDKPropertySheet::DoModal();
}

BOOL CRepProp::OnInitDialog()
{
  const BOOL result = CQDKPropertySheet::OnInitDialog();
  SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetWindowLongPtrA(m_hWnd, GWL_STYLE) | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, WS_EX_DLGMODALFRAME | WS_EX_CONTEXTHELP);
  CGNString text;
  OSLoadString(text, IDS_SHEET_APPLY);
  SetDlgItemText(kApplyButton, text);
  OSLoadString(m_caption, IDS_REP_PROPERTIES);
  m_caption += m_definition.m_name;
  SetWindowText(m_caption);
  return result;
}

void CRepProp::ApplyToDocument()
{
  if (!m_pDoc)
    return;
  m_pDoc->SetDefinition(m_definition, true);
  m_pDoc->ShowPreview(m_definition);
  for (POSITION pos = m_pDoc->GetFirstViewPosition(); pos;)
    if (CRepList* pList = dynamic_cast<CRepList*>(m_pDoc->GetNextView(pos)))
      pList->UpdateSelectedRow(m_definition);
}

bool CRepProp::CheckColumnFit()
{
  CReportDefinition& d = m_definition;
  const int n = d.m_columns.GetCount();
  if (d.m_nFormat != CReportDefinition::kColumn || n == 0)
    return true;
  const int s = int(d.m_columnSeparator.GetLength());
  const int a = d.m_nCharsPerLine - d.m_nLeftMargin - d.m_nRightMargin;
  int t = (n - 1) * s;
  for (int i = 0; i < n; ++i)
    t += d.m_columns.GetItem(i)->m_nWidth;
  if (a >= t)
    return true;
  const int w = a / n - s;
  if (w <= 0) {
    ShowReportError(IDS_REP_TOO_MANY_COLUMNS);
    return false;
  }
  if (AfxMessageBox(GetMessageText(IDS_REP_COLUMNS_TOO_WIDE), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
    return false;
  for (int i = 0; i < n; ++i)
    d.m_columns.GetItem(i)->m_nWidth = w;
  m_pFields->SetPendingWidth(w);
  return true;
}
