// The single-document template: one document, reused by the next open.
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
  if (!frame && !(frame = CreateFrameFor(doc))) {
    delete doc;
    return nullptr;
  }
  return LoadIntoFrame(doc, frame, path, make_visible);
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* doc) {
  CString name;
  if (!GetDocString(name, fileNewName) || name.IsEmpty()) name.LoadString(AFX_IDS_UNTITLED);
  doc->SetTitle(name);
}
