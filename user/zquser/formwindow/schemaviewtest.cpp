// The view base's answers to the outside test tool (formtestmsg.h): a
// message names a field by id and either answers a small number or
// exchanges a text through the tool's shared section. Any program on the
// desktop can send them, so they are answered only when the program was
// started with its test switch; the window's caption is also answered to
// the program's own editors, which alone may pass a string in lParam.
//
// Results: -1 no document or no such field, -2 no section (after the field
// was found), -3 a display property that is not listed or has no value of
// its kind. Password fields (102, 123) read "***".
//
// Not yet here: the application-list field's text (its symbol is still to
// come), so the message writes an empty text for a form that has the field.
#include <cstdio>

#include "csalhook.h"
#include "csfldinst.h"
#include "csvalue.h"
#include "formdoc.h"
#include "formtestmsg.h"
#include "schemaview.h"
#include "testsection.h"
#include "usrtablerows.h"
#include "zfccoord.h"
#include "zfcentlst.h"
#include "zfclist.h"
#include "zfcmenu.h"
#include "zfcschma.h"

namespace {

constexpr ZQInternalId kAppListField = 1575;

// What a display property holds, by its id.
enum class PropKind { kNone, kInteger, kCoordinates, kText };

struct PropRange {
  int first, last;
};

const PropRange kIntegerProps[] = {
    {1, 2},     {4, 5},     {7, 7},     {9, 10},    {14, 14},   {23, 23},   {25, 29},   {41, 41},
    {43, 45},   {60, 64},   {82, 82},   {84, 84},   {90, 91},   {111, 114}, {121, 123}, {131, 132},
    {140, 140}, {143, 145}, {150, 150}, {161, 165}, {168, 170}, {180, 180}, {190, 192}, {201, 205},
    {214, 215}, {220, 229}, {231, 231}, {239, 240}, {243, 243}, {5001, 5001}, {5003, 5005}, {5011, 5012},
    {5021, 5021}, {5023, 5025}, {5058, 5058},
};
const PropRange kCoordinateProps[] = {
    {3, 3}, {21, 21}, {40, 40}, {65, 66}, {141, 141}, {151, 151}, {160, 160},
};
const PropRange kTextProps[] = {
    {6, 6},     {8, 8},     {11, 13},   {20, 20},   {22, 22},   {24, 24},   {30, 31},   {42, 42},
    {80, 81},   {83, 83},   {110, 110}, {120, 120}, {124, 124}, {130, 130}, {133, 133}, {142, 142},
    {166, 166}, {206, 213}, {216, 216}, {230, 230}, {232, 238}, {241, 242}, {244, 245}, {5006, 5010},
    {5013, 5020}, {5022, 5022},
};

template <size_t N>
bool InRanges(const PropRange (&ranges)[N], long id)
{
  for (const PropRange& r : ranges)
    if (id >= r.first && id <= r.last)
      return true;
  return false;
}

PropKind GetPropKind(long id)
{
  if (InRanges(kIntegerProps, id))
    return PropKind::kInteger;
  if (InRanges(kCoordinateProps, id))
    return PropKind::kCoordinates;
  if (InRanges(kTextProps, id))
    return PropKind::kText;
  return PropKind::kNone;
}

// Group lists read as group names when their form is given.
bool IsGroupListField(ZQInternalId id)
{
  return id == 104 || id == 112 || (id >= 2000 && id <= 2199) || (id >= 60000 && id <= 60999);
}

bool IsPasswordField(ZQInternalId id) { return id == 102 || id == 123; }

bool IsFieldMessage(UINT msg)
{
  switch (msg) {
  case WM_FORMTEST_GETVIEWID:
  case WM_FORMTEST_GETFORMNAME:
  case WM_FORMTEST_GETSERVER:
  case WM_FORMTEST_GETFOCUSFIELD:
  case WM_FORMTEST_GETMODE:
  case WM_FORMTEST_GETAPPLIST:
  case WM_FORMTEST_GETCAPTION:
  case WM_FORMTEST_GETBANNER:
    return false;
  default:
    return true;
  }
}

bool IsFormTestMessage(UINT msg)
{
  return (msg >= WM_FORMTEST_GETVALUE && msg <= WM_FORMTEST_GETFOCUSFIELD) || msg == WM_FORMTEST_GETMODE ||
         msg == WM_FORMTEST_GETAPPLIST || msg == WM_FORMTEST_ISINVIEW || msg == WM_FORMTEST_GETCAPTION ||
         msg == WM_FORMTEST_ISMODIFIED || msg == WM_FORMTEST_GETBANNER;
}

// "%ld" and "%d" texts of the block.
LRESULT WriteNumber(long n)
{
  char text[24];
  snprintf(text, sizeof text, "%ld", n);
  return WriteTestText(text);
}

}  // namespace

