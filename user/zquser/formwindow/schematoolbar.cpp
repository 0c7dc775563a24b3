// The form toolbar: items from the button fields, the image strip from
// their bitmap files, the button table, the tool tips and the status text.
#include "schematoolbar.h"

#include <vector>

#include "afxframe.h"
#include "afxmod.h"
#include "csfldinst.h"
#include "formhost.h"
#include "zfcbytes.h"
#include "zfcpropid.h"
#include "zfcschma.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CSchemaToolBar, CToolBar)
  ON_WM_CREATE()  // int (LPCREATESTRUCTA)
END_MESSAGE_MAP()

namespace {

constexpr int kCellWidth = 16;
constexpr int kCellHeight = 15;
constexpr SIZE kButtonSize{23, 23};

// The field's parent on the toolbar (property 123); 0 for none.
ZQInternalId ToolbarParentId(const CCSFieldInstance& field)
{
  uint32_t id = 0;
  CZQBaseField* pDef = field.GetField();
  return pDef && pDef->GetDisplayPropInt(field.GetVui(), ZQProp::kMenuParent, id) == 0 ? id : 0;
}

// A field without a parent passes as the test says of itself; one with a
// parent as the last parent of its chain does, each parent on the way
// having to pass too. A parent missing from the form, or a chain that
// loops back, fails.
template <typename Test>
bool ParentChainHolds(const CCSFieldInstance& field, const CCSFieldInstanceList& fields, Test test)
{
  ZQInternalId id = ToolbarParentId(field);
  if (!id)
    return test(field);
  for (int depth = fields.GetCount(); depth > 0; --depth) {
    const CCSFieldInstance* pParent = fields.FindField(id);
    if (!pParent || !test(*pParent))
      return false;
    id = ToolbarParentId(*pParent);
    if (!id)
      return true;
  }
  return false;
}

uint32_t ReadLe(const unsigned char* p, int nBytes)
{
  uint32_t n = 0;
  for (int i = nBytes - 1; i >= 0; --i)
    n = n << 8 | p[i];
  return n;
}

// Draws a 24-bit bitmap file's first 16 by 15 pixels (bottom row first,
// rows unpadded) into the cell at x0. False, drawing nothing, for other
// bytes or bytes too short for the header or the pixels.
bool DrawBitmapCell(HDC dc, const CZQByteList& bytes, int x0)
{
  constexpr uint32_t kHeaderEnd = 30;  // through the info header's bit count
  constexpr uint32_t kCellBytes = kCellWidth * kCellHeight * 3;
  const unsigned char* b = bytes.GetBytes();
  const uint32_t n = bytes.GetCount();
  if (!b || n < kHeaderEnd || b[0] != 0x42 || b[1] != 0x4D || ReadLe(b + 28, 2) != 24)
    return false;
  const uint32_t offset = ReadLe(b + 10, 4);
  if (offset > n || n - offset < kCellBytes)
    return false;
  const unsigned char* px = b + offset;
  for (int y = kCellHeight - 1; y >= 0; --y) {
    for (int x = 0; x < kCellWidth; ++x, px += 3)
      SetPixelV(dc, x0 + x, y, RGB(px[2], px[1], px[0]));
  }
  return true;
}

}  // namespace

int CSchemaToolBar::OnCreate(LPCREATESTRUCTA cs)
{
  if (CToolBar::OnCreate(cs) == -1)
    return -1;
  m_toolTip.Create(this, TTS_ALWAYSTIP);
  HDC dc = ::GetDC(m_hWnd);
  m_memDC.reset(CreateCompatibleDC(dc));
  ::ReleaseDC(m_hWnd, dc);
  m_hOwner = cs->hwndParent;
  return 0;
}

void CSchemaToolBar::PostNcDestroy()
{
  m_items.Free();
  m_nTools = 0;
  // A frame that lives on takes the room back.
  if (::IsWindowVisible(m_hOwner)) {
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(m_hOwner)))
      pFrame->RecalcLayout();
  }
  CToolBar::PostNcDestroy();
}

