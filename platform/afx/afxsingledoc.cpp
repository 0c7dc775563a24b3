// The single-document template: one document, reused by the next open.
#include "afxapp.h"
#include "afxdoc.h"
#include "afxview.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* path, BOOL make_visible) {
  CDocument* doc = GetOnlyDocument();
  CFrameWnd* frame = nullptr;
  if (doc) {
    if (!doc->SaveModified()) return nullptr;
    doc->DeleteContents();
    POSITION pos = doc->GetFirstViewPosition();
    if (CView* view = doc->GetNextView(pos)) frame = view->GetParentFrame();
  } else {
    if (!(doc = CreateNewDocument())) return nullptr;
  }
  if (!frame) {
    BOOL auto_delete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE;  // a failed frame must not take the document with it
    frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = auto_delete;
    if (!frame) {
      delete doc;
      return nullptr;
    }
  }
  if (!path) {
    SetDefaultTitle(doc);
    if (!doc->OnNewDocument()) {
      frame->DestroyWindow();
      return nullptr;
    }
  } else {
    CWaitCursor wait;
    if (!doc->OnOpenDocument(path)) {
      frame->DestroyWindow();
      return nullptr;
    }
    doc->SetPathName(path);
  }
  InitialUpdateFrame(frame, doc, make_visible);
  return doc;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* doc) {
  CString name;
  if (!GetDocString(name, fileNewName) || name.IsEmpty()) name.LoadString(AFX_IDS_UNTITLED);
  doc->SetTitle(name);
}