BOOL CMDISchemaView::OnWndMsg(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result)
{
  // The view's own notice from its tables (schemaviewtables.cpp).
  if (msg == WM_TABLE_CELL_EDITED) {
    *result = OnTableCellEdited(lp);
    return TRUE;
  }
  if (IsFormTestMessage(msg)) {
    // A message sent by this thread comes from the program's own editors;
    // any other comes from outside, where only the test switch opens it.
    const bool bInside = (InSendMessageEx(nullptr) & ISMEX_SEND) == 0;
    if (bInside && msg == WM_FORMTEST_GETCAPTION) {
      *result = GetFormCaption(reinterpret_cast<CGNString*>(lp));
      return TRUE;
    }
    if (WorkflowTestHook::Instance().IsAllowed()) {
      *result = OnFormTestMessage(msg, wp, lp);
      return TRUE;
    }
  }
  return CScrollView::OnWndMsg(msg, wp, lp, result);
}

LRESULT CMDISchemaView::GetFormCaption(CGNString* pCaption)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pDoc)
    return 1;
  const bool bSearch = GetWindowMode() == 2;
  CGNString title;
  pDoc->GetViewLabel(bSearch ? 207 : 206, title);
  if (title.IsEmpty())
    pDoc->GetViewLabel(bSearch ? 209 : 208, title);
  if (title.IsEmpty() && pSchema)
    title = pSchema->GetSchemaName().GetName();
  CGNString caption = title;
  caption += " (";
  caption += pDoc->GetServerName().GetName();
  caption += ")";
  if (pCaption)
    *pCaption = caption;
  return WorkflowTestHook::Instance().IsAllowed() ? WriteTestText(caption) : 0;
}

