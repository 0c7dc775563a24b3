// Save of the customize view: the symbols' layout written back into the
// display properties of the current view, the view written to the form's
// view cache file, and the form reloaded under the symbols.
#include "csadapter.h"
#include "csfactry.h"
#include "csfldinst.h"
#include "cspref.h"
#include "csworkspace.h"
#include "csschema.h"
#include "custview.h"
#include "editfield.h"
#include "formdoc.h"
#include "numfield.h"
#include "radiobutton.h"
#include "symsession.h"
#include "zfccoord.h"
#include "zfcdispinst.h"
#include "zfcform.h"
#include "zfcprop.h"
#include "zfcpropid.h"
#include "zfcschma.h"

namespace {

bool IsUnsignedKind(uint32_t propId)
{
  const uint32_t kind = GetDisplayPropertyType(propId);
  return kind == ZQDATA_TYPE_ENUM || kind == ZQDATA_TYPE_BITMASK || kind == ZQDATA_TYPE_ULONG;
}

// A rectangle of the form in form units: two points, or the top left
// corner alone when the width or height is negative.
CZQCoordList FormRect(SymbolSession& session, const RECT& r)
{
  int left = r.left, top = r.top, right = r.right, bottom = r.bottom;
  session.UnscaleRect(left, top, right, bottom, 9, 13);
  CZQCoordList coords;
  if (right - left < 0 || bottom - top < 0)
    coords.SetFirstPoint(left, top);
  else
    coords.SetPositionAndSize(left, top, right - left, bottom - top);
  return coords;
}

bool IsPositive(const RECT& r) { return r.right > r.left && r.bottom > r.top; }

}  // namespace

bool SetDisplayNumber(CZQBaseField& field, uint32_t vui, uint32_t propId, int32_t n)
{
  if (!IsUnsignedKind(propId))
    return field.GetDispInstList().SetPropLong(vui, propId, n) >= 0;
  return field.GetDispInstList().SetPropUnsigned(vui, propId, uint32_t(n)) >= 0;
}

bool ShowsRadioRows(CMDIFormDoc& doc, CZQBaseField& field, uint32_t vui)
{
  int32_t radio = 0;
  if (field.GetFieldType() != kFieldTypeEnum || field.GetDisplayPropNumber(vui, ZQProp::kRadioStyle, radio) != 0 ||
      radio == 0)
    return false;
  CAppAdapter* pSession = doc.GetSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  return !pPrefs || !(pPrefs->AccessibleMode == "2");
}

bool SetPropNumber(CZQPropList& props, uint32_t propId, int32_t n)
{
  return (IsUnsignedKind(propId) ? props.SetPropUnsigned(propId, uint32_t(n)) : props.SetPropLong(propId, n)) >= 0;
}

CZQCoordList CMDICustomizeView::TrimCoords(SymbolSession& session, const RECT& bounds, int32_t trimType)
{
  int left = bounds.left, top = bounds.top, right = bounds.right, bottom = bounds.bottom;
  session.UnscaleRect(left, top, right, bottom, 9, 13);
  const int width = right - left, height = bottom - top;
  CZQCoordList coords;
  if (trimType == 1) {
    // A line runs along the longer side; a square one stands upright.
    const bool bVertical = height >= width;
    coords.SetLine(left, top, bVertical ? height : width, bVertical);
  } else {
    coords.SetBox(left, top, width, height);
  }
  return coords;
}

