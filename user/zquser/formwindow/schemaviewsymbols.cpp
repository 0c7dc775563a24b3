// The symbol tree of a form view: one symbol per field of the form's
// current view, made in layout order (containers first, each field after
// its display parent), placed from the stored coordinates, and given what
// every symbol carries (field link, IME mode, z-order, tab order,
// visibility, access, label arrangement and colour, first text). The
// creators of single kinds are in schemaviewdatasym.cpp and
// schemaviewkinds.cpp.
//
// In the customize-defaults window the view shows the defaults itself once
// the tree is built, so the first texts are the values of every other view.
#include <algorithm>

#include "appsessions.h"
#include "csfldinst.h"
#include "fielddisplay.h"
#include "csschema.h"
#include "csvalue.h"
#include "formdoc.h"
#include "schemaview.h"
#include "symfonts.h"
#include "sympage.h"
#include "usrsymlist.h"
#include "usrsympage.h"
#include "zfccoord.h"
#include "zfcpropid.h"
#include "zfcschma.h"

namespace {

constexpr uint32_t kPropTabOrder = 143;
constexpr int32_t kLabelBeside = 16;

bool IsSet(CCSFieldInstance& field, uint32_t prop)
{
  CZQCoordList coords;
  return field.GetField()->GetDisplayPropCoords(field.GetVui(), prop, coords) == 0 && coords.GetCount() > 0;
}

// The symbol's label position: 1 beside the data when property 27 says so
// (16), 0 above it for any other stored value. A laid-out field without
// the property keeps the arrangement its stored rectangles draw: taken as
// above, a label beside its box would push the box a row down, under the
// label of the field below, and the clicks would miss it.
int LabelPositionOf(CCSFieldInstance& field, const RECT& label, const RECT& data, bool bLaidOut)
{
  int32_t position = 0;
  if (field.GetField()->GetDisplayPropNumber(field.GetVui(), ZQProp::kLabelPosition, position) == 0)
    return position == kLabelBeside ? 1 : 0;
  if (!bLaidOut || IsRectEmpty(&label) || IsRectEmpty(&data))
    return 0;
  return data.left >= label.right && data.top < label.bottom ? 1 : 0;
}

// Justifications are stored 1, 2 and 4 for the symbols' 0, 1 and 2.
int MapJustification(int32_t n) { return n == 4 ? 2 : n == 2 ? 1 : 0; }

// IME closed for number fields and for character fields that take only
// digits or letters (drop-down lists and the patterns DIGIT, ALPHA and
// ALNUM).
bool ClosesIme(CCSFieldInstance& field)
{
  const int type = field.GetField()->GetFieldType();
  if (type == 4 || type == 5 || type == 15 || type == 19)
    return true;
  CZQDataField* pData = field.GetField()->AsDataField();
  if (type != 1 || !pData)
    return false;
  if (ReadDisplayNumber(field, 67, 0) == 1)
    return true;
  const CGNString pattern = GetCharPattern(*pData);
  return pattern == "$-101$" || pattern == "$-102$" || pattern == "$-103$";
}

}  // namespace

bool CMDISchemaView::BuildFieldSymbols(bool bForce)
{
  if (m_bBuilt && !bForce)
    return false;
  m_bBuilt = true;
  CreateFieldSymbols(bForce, false);
  ApplyFormAppearance();
  if (CMDIFormDoc* pDoc = GetDocument())
    pDoc->LoadMenuFlags();
  return true;
}

void CMDISchemaView::BuildForm(bool bForce, bool bPrepareAppList)
{
  if (!BuildFieldSymbols(bForce))
    return;
  UpdateScrollSizes();
  if (m_pSymbolList)
    RefreshPageSymbols(GetContentExtent(nullptr));
  RedrawForm(true);
  if (bPrepareAppList)
    PrepareApplicationList();
}

