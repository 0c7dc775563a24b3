// The form document's titles and what it reads of the current view: the
// labels, the layout and window properties, the command flags and the
// defined searches.
#include <cstring>

#include "csworkspace.h"
#include "formdoc.h"
#include "formview.h"
#include "osres.h"
#include "schemaview.h"
#include "zfcform.h"
#include "zfcprop.h"
#include "zfcpropid.h"
#include "zfcsort.h"
#include "zfcvuilist.h"
#include "zquserres.h"

namespace {

struct LabelRow {
  int prop;
  int defaultText;  // string id; 0: empty
};

// In the order of the document's label slots.
const LabelRow kLabels[] = {
    {206, 0}, {207, 0}, {208, 0}, {209, 0}, {5026, 0}, {5027, 0},
    {900, IDS_FORM_NEW}, {901, IDS_FORM_SEARCH}, {902, IDS_FORM_MODIFY}, {903, IDS_FORM_MODIFY_ALL},
    {904, IDS_FORM_DISPLAY}, {905, IDS_FORM_MATCHING}, {906, IDS_FORM_NO_MATCHING},
};
static_assert(sizeof kLabels / sizeof kLabels[0] == 13, "one row per label slot");

const int kLabelLength = 255;

}  // namespace

int CMDIFormDoc::LabelSlot(int nId)
{
  for (int i = 0; i < 13; ++i)
    if (kLabels[i].prop == nId)
      return i;
  return -1;
}

bool CMDIFormDoc::ReadViewText(uint32_t prop, CGNString& out) const
{
  CZQVui* pVui = m_pSchema ? m_pSchema->GetCurrentVui() : nullptr;
  char buffer[kLabelLength + 1] = {};
  if (!pVui || !pVui->m_pProps || pVui->m_pProps->GetPropText(prop, buffer, sizeof buffer) != 0)
    return false;
  out = buffer;
  return true;
}

bool CMDIFormDoc::ReadViewNumber(uint32_t prop, int32_t& n) const
{
  CZQVui* pVui = m_pSchema ? m_pSchema->GetCurrentVui() : nullptr;
  if (!pVui || !pVui->m_pProps)
    return false;
  if (pVui->m_pProps->GetPropLong(prop, n) == 0)
    return true;
  uint32_t u = 0;
  if (pVui->m_pProps->GetPropUnsigned(prop, u) != 0)
    return false;
  n = int32_t(u);
  return true;
}

void CMDIFormDoc::GetViewLabel(int nId, CGNString& out) const
{
  const int slot = LabelSlot(nId);
  if (slot >= 0)
    out = m_labels[slot];
}

void CMDIFormDoc::LoadViewLabels()
{
  for (int i = 0; i < 13; ++i) {
    m_labels[i].Empty();
    if (!ReadViewText(uint32_t(kLabels[i].prop), m_labels[i]) && kLabels[i].defaultText)
      OSLoadString(m_labels[i], kLabels[i].defaultText);
  }
  int32_t n = 1;
  m_nProp215 = ReadViewNumber(ZQProp::kProp215, n) ? n : 1;
}

void CMDIFormDoc::LoadLayoutProperties()
{
  int32_t n = 0;
  m_nLayout = ReadViewNumber(ZQProp::kLayout, n) ? n : 0;
  m_nFormWidth = ReadViewNumber(ZQProp::kFormWidth, n) ? n : -1;
  m_nFormHeight = ReadViewNumber(ZQProp::kFormHeight, n) ? n : -1;
}

void CMDIFormDoc::LoadWindowProperties()
{
  int32_t n = 1;
  m_nProp205 = ReadViewNumber(ZQProp::kResultsBanner, n) ? n : 1;
  n = 1;
  m_nProp203 = ReadViewNumber(ZQProp::kBanners, n) ? n : 1;
}

void CMDIFormDoc::LoadMenuFlags()
{
  // The form object reads property 213 the one way; the flags mirror it.
  if (m_pSchema)
    m_pSchema->ReadViewCommandFlags();
  for (int i = 0; i < kMenuFlagCount; ++i)
    m_menuFlags[i] = !m_pSchema || m_pSchema->IsViewCommandEnabled(kMenuFlagIds[i]) ? 1 : 0;
}

bool CMDIFormDoc::IsMenuFlagSet(int nCommandId) const
{
  for (int i = 0; i < kMenuFlagCount; ++i)
    if (kMenuFlagIds[i] == nCommandId)
      return m_menuFlags[i] != 0;
  return true;
}

void CMDIFormDoc::LoadDefinedSearches(CUserWorkspace& workspace)
{
  if (workspace.GetDefinedSearchCount(m_nDefinedSearches) > 0)
    workspace.ClearDefinedSearches(m_nDefinedSearches);
  CZQSchema* pDef = m_pSchema ? m_pSchema->GetSchema() : nullptr;
  if (!pDef)
    return;
  CZQNamedSearchList searches;
  searches.ReadFromPropList(pDef->m_objProps, ZQProp::kDefinedSearches, nullptr);
  for (int i = 0; i < searches.GetCount() && i < kMaxDefinedSearches; ++i)
    workspace.AddDefinedSearch(m_nDefinedSearches, searches.GetItem(i)->GetName(), searches.GetItem(i)->GetText());
}

void CMDIFormDoc::SetFormTitle(CMDISchemaView* pView, const char* pszForm)
{
  const bool bSearch = pView && pView->GetWindowMode() == 2;
  CGNString label = m_labels[LabelSlot(bSearch ? 207 : 206)];
  if (label.IsEmpty())
    label = pszForm ? pszForm : "";
  CGNString caption, title;
  if (pView)
    pView->GetDocumentTitle(caption);
  if (caption.IsEmpty())
    title = label;
  else
    title.sprintf("%s (%s)", static_cast<const char*>(label), static_cast<const char*>(caption));
  ShowTitle(title);
}

void CMDIFormDoc::UpdateTitle(const char* pszExtra)
{
  const bool bSearch = GetView() && GetView()->GetWindowMode() == 2;
  CGNString label = m_labels[LabelSlot(bSearch ? 207 : 206)];
  if (label.IsEmpty() && m_pSchema)
    label = m_pSchema->GetSchemaName().GetName();
  CGNString title;
  if (pszExtra && *pszExtra)
    title.sprintf("%s (%s)", static_cast<const char*>(label), pszExtra);
  else
    title = label;
  ShowTitle(title);
}

void CMDIFormDoc::ShowTitle(const char* pszTitle)
{
  // The frames show the title already; each caption set reaches the
  // display, and the main window's also repaints its frame.
  if (GetTitle() != pszTitle)
    CDocument::SetTitle(pszTitle);
}