void CSchemaToolBar::Rebuild(CFrameWnd* pFrame, CCSFieldInstanceList& fields)
{
  if (!m_hWnd)
    return;
  m_items.Free();
  auto visible = [](const CCSFieldInstance& f) { return f.IsVisible(true); };
  auto readWrite = [](const CCSFieldInstance& f) { return f.GetAccess() == CCSFieldInstance::kReadWrite; };
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance* pField = fields.GetItem(i);
    CZQBaseField* pDef = pField->GetField();
    if (!pDef || pDef->GetFieldType() != kFieldTypeControl || !pDef->HasDisplayInstance(pField->GetVui()))
      continue;
    CToolbarItem item(pField);
    if (item.m_nPlacement != CToolbarItem::kNotOnToolbar && ParentChainHolds(*pField, fields, visible) &&
        ParentChainHolds(*pField, fields, readWrite))
      m_items.AddItem(item);
  }
  m_items.Sort();

  // The buttons: the items whose own field is shown, at most
  // kMaxImageButtons of them with an image.
  std::vector<const CToolbarItem*> shown;
  int nImages = 0;
  for (int i = 0; i < m_items.GetCount(); ++i) {
    const CToolbarItem* pItem = m_items.GetItem(i);
    if (pItem->m_pField->IsHidden())
      continue;
    if (pItem->m_nPlacement == CToolbarItem::kImageButton) {
      if (nImages == kMaxImageButtons)
        continue;
      ++nImages;
    }
    shown.push_back(pItem);
  }
  for (; m_nTools > 0; --m_nTools)
    m_toolTip.DelTool(m_hWnd, UINT(m_nTools));
  if (shown.empty()) {
    SetButtons(nullptr, 0);
    SendMessage(TB_AUTOSIZE);
    return;
  }

  BuildStrip(shown, nImages);
  SetSizes(kButtonSize, SIZE{kCellWidth, kCellHeight});
  SetBitmap(static_cast<HBITMAP>(m_strip.m_hObject));

  std::vector<TBBUTTON> table;
  int nImage = 0;
  for (const CToolbarItem* pItem : shown) {
    TBBUTTON b{};
    b.fsState = BYTE(pItem->m_pField->GetAccess() == CCSFieldInstance::kReadWrite ? TBSTATE_ENABLED : 0);
    if (pItem->m_nPlacement == CToolbarItem::kImageButton) {
      b.iBitmap = nImage;
      b.idCommand = int(kFirstCommand) - nImage++;
      b.fsStyle = BTNS_BUTTON;
      b.dwData = reinterpret_cast<DWORD_PTR>(pItem->m_pField);
    } else {
      b.fsStyle = BTNS_SEP;
    }
    table.push_back(b);
  }
  SetButtons(table.data(), int(table.size()));

  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i]->m_nPlacement != CToolbarItem::kImageButton)
      continue;
    RECT rc{};
    GetItemRect(int(i), &rc);
    m_toolTip.AddTool(m_hWnd, shown[i]->m_strText, rc, UINT(++m_nTools));
  }
  m_toolTip.Activate(TRUE);
  SendMessage(TB_SETTOOLTIPS, WPARAM(m_toolTip.m_hWnd));
  SendMessage(TB_AUTOSIZE);
  if (pFrame)
    pFrame->RecalcLayout();
}

void CSchemaToolBar::BuildStrip(const std::vector<const CToolbarItem*>& shown, int nImages)
{
  // The strip takes the colour format of the base image in the DC.
  CBitmap base;
  base.LoadBitmap(IDB_SCHEMA_TOOLBAR);
  HDC dc = m_memDC.get();
  HGDIOBJ old = SelectObject(dc, base.m_hObject);
  m_strip.DeleteObject();
  if (!nImages || !m_strip.Attach(CreateCompatibleBitmap(dc, kCellWidth * nImages, kCellHeight))) {
    SelectObject(dc, old);
    return;
  }
  SelectObject(dc, m_strip.m_hObject);
  CDC(dc).FillSolidRect(CRect(0, 0, kCellWidth * nImages, kCellHeight), GetSysColor(COLOR_BTNFACE));
  int n = 0;
  for (const CToolbarItem* pItem : shown) {
    if (pItem->m_nPlacement != CToolbarItem::kImageButton)
      continue;
    CZQByteList bytes;
    CZQBaseField* pDef = pItem->m_pField->GetField();
    if (pDef->GetDisplayPropBytes(pItem->m_pField->GetVui(), ZQProp::kButtonImage, bytes) == 0)
      DrawBitmapCell(dc, bytes, kCellWidth * n);
    ++n;
  }
  SelectObject(dc, old);
}

