// Views: the child window of a frame that shows a document. A view joins
// its document when it is created and leaves it when it is destroyed; it
// deletes itself after its window is gone. Commands reach the view first and
// then its document. CCtrlView is a view that is a system control (the
// control paints itself).
#pragma once

#include "afxframe.h"

class CDocument;
struct CPrintInfo;
struct CPrintPreviewState;

class AFX_API CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  ~CView() override;
  CDocument* GetDocument() const { return m_pDocument; }
  BOOL Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect, CWnd* parent,
              UINT id, void* context = nullptr) override;
  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;

  virtual void OnInitialUpdate();
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hint_obj);
  // Drawing on the screen (from WM_PAINT) and on the printer.
  virtual void OnDraw(CDC* dc) = 0;

  // Printing: the print commands call DoPreparePrinting through
  // OnPreparePrinting, then OnBeginPrinting, OnPrint per page and
  // OnEndPrinting. A missing printer is reported and nothing prints.
  virtual BOOL OnPreparePrinting(CPrintInfo* info);
  BOOL DoPreparePrinting(CPrintInfo* info);
  virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
  virtual void OnPrint(CDC* dc, CPrintInfo* info);
  virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
  void OnFilePrint();
  void OnFilePrintDirect();
  void OnFilePrintPreview();
  // Shows pPrintView's preview in a view of pPreviewViewClass (a
  // CPreviewView) in this view's frame, under the toolbar template
  // nIDResource. The preview owns pState from then on and deletes it when
  // it closes. FALSE, the window unchanged, when the preview cannot start
  // (no printer, no frame, no toolbar).
  BOOL DoPrintPreview(UINT nIDResource, CView* pPrintView, const CRuntimeClass* pPreviewViewClass,
                      CPrintPreviewState* pState);

  CDocument* m_pDocument = nullptr;

 protected:
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnPaint() override;
  void OnSetFocus(HWND old) override;
  void PostNcDestroy() override { delete this; }
  LRESULT OnInitialUpdateMsg(WPARAM, LPARAM);
  // Prints all pages of `info` on its printer DC; false on failure.
  BOOL PrintPages(CPrintInfo* info, BOOL preview);
  DECLARE_MESSAGE_MAP()
};

class AFX_API CCtrlView : public CView {
  DECLARE_DYNAMIC(CCtrlView)
 public:
  CCtrlView(const char* class_name, DWORD style) : m_strClass(class_name), m_dwDefaultStyle(style) {}
  void OnDraw(CDC*) override {}

 protected:
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  void OnPaint() override { Default(); }

  CString m_strClass;
  DWORD m_dwDefaultStyle;
};
