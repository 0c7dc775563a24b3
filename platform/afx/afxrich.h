// The rich-edit document and view: the document's content lives in the
// rich-edit control that is its view, and loading and storing stream the
// control's text in or out as rich text or plain text. The edit commands
// and the print commands work on the control. Embedded OLE objects are not
// supported: the control holds text and formatting only.
#pragma once

#include "afxctrl.h"
#include "afxdoc.h"
#include "afxprint.h"
#include "afxview.h"

class CRichEditDoc;

class AFX_API CRichEditView : public CCtrlView {
  DECLARE_DYNCREATE(CRichEditView)
 public:
  CRichEditView();
  CRichEditCtrl& GetRichEditCtrl() { return m_ctrl; }
  CRichEditDoc* GetDocument() const;
  // Streams the control's text from or to the archive (format SF_RTF or SF_TEXT).
  void Stream(CArchive& ar, BOOL rtf);

  // Page margins for printing, in twips.
  RECT m_rectMargin{1800, 1440, 1800, 1440};

  BOOL OnPreparePrinting(CPrintInfo* info) override;
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

 protected:
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnEditCopy() { m_ctrl.SendMessage(WM_COPY); }
  void OnEditCut() { m_ctrl.SendMessage(WM_CUT); }
  void OnEditPaste() { m_ctrl.SendMessage(WM_PASTE); }
  void OnEditUndo() { m_ctrl.SendMessage(EM_UNDO); }
  void OnEditSelectAll() { m_ctrl.SetSel(0, -1); }
  void OnUpdateNeedSel(CCmdUI* ui);
  void OnUpdateEditPaste(CCmdUI* ui);
  void OnUpdateEditUndo(CCmdUI* ui);

  CRichEditCtrl m_ctrl;  // views this window
  long m_nPrintFrom = 0;  // first character of the page being printed
  DECLARE_MESSAGE_MAP()
};

class AFX_API CRichEditDoc : public CDocument {
  DECLARE_DYNAMIC(CRichEditDoc)
 public:
  // Rich text (true) or plain text when loading and storing.
  BOOL m_bRTF = TRUE;
  virtual CRichEditView* GetView() const;
  void Serialize(CArchive& ar) override;
  void DeleteContents() override;
};