namespace {

// Lines and boxes drawn by a trim field keep their points in their own
// property; a trim text (type 3) has the fields' rectangle.
bool UsesTrimCoords(CZQBaseField& field, uint32_t vui, int32_t& trimType)
{
  return field.GetFieldType() == kFieldTypeTrim &&
         field.GetDisplayPropNumber(vui, ZQProp::kDisplayType, trimType) >= 0 && trimType != 3;
}

// The place, size, rectangles, length and rows of a symbol into its field's
// display properties of the view.
void WriteShape(CMDIFormDoc& doc, SymbolSession& session, CZQBaseField& field, uint32_t vui, SymbolBase* pSymbol)
{
  const RECT bounds = pSymbol->GetBoundsRect();
  const int type = field.GetFieldType();
  int32_t trimType = 0;
  if (UsesTrimCoords(field, vui, trimType)) {
    field.SetDisplayPropCoords(vui, ZQProp::kTrimCoords, CMDICustomizeView::TrimCoords(session, bounds, trimType));
  } else {
    field.SetDisplayPropCoords(vui, ZQProp::kCoords, FormRect(session, bounds));
    field.SetDisplayPropCoords(vui, ZQProp::kLabelRect, FormRect(session, pSymbol->GetLabelRect()));
    field.SetDisplayPropCoords(vui, ZQProp::kDataRect, FormRect(session, pSymbol->GetDataRect()));
    if (IsPositive(pSymbol->GetThirdRect()))
      field.SetDisplayPropCoords(vui, ZQProp::kThirdRect, FormRect(session, pSymbol->GetThirdRect()));
    if (IsPositive(pSymbol->GetFourthRect()))
      field.SetDisplayPropCoords(vui, ZQProp::kFourthRect, FormRect(session, pSymbol->GetFourthRect()));
  }
  const RECT& data = pSymbol->GetDataRect();
  if (auto* pEdit = dynamic_cast<EditField*>(pSymbol)) {
    if (type == kFieldTypeChar || type == kFieldTypeDiary) {
      SetDisplayNumber(field, vui, ZQProp::kDisplayLength, pEdit->CharsForWidth(data.right - data.left));
      SetDisplayNumber(field, vui, ZQProp::kRows, pEdit->GetRows());
    }
  } else if (auto* pNum = dynamic_cast<NumField*>(pSymbol)) {
    SetDisplayNumber(field, vui, ZQProp::kDisplayLength, pNum->CharsForWidth(data.right - data.left));
  } else if (auto* pRadio = dynamic_cast<RadioButton*>(pSymbol); pRadio && ShowsRadioRows(doc, field, vui)) {
    SetDisplayNumber(field, vui, ZQProp::kRows, pRadio->GetRows());
    SetDisplayNumber(field, vui, ZQProp::kRadioStyle, 1);
  }
}

// A symbol that was only moved, from `was` to its bounds now: its stored
// coordinates move by as many form units, every stored size, part, length
// and row count as it was (sizes read back from the pixels would drift by
// rounding). False when the view stores no coordinates to move.
bool WritePlace(SymbolSession& session, CZQBaseField& field, uint32_t vui, const RECT& was, SymbolBase* pSymbol,
                uint32_t propId)
{
  CZQCoordList coords;
  if (field.GetDisplayPropCoords(vui, propId, coords) != 0 || coords.GetCount() == 0)
    return false;
  auto formCorner = [&session](const RECT& r) {
    int left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    session.UnscaleRect(left, top, right, bottom, 9, 13);
    return POINT{left, top};
  };
  const POINT from = formCorner(was), to = formCorner(pSymbol->GetBoundsRect());
  coords.Offset(to.x - from.x, to.y - from.y);
  return field.SetDisplayPropCoords(vui, propId, coords);
}

}  // namespace

bool CMDICustomizeView::Shape::operator==(const Shape& o) const
{
  for (int i = 0; i < 5; ++i)
    if (!EqualRect(&rects[i], &o.rects[i]))
      return false;
  return rows == o.rows;
}

CMDICustomizeView::Shape CMDICustomizeView::ShapeOf(SymbolBase* pSymbol)
{
  Shape shape{{pSymbol->GetBoundsRect(), pSymbol->GetLabelRect(), pSymbol->GetDataRect(), pSymbol->GetThirdRect(),
               pSymbol->GetFourthRect()},
              0};
  if (auto* pEdit = dynamic_cast<EditField*>(pSymbol))
    shape.rows = pEdit->GetRows();
  else if (auto* pRadio = dynamic_cast<RadioButton*>(pSymbol))
    shape.rows = pRadio->GetRows();
  return shape;
}

void CMDICustomizeView::RememberShapes()
{
  m_shapes.clear();
  SymbolBase* pSymbol = nullptr;
  for (SymbolNode* p = m_pSymbolList ? m_pSymbolList->GetNextSymbol(nullptr, &pSymbol) : nullptr; p;
       p = m_pSymbolList->GetNextSymbol(p, &pSymbol))
    m_shapes[pSymbol] = ShapeOf(pSymbol);
}

bool CMDICustomizeView::IsReshaped(SymbolBase* pSymbol) const
{
  auto found = m_shapes.find(pSymbol);
  return found == m_shapes.end() || !(found->second == ShapeOf(pSymbol));
}

