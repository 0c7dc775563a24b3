// The form view's banners: the search banner in search mode, the details
// banner in the other modes, made and dropped with the mode, their room
// reserved, drawn and clicked in the view's non-client area, their texts
// composed from the document's labels, the search banner's Advanced
// command passed to the frame and its arrow's menu of searches.
#include "formview.h"

#include "bannerhost.h"
#include "bannerres.h"
#include "csfldinst.h"
#include "ctlbarres.h"
#include "flatbtn.h"
#include "formdoc.h"
#include "searchbanner.h"
#include "zfcschma.h"
#include "zquserres.h"

namespace {

constexpr int kSearchMode = 2;
constexpr int kAdvancedItem = 418;
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr uint32_t kRequestIdField = 1;

UINT BannerImage(int nMode)
{
  switch (nMode) {
  case 1:
    return IDB_BANNER_SUBMIT;
  case 4:
    return IDB_BANNER_MODIFY;
  case 5:
    return IDB_BANNER_MODIFY_ALL;
  default:
    return 0;
  }
}

}  // namespace

CMDIFormView::CMDIFormView() = default;
CMDIFormView::~CMDIFormView() = default;

void CMDIFormView::BuildForm(bool bForce, bool bFollowUp)
{
  CMDISchemaView::BuildForm(bForce, bFollowUp);
  if (!GetBanner())
    SetWindowMode(m_nMode);
  UpdateBanner();
}

void CMDIFormView::SetWindowMode(int nMode)
{
  m_nMode = nMode;
  m_bFrameMeasured = false;
  if (nMode == kSearchMode) {
    m_pDetailsBanner.reset();
    CreateSearchBanner();
    StartSearchWorkerWhenIdle();
  } else {
    m_pSearchBanner.reset();
    CreateDetailsBanner(nMode);
  }
}

void CMDIFormView::GetDocumentTitle(CGNString& text)
{
  text.Empty();
  const int nLabel = GetDocumentTitleLabel(m_nMode);
  if (CMDIFormDoc* pDoc = GetDocument(); pDoc && nLabel)
    pDoc->GetViewLabel(nLabel, text);
}

void CMDIFormView::CreateDetailsBanner(int nMode)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!m_hWnd || (pDoc && pDoc->GetProp203() == 0))
    return;
  m_pDetailsBanner.reset();
  m_bFrameMeasured = false;
  auto pBanner = std::make_unique<CDetailsBanner>(this);
  if (const UINT nImage = BannerImage(nMode))
    pBanner->SetIconButton(nImage, kMagenta);
  pBanner->CreateActionButton();
  FormCommandFacts facts;
  GetCommandFacts(facts);
  pBanner->ShowNavigation(nMode != 1 && nMode != 5 && NavigationCountsHold(facts));
  if ((nMode == 3 || nMode == 4) && facts.resultCount > 1 && facts.chunked)
    pBanner->CreateChunkButtons(TRUE, TRUE);
  pBanner->SetMode(nMode);
  m_pDetailsBanner = std::move(pBanner);
  RedrawFrame();
}

void CMDIFormView::RedrawFrame()
{
  if (!m_hWnd)
    return;
  // A banner's height never changes, and measuring the frame again costs
  // about a millisecond under Wine at every switch of the shown request.
  if (!m_bFrameMeasured)
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  m_bFrameMeasured = true;
  RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void CMDIFormView::CreateSearchBanner()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!m_hWnd || (pDoc && pDoc->GetProp203() == 0))
    return;
  m_pSearchBanner = std::make_unique<CSearchBanner>(this);
  m_bFrameMeasured = false;
  m_pSearchBanner->SetIconButton(IDB_SEARCH_BANNER_ICON, kMagenta);
  m_pSearchBanner->CreateButtons();
  RedrawFrame();
}

void CMDIFormView::UpdateBanner()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (pDoc && pDoc->GetProp203() == 0) {
    const bool bHadBanner = GetBanner() != nullptr;
    m_pDetailsBanner.reset();
    m_pSearchBanner.reset();
    m_bFrameMeasured = false;
    if (bHadBanner && m_hWnd)
      SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return;
  }
  UpdateBannerText();
  if (m_pSearchBanner)
    m_pSearchBanner->EnableAdvancedButton(!pDoc || pDoc->IsMenuFlagSet(kAdvancedItem));
}