LRESULT CMDISchemaView::OnFormTestMessage(UINT msg, WPARAM wp, LPARAM lp)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  CCSFieldInstance* pField = nullptr;
  if (IsFieldMessage(msg)) {
    pField = FindField(uint32_t(wp));
    if (!pField)
      return -1;
  }
  switch (msg) {
  case WM_FORMTEST_GETVALUE: {
    CGNString text;
    if (IsPasswordField(pField->GetFieldId()))
      text = "***";
    else if (CCSValue* pValue = pField->GetValue())
      pValue->ToText(text, IsGroupListField(pField->GetFieldId()) ? pSchema : nullptr);
    return WriteTestText(text);
  }
  case WM_FORMTEST_SETVALUE:
    return SetFieldFromTestText(*pField);
  case WM_FORMTEST_GETROWCOUNT: {
    CZQEntryListFieldValueList* pRows = pField->GetTableRows();
    return pField->GetField() && pField->GetField()->GetFieldType() == 9 && pRows ? pRows->GetCount() : -1;
  }
  case WM_FORMTEST_GETPROPERTY:
    return WriteFieldProperty(*pField, long(lp));
  case WM_FORMTEST_ISVISIBLE:
    return pField->IsHidden() ? 0 : 1;
  case WM_FORMTEST_GETACCESS:
    return pField->GetAccess() + 1;
  case WM_FORMTEST_GETLABEL:
    return WriteTestText(pField->GetCurrentLabel());
  case WM_FORMTEST_GETLABELFONT:
    return WriteTestText(pField->GetFont());
  case WM_FORMTEST_GETLABELCOLOR:
    return WriteNumber(long(int32_t(pField->GetColour())));
  case WM_FORMTEST_GETMENUNAME: {
    CZQStatusList status;
    CZQMenu* pMenu = pField->GetMenu(status);
    return pMenu ? WriteTestText(pMenu->GetName()) : -1;
  }
  case WM_FORMTEST_ISINVIEW:
    return pField->GetField() && pField->GetField()->IsInCurrentView() ? 1 : 0;
  case WM_FORMTEST_ISMODIFIED:
    return pField->IsModified() ? 1 : 0;
  case WM_FORMTEST_GETMODE:
    return GetWindowMode();
  case WM_FORMTEST_GETCAPTION:
    // From outside lParam would be another process's address: never used.
    return GetFormCaption(nullptr);
  case WM_FORMTEST_GETBANNER: {
    CGNString text;
    return GetBannerText(text) ? WriteTestText(text) : -1;
  }
  default:
    break;
  }
  if (!pSchema)
    return -1;
  switch (msg) {
  case WM_FORMTEST_GETVIEWID:
    return WriteNumber(long(pSchema->GetVuiId()));
  case WM_FORMTEST_GETFORMNAME:
    return WriteTestText(pSchema->GetSchemaName().GetName());
  case WM_FORMTEST_GETSERVER:
    return WriteTestText(pDoc->GetServerName().GetName());
  case WM_FORMTEST_GETFOCUSFIELD: {
    CCSFieldInstance* pFocused = FindFieldBySymbol(m_pSymbolList ? m_pSymbolList->GetActiveSymbol() : nullptr);
    return pFocused ? WriteNumber(long(pFocused->GetFieldId())) : -1;
  }
  case WM_FORMTEST_GETAPPLIST:
    return pSchema->FindFieldInstance(kAppListField) ? WriteTestText("") : -1;
  default:
    return -1;
  }
}

LRESULT CMDISchemaView::SetFieldFromTestText(CCSFieldInstance& field)
{
  CGNString text;
  if (ReadTestText(text) != 0)
    return -2;
  field.SetValueFromText(text, 1);
  RefreshFieldSymbols(true);
  CMDIFormDoc* pDoc = GetDocument();
  if (!m_bEdited && field.GetField() && field.GetField()->IsInCurrentView()) {
    if (pDoc)
      pDoc->SetModifiedFlag(TRUE);
    m_bEdited = true;
  }
  return 0;
}

LRESULT CMDISchemaView::WriteFieldProperty(CCSFieldInstance& field, long nProp)
{
  const PropKind kind = GetPropKind(nProp);
  CZQBaseField* pDef = field.GetField();
  if (kind == PropKind::kNone || !pDef)
    return -3;
  const uint32_t vui = field.GetVui();
  const uint32_t prop = uint32_t(nProp);
  char text[254] = "";
  int read = -1;
  if (kind == PropKind::kInteger) {
    uint32_t n = 0;
    read = pDef->GetDisplayPropInt(vui, prop, n);
    snprintf(text, sizeof text, "%d", int(n));
  } else if (kind == PropKind::kText) {
    read = pDef->GetDisplayPropString(vui, prop, text, int(sizeof text));
  } else {
    CZQCoordList coords;
    int32_t x = 0, y = 0, w = 0, h = 0;
    read = pDef->GetDisplayPropCoords(vui, prop, coords);
    // A list of no point or more than two points has no rectangle.
    if (read == 0 && (!m_pSymbolSession || !coords.GetPositionAndSize(x, y, w, h)))
      read = -1;
    if (read == 0) {
      const POINT at = m_pSymbolSession->ScalePoint(x, y, 9, 13);
      const POINT size = m_pSymbolSession->ScalePoint(w, h, 9, 13);
      const int left = uint16_t(at.x), top = uint16_t(at.y);
      const int right = left + uint16_t(size.x), bottom = top + uint16_t(size.y);
      snprintf(text, sizeof text, "%i,%i,%i,%i", top, left, bottom, right);
    }
  }
  if (read < 0)
    return -3;
  // A property left to its default shows nothing.
  return WriteTestText(read == 1 ? "" : text);
}
