// The search banner's three buttons.
#include "searchbanner.h"

#include <new>

#include "flatbtn.h"
#include "zquserres.h"

namespace {

constexpr COLORREF kTransparent = RGB(255, 0, 255);

// Text and bitmap (0: none) already given.
void MakeBannerButton(CFlatButton* pButton, CWnd* pHost, UINT nId, UINT nStyle)
{
  pButton->Create(nullptr, 0, pButton->CalcSize(), pHost, nId);
  pButton->SetStyleFlags(nStyle);
}

}  // namespace

CSearchBanner::CSearchBanner(CWnd* pView) : CPaneButtonBanner(pView)
{
  m_pSearch = new (std::nothrow) CFlatButton(pView, this);
  m_pAdvanced = new (std::nothrow) CFlatButton(pView, this);
  if (m_pAdvanced)
    m_pAdvanced->SetText(IDS_SEARCH_ADVANCED);
  m_pArrow = new (std::nothrow) CFlatDropDown(pView, this);
}

CSearchBanner::~CSearchBanner()
{
  delete m_pSearch;
  delete m_pAdvanced;
  delete m_pArrow;
}

int CSearchBanner::CreateButtons()
{
  if (m_pSearch) {
    m_pSearch->SetText(IDS_USER_SEARCH_WORD);
    m_pSearch->SetBitmap(IDB_SEARCH_BANNER_SEARCH, kTransparent);
    MakeBannerButton(m_pSearch, m_pHost, kSearchCommand, kFlatNoSeparator);
  }
  if (m_pAdvanced)
    MakeBannerButton(m_pAdvanced, m_pHost, kAdvancedCommand, 0);
  if (m_pArrow) {
    m_pArrow->SetBitmap(IDB_SEARCH_BANNER_ARROW, kTransparent);
    MakeBannerButton(m_pArrow, m_pHost, kArrowCommand, kFlatNoSeparator);
  }
  CFlatButton* const buttons[] = {m_pSearch, m_pArrow, m_pAdvanced};
  SetButtons(buttons, 3);
  UpdateTitle();
  return 0;
}

void CSearchBanner::EnableAdvancedButton(unsigned char bEnable)
{
  if (!m_pAdvanced)
    return;
  // Repaints the button once the banner holds it.
  SetButtonEnabled(kAdvancedCommand, bEnable != 0);
  m_pAdvanced->SetEnabled(bEnable != 0);
}
