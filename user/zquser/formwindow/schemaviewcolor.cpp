// The form's appearance from its view definition: the background colour
// (the view's own, the user's stored one for the window name, or the
// name's default), the background picture with its placement and the
// window icon. Pictures go through CImage; accessible mode shows neither
// the view's colour nor its picture.
#include "afxframe.h"
#include "csadapter.h"
#include "csschema.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "imagectl.h"
#include "osconfig.h"
#include "schemaview.h"
#include "winhandle.h"
#include "zfcprop.h"
#include "zfcvuilist.h"
#include "zquserres.h"

namespace {

enum : uint32_t {
  kPropBackgroundColor = 166,
  kPropBackgroundPicture = 167,
  kPropPictureVert = 168,
  kPropPictureHorz = 169,
  kPropWindowIcon = 200,
};

// Placement modes of the picture on one axis.
enum { kPlaceStart = 1, kPlaceStretch = 3, kPlaceEnd = 4, kPlaceRepeat = 5 };

constexpr char kColorSection[] = "BackgroundColor";

// The picture's start on one axis of the frame [lo, hi) for a mode.
int PlacePicture(uint32_t mode, int lo, int hi, int size)
{
  switch (mode) {
  case kPlaceStart:
  case kPlaceStretch:
  case kPlaceRepeat:
    return lo;
  case kPlaceEnd:
    return hi - size;
  default:
    return lo + (hi - lo) / 2 - size / 2;
  }
}

// The properties of the view the window shows; null without one.
CZQPropList* CurrentViewProps(CMDIFormDoc* pDoc)
{
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  CZQVui* pVui = pSchema ? pSchema->GetCurrentVui() : nullptr;
  return pVui ? pVui->m_pProps.get() : nullptr;
}

}  // namespace

COLORREF CMDISchemaView::GetBackgroundColor()
{
  if (m_pSymbolSession && m_pSymbolSession->GetAccessibleMode())
    return m_pSymbolList ? m_pSymbolList->GetBackgroundColor() : ::GetSysColor(COLOR_WINDOW);
  CMDIFormDoc* pDoc = GetDocument();
  CZQPropList* pProps = CurrentViewProps(pDoc);
  char text[255] = "";
  COLORREF colour = 0;
  if (pProps && pProps->HasProp(kPropBackgroundColor) &&
      pProps->GetPropText(kPropBackgroundColor, text, int(sizeof text)) == 0 && ParseColorNumber(text, colour))
    return colour;
  CGNString name, stored;
  GetColorWindowType(name);
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (pWorkspace && pWorkspace->GetPreferenceSet())
    pWorkspace->GetPreferenceSet()->GetPreferenceValue(name, stored, "", kColorSection, pWorkspace->GetUserIniPath());
  if (!stored.IsEmpty()) {
    colour = ParseStoredColor(stored);
  } else if (const WindowColorDefault* pDefault = FindWindowColorDefault(name)) {
    colour = pDefault->colour;
  } else {
    return ::GetSysColor(COLOR_BTNFACE);
  }
  if (HDC hdc = m_hWnd ? ::GetDC(m_hWnd) : nullptr) {
    colour = ::GetNearestColor(hdc, colour);
    ::ReleaseDC(m_hWnd, hdc);
  }
  return colour;
}

void CMDISchemaView::ApplyFormAppearance()
{
  LoadBackgroundPicture();
  LoadWindowIcon();
  if (m_pSymbolList) {
    const COLORREF colour = GetBackgroundColor();
    if (colour != m_pSymbolList->GetBackgroundColor())
      m_pSymbolList->SetBackgroundColor(colour);
  }
  RedrawForm(true);
}

void CMDISchemaView::LoadBackgroundPicture()
{
  m_pBackgroundPicture.reset();
  if (m_pSymbolSession && m_pSymbolSession->GetAccessibleMode())
    return;
  CZQPropList* pProps = CurrentViewProps(GetDocument());
  if (!pProps || !pProps->HasProp(kPropBackgroundPicture))
    return;
  auto pPicture = std::make_unique<CImage>();
  if (pPicture->LoadFromPropList(pProps, kPropBackgroundPicture) != kImageOk || !pPicture->HasPicture())
    return;
  m_pBackgroundPicture = std::move(pPicture);
  m_nPictureVert = m_nPictureHorz = 0;
  pProps->GetPropUnsigned(kPropPictureVert, m_nPictureVert);
  pProps->GetPropUnsigned(kPropPictureHorz, m_nPictureHorz);
}