void CMDIFormView::UpdateBannerText()
{
  CMDIFormDoc* pDoc = GetDocument();
  CPaneButtonBanner* pBanner = m_pDetailsBanner ? static_cast<CPaneButtonBanner*>(m_pDetailsBanner.get())
                                                : m_pSearchBanner.get();
  if (!pDoc || !pBanner)
    return;
  const bool bSearch = m_nMode == kSearchMode;
  CGNString title, a, b, form, request, main, second;
  pDoc->GetViewLabel(GetBannerTitleLabel(m_nMode), title);
  pDoc->GetViewLabel(bSearch ? 207 : 206, a);
  pDoc->GetViewLabel(bSearch ? 209 : 208, b);
  if (CCSSchema* pSchema = pDoc->GetSchema())
    form = pSchema->GetSchemaName().GetName();
  if ((m_nMode == 3 || m_nMode == 4) && m_nCurrentMatch != -1) {
    GetTitleFieldText(request);
    // Without a title field's text the request's id names it.
    const CZQEntryIdList& ids = pDoc->GetResultIds();
    if (request.IsEmpty() && m_nCurrentMatch >= 0 && m_nCurrentMatch < ids.GetCount())
      ids.GetItem(m_nCurrentMatch)->ToText(request);
  }
  ComposeBannerText(title, a, b, form, request, main, second);
  pBanner->SetTitle(main, second);
}

void CMDIFormView::GetTitleFieldText(CGNString& text)
{
  text.Empty();
  CMDIFormDoc* pDoc = GetDocument();
  const int nField = pDoc ? pDoc->GetProp215() : 0;
  CCSFieldInstance* pField = nField > 0 && uint32_t(nField) != kRequestIdField ? FindField(uint32_t(nField)) : nullptr;
  if (pField && pField->GetField() && pField->GetField()->AsDataField())
    pField->GetValueText(text);
}

void CMDIFormView::SetCurrentMatch(int nMatch)
{
  m_nCurrentMatch = nMatch;
  UpdateBanner();
}

void CMDIFormView::UpdateNavigationButtons()
{
  if (!m_pDetailsBanner)
    return;
  FormCommandFacts facts;
  GetCommandFacts(facts);
  m_pDetailsBanner->ShowNavigation((m_nMode == 3 || m_nMode == 4) && NavigationCountsHold(facts));
}

void CMDIFormView::UpdateChunkButtons()
{
  FormCommandFacts facts;
  GetCommandFacts(facts);
  if (!m_pDetailsBanner || facts.chunkSize == 0)
    return;
  m_pDetailsBanner->ShowNextChunk(facts.chunkStart + facts.chunkSize < facts.totalMatches);
  m_pDetailsBanner->ShowPreviousChunk(facts.chunkStart >= 1);
}

void CMDIFormView::EnableSaveButton(int nModified)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (m_pDetailsBanner)
    m_pDetailsBanner->SetButtonEnabled(ID_BANNER_ACTION, (!pDoc || pDoc->IsMenuFlagSet(406)) && nModified != 0);
}

bool CMDIFormView::GetBannerText(CGNString& text)
{
  CPaneButtonBanner* pBanner = GetBanner();
  if (!pBanner)
    return false;
  text = static_cast<const char*>(pBanner->GetShownTitle());
  return true;
}

CPaneButtonBanner* CMDIFormView::GetBanner() const
{
  if (m_nMode == kSearchMode)
    return m_pSearchBanner.get();
  return m_pDetailsBanner.get();
}

int CMDIFormView::GetBannerHeight() const
{
  const CPaneButtonBanner* pBanner = GetBanner();
  return pBanner ? pBanner->GetHeight() : 0;
}

BOOL CMDIFormView::OnCommand(WPARAM wp, LPARAM lp)
{
  if (m_pSearchBanner && m_nMode == kSearchMode && LOWORD(wp) == CSearchBanner::kAdvancedCommand) {
    if (CWnd* pFrame = GetParentFrame())
      pFrame->SendMessage(WM_COMMAND, ID_TOGGLE_QUERY_BAR);
    return TRUE;
  }
  if (m_pSearchBanner && m_nMode == kSearchMode && LOWORD(wp) == CSearchBanner::kArrowCommand) {
    // Below the arrow, whose place is in window coordinates.
    RECT window;
    GetWindowRect(&window);
    const CRect& r = m_pSearchBanner->GetArrowButton() ? m_pSearchBanner->GetArrowButton()->GetRect() : CRect();
    ShowSearchPopup(POINT{window.left + r.left, window.top + r.bottom});
    return TRUE;
  }
  return CMDISchemaView::OnCommand(wp, lp);
}

LRESULT CMDIFormView::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  CPaneButtonBanner* pBanner = GetBanner();
  if (!pBanner)
    return CMDISchemaView::WindowProc(msg, wp, lp);
  return RouteBannerMessage(*pBanner, *this, msg, wp, lp,
                            [this](UINT m, WPARAM w, LPARAM l) { return CMDISchemaView::WindowProc(m, w, l); });
}