void CSchemaToolBar::Update(CWnd* pView, CCSFieldInstanceList& fields, bool bRebuild, bool bActivate)
{
  CWnd* pMain = AfxGetMainWnd();
  const bool bMinimized = pMain && pMain->m_hWnd && ::IsIconic(pMain->m_hWnd);
  CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
  if (pView && !bMinimized && bRebuild) {
    Rebuild(pFrame, fields);
    if (CFormMainWindow* pWindow = GetFormMainWindow())
      pWindow->ShowFormToolBar(pFrame, bActivate);
  }
  if (pFrame)
    pFrame->RecalcLayout();
}

CCSFieldInstance* CSchemaToolBar::GetButtonField(int nIndex) const
{
  TBBUTTON b{};
  if (nIndex < 0 || nIndex >= GetCount() || !GetButton(nIndex, &b) || (b.fsStyle & BTNS_SEP))
    return nullptr;
  return reinterpret_cast<CCSFieldInstance*>(b.dwData);
}

bool CSchemaToolBar::IsCommandEnabled(UINT nId) const
{
  const CCSFieldInstance* pField = GetButtonField(CommandToIndex(nId));
  return pField && pField->GetAccess() == CCSFieldInstance::kReadWrite;
}

ZQInternalId CSchemaToolBar::GetCommandFieldId(UINT nId) const
{
  const CCSFieldInstance* pField = GetButtonField(CommandToIndex(nId));
  return pField ? pField->GetFieldId() : 0;
}

INT_PTR CSchemaToolBar::OnToolHitTest(CPoint point, TOOLINFOA* pInfo) const
{
  const INT_PTR nHit = CToolBar::OnToolHitTest(point, pInfo);
  CCSFieldInstance* pField = nHit < 0 ? nullptr : GetButtonField(CommandToIndex(UINT(nHit)));
  char* pszText = nullptr;
  if (pField && pField->GetField() &&
      pField->GetField()->GetDisplayPropStringCopy(pField->GetVui(), ZQProp::kMenuStatusText, &pszText) == 0 &&
      pszText) {
    if (auto* pMain = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
      pMain->SetMessageText(pszText);
  }
  delete[] pszText;
  return nHit;
}

const CToolbarItem* CSchemaToolBar::GetCommandItem(UINT nId) const
{
  const CCSFieldInstance* pField = GetButtonField(CommandToIndex(nId));
  for (int i = 0; pField && i < m_items.GetCount(); ++i)
    if (m_items.GetItem(i)->m_pField == pField)
      return m_items.GetItem(i);
  return nullptr;
}

BOOL CSchemaToolBar::OnNotify(WPARAM wp, LPARAM lp, LRESULT* pResult)
{
  // The toolbar control gives each button a tip of its own that asks for
  // its text by the button's command; unanswered it would show nothing
  // where the bar's own tip names the button.
  auto* pHeader = reinterpret_cast<NMHDR*>(lp);
  const bool bWide = pHeader->code == TTN_GETDISPINFOW;
  if (pHeader->code != TTN_GETDISPINFOA && !bWide)
    return CToolBar::OnNotify(wp, lp, pResult);
  const CToolbarItem* pItem = GetCommandItem(UINT(pHeader->idFrom));
  if (!pItem)
    return CToolBar::OnNotify(wp, lp, pResult);
  if (bWide) {
    auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(lp);
    const int nRoom = int(sizeof pInfo->szText / sizeof(WCHAR));
    pInfo->lpszText = pInfo->szText;
    if (!MultiByteToWideChar(CP_ACP, 0, static_cast<const char*>(pItem->m_strText), -1, pInfo->szText, nRoom))
      pInfo->szText[nRoom - 1] = 0;
  } else {
    auto* pInfo = reinterpret_cast<NMTTDISPINFOA*>(lp);
    pInfo->lpszText = const_cast<char*>(static_cast<const char*>(pItem->m_strText));
  }
  *pResult = 0;
  return TRUE;
}