void CMDISchemaView::AdjustForScreenReader(int32_t& x, int32_t&, int32_t& w, int32_t&)
{
  if (!IsScreenReaderMode())
    return;
  // Missing values (-1) stay missing.
  if (x > 0)
    x *= 2;
  if (w > 0)
    w *= 2;
}

POINT CMDISchemaView::ScaleFormPoint(int32_t x, int32_t y)
{
  return m_pSymbolSession ? m_pSymbolSession->ScalePoint(x, y, kFormRefX, kFormRefY) : POINT{x, y};
}

bool CMDISchemaView::GetPlacementRect(CCSFieldInstance& field, RECT& rect)
{
  CZQCoordList coords;
  int32_t x = -1, y = -1, w = -1, h = -1;
  if (!field.GetField() || field.GetField()->GetDisplayPropCoords(field.GetVui(), ZQProp::kCoords, coords) != 0 ||
      (coords.GetCount() != 1 && coords.GetCount() != 2) || !coords.GetPositionAndSize(x, y, w, h))
    return false;
  AdjustForScreenReader(x, y, w, h);
  const POINT at = ScaleFormPoint(x, y), size = ScaleFormPoint(w, h);
  rect = RECT{at.x, at.y, at.x + size.x, at.y + size.y};
  return true;
}

bool CMDISchemaView::CreateFieldSymbols(bool bRebuild, bool)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  // The program's form and dialog windows draw with the application's
  // session; a host may have given the view another one.
  if (CAppSessions* pApp = GetAppSessions(); !m_pSymbolSession && pApp)
    m_pSymbolSession = pApp->GetSymbolSession();
  if (!m_pSymbolSession)
    return false;
  CGNString caption = pSchema ? pSchema->GetSchemaName().GetName() : "";
  caption += " (";
  caption += pDoc ? pDoc->GetServerName().GetName() : "";
  caption += ")";
  m_pAttachList = nullptr;
  m_pSymbolList = std::make_unique<CUsrSymbolList>(this, m_pSymbolSession, GetWindowKind(), caption, m_hWnd, 0);
  CGNString accessible;
  GetAccessibleMode(accessible);
  m_pSymbolSession->SetAccessibleMode(accessible == "1" || SymbolSession::IsHighContrast());
  m_dScaleFactor = 1.0;
  m_nLaidOut = 0;
  if (!pSchema)
    return true;

  const bool bWasShown = m_hWnd && ::IsWindowVisible(m_hWnd);
  if (bWasShown)
    ::ShowWindow(m_hWnd, SW_HIDE);
  m_pSymbolList->SetRedraw(FALSE);
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  fields.SortForSymbols();
  SymbolList* pPending = nullptr;
  bool bDone = true;
  for (int i = 0; i < fields.GetCount() && bDone; ++i)
    bDone = CreateFieldSymbol(fields.GetItem(i), bRebuild, pPending);

  ScaleFieldsToText();
  if (pPending) {
    pPending->SetRedraw(TRUE);
    pPending->ApplyZOrder(FALSE);
  }
  m_pSymbolList->SetRedraw(TRUE);
  m_pSymbolList->ApplyZOrder(TRUE);
  if (bWasShown)
    ::ShowWindow(m_hWnd, SW_SHOWNA);
  if (!bDone)
    return false;

  // The largest growth any child needs, for forms laid out in full.
  if (m_nLaidOut > 0 && !IsCustomizeView()) {
    double factor = 1.0;
    for (SymbolBase* p = m_pSymbolList->GetFirstChild(); p; p = m_pSymbolList->GetNextChild(p))
      factor = std::max(factor, p->GetScaleFactor());
    m_dScaleFactor = factor;
    if (factor > 1.0 && m_hWnd)
      ::InvalidateRect(m_hWnd, nullptr, FALSE);
  }
  return true;
}

