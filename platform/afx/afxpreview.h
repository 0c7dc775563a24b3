// Print preview of a view: the preview view takes the place of the view it
// previews inside the same frame, under a toolbar (Print, Close), and
// draws the first page as the printer would print it, scaled into a white
// sheet. While it shows, the frame's commands reach the preview view first,
// so a subclass can hold back the commands of the previewed window. Closing
// gives the frame its view, its active view and the focus back.
#pragma once

#include <memory>

#include "afxview.h"

class CDialogBar;
struct CPrintInfo;

// What the preview changed in the frame, to be put back when it closes.
struct AFX_API CPrintPreviewState {
  CView* pViewActiveOld = nullptr;
  HWND hwndFocus = nullptr;
};

class AFX_API CPreviewView : public CView {
  DECLARE_DYNCREATE(CPreviewView)
 public:
  CPreviewView();
  ~CPreviewView() override;

  CView* GetPrintView() const { return m_pPrintView; }
  CPrintInfo* GetPrintInfo() const { return m_pInfo.get(); }
  // The sheet's rectangle in the client area.
  RECT GetPageRect() const;
  // Ends the preview: the previewed view, the active view and the focus
  // come back; the toolbar and this view go.
  void ClosePreview();

  void OnDraw(CDC* dc) override;

 protected:
  // The toolbar's Print: the preview closes and the previewed view prints.
  void OnPreviewPrint();
  void OnPreviewClose() { ClosePreview(); }
  LRESULT OnEraseBkgnd(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

 private:
  friend class CView;
  // The previewed view's printing prepared for preview; false without a
  // printer or when the view refuses.
  BOOL SetPrintView(CView* pPrintView);

  CView* m_pPrintView = nullptr;
  CFrameWnd* m_pFrame = nullptr;
  std::unique_ptr<CDialogBar> m_pToolBar;
  CPrintPreviewState* m_pState = nullptr;
  std::unique_ptr<CPrintInfo> m_pInfo;
  SIZE m_paperSize{};  // the printable area in tenths of a millimetre
};