void CMDISchemaView::ReleaseWindowIcon()
{
  if (m_hWindowIcon && !m_bIconShared)
    ::DestroyIcon(m_hWindowIcon);
  m_hWindowIcon = nullptr;
  m_bIconShared = false;
}

void CMDISchemaView::LoadWindowIcon()
{
  ReleaseWindowIcon();
  CZQPropList* pProps = CurrentViewProps(GetDocument());
  if (pProps && pProps->HasProp(kPropWindowIcon)) {
    CImage picture;
    const int cx = ::GetSystemMetrics(SM_CXSMICON), cy = ::GetSystemMetrics(SM_CYSMICON);
    HDC screen = ::GetDC(nullptr);
    HDC memory = screen ? ::CreateCompatibleDC(screen) : nullptr;
    zq::UniqueGdiObject bitmap(screen ? ::CreateCompatibleBitmap(screen, cx, cy) : nullptr);
    if (memory && bitmap && picture.LoadFromPropList(pProps, kPropWindowIcon) == kImageOk && picture.HasPicture()) {
      HGDIOBJ old = ::SelectObject(memory, bitmap.get());
      picture.Stretch(memory, RECT{0, 0, cx, cy});
      ::SelectObject(memory, old);
      ICONINFO info{TRUE, 0, 0, HBITMAP(bitmap.get()), HBITMAP(bitmap.get())};
      m_hWindowIcon = ::CreateIconIndirect(&info);
    }
    if (memory)
      ::DeleteDC(memory);
    if (screen)
      ::ReleaseDC(nullptr, screen);
  } else {
    m_hWindowIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_FORM_WINDOW));
    m_bIconShared = true;
  }
  CWnd* pFrame = GetParentFrame();
  HWND hFrame = pFrame ? pFrame->m_hWnd : (m_hWnd ? ::GetParent(m_hWnd) : nullptr);
  if (hFrame)
    ::SendMessageA(hFrame, WM_SETICON, ICON_BIG, LPARAM(m_hWindowIcon));
}

void CMDISchemaView::PaintBackgroundPicture(HDC hdc, const RECT& area)
{
  if (!m_pBackgroundPicture)
    return;
  RECT frame{};
  GetClientRect(&frame);
  RECT content{};
  if (m_pSymbolList)
    m_pSymbolList->GetContentBounds(nullptr, &content, IsCustomizeView());
  if (content.right - content.left >= 2 && content.bottom - content.top >= 2) {
    // The form's extent, where the client area shows it.
    const POINT scroll = GetScrollPosition();
    frame = content;
    frame.right += 3;
    frame.bottom += 3;
    OffsetRect(&frame, -scroll.x, -scroll.y);
  }
  const int pw = m_pBackgroundPicture->GetWidth(), ph = m_pBackgroundPicture->GetHeight();
  if (pw <= 0 || ph <= 0)
    return;
  const bool bStretchX = m_nPictureHorz == kPlaceStretch, bStretchY = m_nPictureVert == kPlaceStretch;
  const bool bRepeatX = m_nPictureHorz == kPlaceRepeat, bRepeatY = m_nPictureVert == kPlaceRepeat;
  RECT picture{};
  picture.left = PlacePicture(m_nPictureHorz, frame.left, frame.right, pw);
  picture.top = PlacePicture(m_nPictureVert, frame.top, frame.bottom, ph);
  picture.right = bStretchX ? frame.right : picture.left + pw;
  picture.bottom = bStretchY ? frame.bottom : picture.top + ph;
  RECT meet{};
  if (!bRepeatX && !bRepeatY && !IntersectRect(&meet, &picture, &area))
    return;
  const int cx = picture.right - picture.left, cy = picture.bottom - picture.top;
  for (int x = picture.left; x < area.right; x += pw) {
    for (int y = picture.top; y < area.bottom; y += ph) {
      if (bStretchX || bStretchY)
        m_pBackgroundPicture->Stretch(hdc, RECT{x, y, x + cx, y + cy});
      else
        m_pBackgroundPicture->Draw(hdc, x, y, 0, 0, 0, FALSE);
      if (!bRepeatY)
        break;
    }
    if (!bRepeatX)
      break;
  }
}