bool CMDISchemaView::CreateFieldSymbol(CCSFieldInstance* pField, bool bRebuild, SymbolList*& pPending)
{
  if (pPending) {
    pPending->SetRedraw(TRUE);
    if (!pPending->AsPageHolder() && !(pPending->GetParent() && pPending->GetParent()->AsPageHolder()))
      pPending->ApplyZOrder(FALSE);
    pPending = nullptr;
  }
  if (!pField || !pField->GetField() || (!bRebuild && pField->GetWindowLink()))
    return false;
  pField->SetWindowLink(nullptr);
  CZQBaseField& def = *pField->GetField();
  if (!def.IsInCurrentView() || pField->GetFieldId() == 15)
    return true;

  int32_t x = -1, y = -1, w = -1, h = -1;
  pField->GetPositionAndSize(x, y, w, h);
  AdjustForScreenReader(x, y, w, h);
  const POINT at = ScaleFormPoint(x, y), size = ScaleFormPoint(w, h);
  const bool bLaidOut = IsSet(*pField, ZQProp::kLabelRect);
  RECT bounds{at.x, at.y, at.x, at.y};
  RECT rects[4]{};
  if (bLaidOut) {
    ++m_nLaidOut;
    bounds = RECT{at.x, at.y, at.x + size.x, at.y + size.y};
    static const uint32_t kRects[4] = {ZQProp::kLabelRect, ZQProp::kDataRect, ZQProp::kThirdRect,
                                       ZQProp::kFourthRect};
    for (int r = 0; r < 4; ++r) {
      CZQCoordList coords;
      int32_t rx = -1, ry = -1, rw = -1, rh = -1;
      if (def.GetDisplayPropCoords(pField->GetVui(), kRects[r], coords) != 0 ||
          !coords.GetPositionAndSize(rx, ry, rw, rh))
        continue;
      AdjustForScreenReader(rx, ry, rw, rh);
      const POINT p = ScaleFormPoint(rx, ry), s = ScaleFormPoint(rw, rh);
      rects[r] = RECT{p.x, p.y, p.x + s.x, p.y + s.y};
    }
  }

  SymbolList* pContainer = m_pSymbolList.get();
  if (const int32_t parentId = ReadDisplayNumber(*pField, ZQProp::kDisplayParent, 0)) {
    CCSFieldInstance* pParent = FindField(uint32_t(parentId));
    SymbolBase* pParentSymbol = GetFieldSymbol(pParent);
    if (!pParentSymbol)
      return true;
    if (SymbolList* pList = pParentSymbol->AsSymbolList()) {
      pContainer = pList;
      pContainer->SetRedraw(FALSE);
      pPending = pContainer;
    }
  }

  SymbolBase* pSymbol = CreateSymbolByKind(*pField, pContainer, bounds, rects, x, y, w, h);
  if (!pSymbol)
    return true;
  pSymbol->SetUserData(pField);
  pField->SetWindowLink(pSymbol);
  if (ClosesIme(*pField))
    pSymbol->SetImeMode(0);
  pSymbol->SetZOrder(ReadDisplayNumber(*pField, ZQProp::kInstanceOwn, 0x7FFFFFFF));
  pSymbol->SetIndex(ReadDisplayNumber(*pField, kPropTabOrder, -1));
  const RECT& b = pSymbol->GetBoundsRect();
  if (b.right == b.left && b.bottom == b.top)
    pSymbol->AutoSize(FALSE);
  pSymbol->SetVisible(!pField->IsHidden());
  // The instance keeps 0 read-only, 1 read/write, 2 disabled; symbols 1, 2, 0.
  static const int kSymbolAccess[3] = {1, 2, 0};
  pSymbol->SetAccessMode(m_hWnd, kSymbolAccess[pField->GetAccess() % 3]);
  pSymbol->SetLabelPosition(LabelPositionOf(*pField, rects[0], rects[1], bLaidOut), !bLaidOut);
  if (pField->GetColour())
    pSymbol->SetLabelColor(COLORREF(pField->GetColour()));
  pSymbol->SetVertAlign(MapJustification(ReadDisplayNumber(*pField, 91, 0)));
  pSymbol->SetHorzAlign(MapJustification(ReadDisplayNumber(*pField, 90, 0)));
  pContainer->AddChild(pSymbol);

  CCSValue* pValue = pField->GetValue();
  if (GetWindowMode() != 7 && pValue && !pValue->IsNull()) {
    CGNString text;
    pField->GetValueText(text);
    pSymbol->SetValueText(text);
  }
  return true;
}

