// Saving and loading control-bar layouts in the application's profile.
#include "afxdock.h"

#include "afxapp.h"
#include "afxbars.h"

IMPLEMENT_DYNAMIC(CDockState, CObject)

namespace {

CString Section(const char* fmt, const char* name, int index = 0) {
  CString s;
  s.Format(fmt, name, index);
  return s;
}

}  // namespace

namespace {

class ProfileStore : public CDockStore {
 public:
  int GetInt(const char* section, const char* key, int def) override {
    return int(AfxGetApp()->GetProfileInt(section, key, def));
  }
  void WriteInt(const char* section, const char* key, int value) override {
    AfxGetApp()->WriteProfileInt(section, key, value);
  }
};

CString BarKey(int i) {
  CString key;
  key.Format("Bar#%d", i);
  return key;
}

}  // namespace

BOOL CControlBarInfo::LoadState(const char* name, int index, CDockState* state) {
  ProfileStore store;
  return LoadState(name, index, state, store);
}

BOOL CControlBarInfo::LoadState(const char* name, int index, CDockState* state, CDockStore& store) {
  CString sec = Section("%s-Bar%d", name, index);
  auto get = [&](const char* key, int def) { return store.GetInt(sec, key, def); };
  m_nBarID = UINT(get("BarID", 0));
  m_bVisible = get("Visible", TRUE);
  m_bHorz = get("Horz", TRUE);
  m_bFloating = get("Floating", FALSE);
  m_pointPos = CPoint(get("XPos", -1), get("YPos", -1));
  if (state) state->ScalePoint(m_pointPos);
  m_nMRUWidth = get("MRUWidth", 32767);
  m_bDocking = get("Docking", 0);
  if (m_bDocking) {
    m_uMRUDockID = UINT(get("MRUDockID", 0));
    m_rectMRUDockPos = CRect(get("MRUDockLeftPos", 0), get("MRUDockTopPos", 0), get("MRUDockRightPos", 0),
                             get("MRUDockBottomPos", 0));
    if (state) state->ScaleRectPos(m_rectMRUDockPos);
    m_dwMRUFloatStyle = DWORD(get("MRUFloatStyle", -1));
    m_ptMRUFloatPos = CPoint(get("MRUFloatXPos", 0), get("MRUFloatYPos", 0));
    if (state) state->ScalePoint(m_ptMRUFloatPos);
  }
  int bars = get("Bars", 0);
  for (int i = 0; i < bars; ++i) m_arrBarID.Add(reinterpret_cast<void*>(UINT_PTR(UINT(get(BarKey(i), 0)))));
  return m_nBarID != 0;
}

BOOL CControlBarInfo::SaveState(const char* name, int index) {
  ProfileStore store;
  return SaveState(name, index, store);
}

BOOL CControlBarInfo::SaveState(const char* name, int index, CDockStore& store) {
  CString sec = Section("%s-Bar%d", name, index);
  AfxGetApp()->WriteProfileString(sec, nullptr, nullptr);
  if (IsEmptyDockBar()) return FALSE;
  auto put = [&](const char* key, int value) { store.WriteInt(sec, key, value); };
  put("BarID", int(m_nBarID));
  if (!m_bVisible) put("Visible", m_bVisible);
  if (m_bFloating) {
    put("Horz", m_bHorz);
    put("Floating", m_bFloating);
  }
  if (m_pointPos.x != -1) put("XPos", m_pointPos.x);
  if (m_pointPos.y != -1) put("YPos", m_pointPos.y);
  if (m_nMRUWidth != 32767) put("MRUWidth", m_nMRUWidth);
  if (m_bDocking) {
    put("Docking", m_bDocking);
    put("MRUDockID", int(m_uMRUDockID));
    put("MRUDockLeftPos", m_rectMRUDockPos.left);
    put("MRUDockTopPos", m_rectMRUDockPos.top);
    put("MRUDockRightPos", m_rectMRUDockPos.right);
    put("MRUDockBottomPos", m_rectMRUDockPos.bottom);
    put("MRUFloatStyle", int(m_dwMRUFloatStyle));
    put("MRUFloatXPos", m_ptMRUFloatPos.x);
    put("MRUFloatYPos", m_ptMRUFloatPos.y);
  }
  if (m_arrBarID.GetSize() > 1) {
    put("Bars", int(m_arrBarID.GetSize()));
    for (INT_PTR i = 0; i < m_arrBarID.GetSize(); ++i) put(BarKey(int(i)), int(UINT_PTR(m_arrBarID[i])));
  }
  return TRUE;
}

CDockState::~CDockState() { Clear(); }

void CDockState::Clear() {
  for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); ++i) delete static_cast<CControlBarInfo*>(m_arrBarInfo[i]);
  m_arrBarInfo.RemoveAll();
}

void CDockState::LoadState(const char* name) {
  CWinApp* app = AfxGetApp();
  CString sec = Section("%s-Summary", name);
  int bars = int(app->GetProfileInt(sec, "Bars", 0));
  SetScreenSize(CSize(int(app->GetProfileInt(sec, "ScreenCX", 0)), int(app->GetProfileInt(sec, "ScreenCY", 0))));
  for (int i = 0; i < bars; ++i) {
    auto* info = new CControlBarInfo;
    m_arrBarInfo.Add(info);
    info->LoadState(name, i, this);
  }
}

void CDockState::SaveState(const char* name) {
  CWinApp* app = AfxGetApp();
  int written = 0;
  for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); ++i)
    if (static_cast<CControlBarInfo*>(m_arrBarInfo[i])->SaveState(name, written)) ++written;
  CString sec = Section("%s-Summary", name);
  CSize screen = GetScreenSize();
  app->WriteProfileInt(sec, "Bars", written);
  app->WriteProfileInt(sec, "ScreenCX", screen.cx);
  app->WriteProfileInt(sec, "ScreenCY", screen.cy);
}

CSize CDockState::GetScreenSize() const {
  if (m_sizeSaved.cx && m_sizeSaved.cy) return m_sizeSaved;
  return CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

void CDockState::SetScreenSize(const CSize& size) { m_sizeSaved = size; }

void CDockState::ScalePoint(CPoint& pt) const {
  if (!m_sizeSaved.cx || !m_sizeSaved.cy) return;
  int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  if (cx == m_sizeSaved.cx && cy == m_sizeSaved.cy) return;
  if (pt.x != -1) pt.x = MulDiv(pt.x, cx, m_sizeSaved.cx);
  if (pt.y != -1) pt.y = MulDiv(pt.y, cy, m_sizeSaved.cy);
}

void CDockState::ScaleRectPos(CRect& rect) const {
  CPoint pt(rect.left, rect.top);
  ScalePoint(pt);
  rect.OffsetRect(pt.x - rect.left, pt.y - rect.top);
}
