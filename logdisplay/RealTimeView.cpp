// Following the log: the read position starts at the file's end when the
// window opens and only moves forward; each tick appends what was written
// since, in chunks of up to 255 bytes.
#include "RealTimeView.h"

#include <cstring>

#include "RealTimeDoc.h"

IMPLEMENT_DYNCREATE(CRealTimeView, CView)

BEGIN_MESSAGE_MAP(CRealTimeView, CView)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_DESTROY()
  ON_WM_SETFOCUS()
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, &CRealTimeView::OnUpdateDisabled)
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, &CRealTimeView::OnUpdateDisabled)
END_MESSAGE_MAP()

namespace {

constexpr UINT_PTR kTimer = 1;
constexpr UINT kChunk = 255;

DWORD CALLBACK WriteToFile(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* put) {
  auto* ar = reinterpret_cast<CArchive*>(cookie);
  if (!ar->GetFile()->Write(buf, UINT(cb))) {
    ar->SetError();
    return 1;
  }
  *put = cb;
  return 0;
}

}  // namespace

int CRealTimeView::OnCreate(LPCREATESTRUCTA cs) {
  if (CView::OnCreate(cs) == -1) return -1;
  RECT empty{0, 0, 0, 0};
  if (!m_ctrl.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, empty, this, 1)) return -1;
  // A followed log outgrows the control's default limit of 32767 characters.
  m_ctrl.LimitText(0x7FFFFFFE);
  m_ctrl.SendMessage(WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)));
  return 0;
}

void CRealTimeView::OnSize(UINT type, int cx, int cy) {
  CView::OnSize(type, cx, cy);
  m_ctrl.SetWindowPos(HWND_TOP, 0, 0, cx, cy, SWP_SHOWWINDOW);
}

void CRealTimeView::OnSetFocus(HWND old) {
  CView::OnSetFocus(old);
  m_ctrl.SetFocus();
}

void CRealTimeView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  if (CFile* file = static_cast<CRealTimeDoc*>(GetDocument())->GetLogFile()) file->SeekToEnd();
  SetTimer(kTimer, 1000);
}

void CRealTimeView::OnTimer(UINT_PTR id) {
  if (id != kTimer) {
    CView::OnTimer(id);
    return;
  }
  auto* doc = static_cast<CRealTimeDoc*>(GetDocument());
  CFile* file = doc ? doc->GetLogFile() : nullptr;
  if (!file) return;
  char buf[kChunk + 1];
  // A failed read counts as nothing new; the next tick tries again.
  for (UINT got = file->Read(buf, kChunk); got; got = file->Read(buf, kChunk)) {
    buf[got] = '\0';
    m_text.append(buf, strlen(buf));  // up to a zero byte
    m_ctrl.SetWindowText(m_text.c_str());
  }
}

void CRealTimeView::OnDestroy() {
  KillTimer(kTimer);
  CView::OnDestroy();
}

void CRealTimeView::StoreText(CArchive& ar) {
  ar.Flush();
  EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&ar), 0, WriteToFile};
  m_ctrl.StreamOut(SF_TEXT, es);
}