SymbolBase* CMDISchemaView::CreateSymbolByKind(CCSFieldInstance& field, SymbolList* pContainer, const RECT& bounds,
                                               const RECT (&rects)[4], int32_t x, int32_t y, int32_t w, int32_t h)
{
  CZQBaseField& def = *field.GetField();
  // Property 3's whole rectangle, whether laid out or not: buttons, pages
  // and page holders have no text to size themselves by, and a holder
  // placed at a point stays an empty window whose pages never show.
  const POINT at = ScaleFormPoint(x, y), size = ScaleFormPoint(w, h);
  RECT placed{at.x, at.y, at.x + size.x, at.y + size.y};
  if (w < 0 || h < 0)
    placed = bounds;
  switch (def.GetFieldType()) {
  case 6:
    return CreateTrimSymbol(pContainer, field);
  case 7: {
    if (ReadDisplayNumber(field, ZQProp::kDisplayFlags, 1) & 0x10)
      return CreateTrimSymbol(pContainer, field);
    return CreateButtonSymbol(pContainer, field, placed);
  }
  case 9:
    return GetWindowMode() == 5 ? nullptr : CreateTableSymbol(pContainer, field);
  case 10:
    return nullptr;
  case 11:
    return CreateAttachSymbol(pContainer, field);
  case 13: {
    CGNString label;
    field.ReadViewLabel(label);
    auto* pPage = new CUsrSymPage(this, pContainer, &placed, label);
    pPage->SetPageName(def.GetName());
    return pPage;
  }
  case 14: {
    auto* pHolder = new SymPageHolder(pContainer, &placed);
    CGNString label;
    if (field.ReadViewLabel(label))
      pHolder->SetLabelTextStr(label);
    if (ReadDisplayNumber(field, kPropTransparent, 0) == 1)
      pHolder->SetMarkerStyle(1);
    return pHolder;
  }
  case 16:
    return CreateAttachPoolSymbol(pContainer, field);
  case 17:
    return CreateViewSymbol(pContainer, field);
  case 18:
    return CreateDisplaySymbol(pContainer, field);
  default:
    return CreateDataFieldSymbol(pContainer, bounds, rects, field);
  }
}

void CMDISchemaView::RefreshPageSymbols(const RECT& area)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance* pField = fields.GetItem(i);
    SymbolBase* pSymbol = GetFieldSymbol(pField);
    if (!pSymbol || !pField->GetField()->IsInCurrentView() || pField->GetFieldId() == 15)
      continue;
    const int type = pField->GetField()->GetFieldType();
    if (type == 13) {
      char font[256] = "";
      if (pField->GetField()->GetDisplayPropString(pField->GetVui(), ZQProp::kLabelFont, font, sizeof font) == 0 &&
          *font)
        pSymbol->SetFontClass(SymbolFontTable::FindFontClass(font));
    } else if (type == 14 && m_pBackgroundPicture && m_hWnd) {
      auto* pHolder = dynamic_cast<SymPageHolder*>(pSymbol);
      if (!pHolder)
        continue;
      CClientDC dc(m_hWnd);
      pHolder->CreateBackgroundBitmap(&dc, GetBackgroundColor(), &area);
      PaintBackgroundPicture(dc.m_hDC, area);
      pHolder->SetMarkerStyle(ReadDisplayNumber(*pField, kPropTransparent, 0) == 1 ? 1 : 0);
      if (pHolder->m_hWnd) {
        ::InvalidateRect(pHolder->m_hWnd, nullptr, FALSE);
        ::UpdateWindow(pHolder->m_hWnd);
      }
    }
  }
}