bool CMDICustomizeView::IsMovedOnly(SymbolBase* pSymbol) const
{
  auto found = m_shapes.find(pSymbol);
  if (found == m_shapes.end())
    return false;
  Shape was = found->second;
  const Shape now = ShapeOf(pSymbol);
  const RECT from = was.rects[0];
  OffsetRect(&was.rects[0], now.rects[0].left - from.left, now.rects[0].top - from.top);
  return !EqualRect(&from, &now.rects[0]) && was == now;
}

void CMDICustomizeView::WriteBackLayout()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!m_pSymbolList || !pSchema || !m_pSymbolSession)
    return;
  const uint32_t vui = pSchema->GetVuiId();
  SymbolSession& session = *m_pSymbolSession;
  SymbolBase* pSymbol = nullptr;
  for (SymbolNode* p = m_pSymbolList->GetNextSymbol(nullptr, &pSymbol); p;
       p = m_pSymbolList->GetNextSymbol(p, &pSymbol)) {
    CCSFieldInstance* pInstance = FieldInView(pSymbol);
    SymbolList* pParent = pSymbol->GetParent();
    if (!pInstance || !pParent)
      continue;
    CZQBaseField& field = *pInstance->GetField();
    // The parent page, where the view names one.
    int32_t storedParent = 0;
    if (field.GetDisplayPropNumber(vui, ZQProp::kDisplayParent, storedParent) == 0) {
      if (pParent == pSymbol->GetRootOwner() || pParent->AsMainList()) {
        SetDisplayNumber(field, vui, ZQProp::kDisplayParent, 0);
      } else if (auto* pPageField = static_cast<CCSFieldInstance*>(pParent->GetUserData())) {
        const int32_t pageId = int32_t(pPageField->GetFieldId());
        if (pageId != storedParent)
          SetDisplayNumber(field, vui, ZQProp::kDisplayParent, pageId);
      }
    }
    const int type = field.GetFieldType();
    // What the user did not move, size or split keeps its stored values:
    // those read back from the screen's pixels would drift by rounding; what
    // was only moved keeps them at its new place.
    int32_t trimType = 0;
    const uint32_t placeProp = UsesTrimCoords(field, vui, trimType) ? ZQProp::kTrimCoords : ZQProp::kCoords;
    if (!(IsMovedOnly(pSymbol) &&
          WritePlace(session, field, vui, m_shapes.at(pSymbol).rects[0], pSymbol, placeProp)) &&
        IsReshaped(pSymbol))
      WriteShape(*pDoc, session, field, vui, pSymbol);
    field.SetDisplayPropText(vui, type == kFieldTypeControl ? ZQProp::kControlLabel : ZQProp::kLabel,
                             pSymbol->GetNameBuffer());
    // Visibility only where the user changed it.
    const bool bShown = (pSymbol->GetHideBits() & kHideShown) == 0;
    if (bShown == pInstance->IsHidden())
      SetDisplayNumber(field, vui, ZQProp::kVisible, bShown ? 1 : 0);
  }
}

bool CMDICustomizeView::Save()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CCSSchemaFactory* pFactory = pSession ? pSession->GetSchemaFactory(nullptr, nullptr) : nullptr;
  if (!pSchema || !pFactory)
    return false;
  HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  WriteBackLayout();
  // An unchanged layout is kept as the administrator's view.
  if (!pFactory->SaveViewFile(*pSchema, pDoc->IsModified() != FALSE)) {
    ::SetCursor(hOld);
    // Nothing is lost silently: the layout stays marked as unsaved.
    ShowLastErrorText();
    return false;
  }
  // The form read again under the same symbols.
  std::vector<std::pair<SymbolBase*, ZQInternalId>> links;
  RememberFieldLinks(m_pSymbolList.get(), links);
  CGNString label;
  if (CZQSchema* pDef = pSchema->GetSchema())
    pDef->GetVuiList().GetVuiLabel(pSchema->GetVuiId(), label);
  CZQStatusList status;
  pSchema->Open(pSchema->GetSchemaName().GetName(), label, pDoc->GetServerName().GetName(), status, true, true,
                true, true, kPropMode, -1, false, true, "");
  RelinkFields(links);
  RememberShapes();
  pDoc->SetModifiedFlag(FALSE);
  ::SetCursor(hOld);
  return true;
}
