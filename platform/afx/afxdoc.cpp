// CDocument and the document templates: opening, saving, closing, the
// default titles and the frames a template makes.
#include "afxdoc.h"

#include <algorithm>

#include "afxapp.h"
#include "afxmdi.h"
#include "afxmod.h"
#include "afxview.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
  ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
  ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
  ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

CString FileTitle(const char* path) {
  CString p(path);
  int slash = std::max(p.ReverseFind('\\'), p.ReverseFind('/'));
  return p.Mid(slash + 1);
}

}  // namespace

CDocument::~CDocument() {
  for (CView* view : m_viewList) view->m_pDocument = nullptr;
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const char* title) {
  m_strTitle = title;
  for (CView* view : m_viewList)
    if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle(TRUE);
}

void CDocument::SetPathName(const char* path, BOOL add_to_mru) {
  char full[MAX_PATH];
  if (!GetFullPathNameA(path, MAX_PATH, full, nullptr)) lstrcpynA(full, path, MAX_PATH);
  m_strPathName = full;
  SetTitle(FileTitle(full));
  if (add_to_mru)
    if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(full);
}

void CDocument::AddView(CView* view) {
  m_viewList.push_back(view);
  view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
  m_viewList.erase(std::remove(m_viewList.begin(), m_viewList.end(), view), m_viewList.end());
  view->m_pDocument = nullptr;
  if (m_viewList.empty() && m_bAutoDelete) OnCloseDocument();
}

POSITION CDocument::GetFirstViewPosition() const {
  return m_viewList.empty() ? nullptr : reinterpret_cast<POSITION>(1);
}

CView* CDocument::GetNextView(POSITION& pos) const {
  size_t i = reinterpret_cast<size_t>(pos) - 1;
  CView* view = m_viewList[i];
  pos = i + 1 < m_viewList.size() ? reinterpret_cast<POSITION>(i + 2) : nullptr;
  return view;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hint_obj) {
  for (CView* view : m_viewList)
    if (view != sender) view->OnUpdate(sender, hint, hint_obj);
}

int CDocument::CountFrames() const {
  std::vector<CFrameWnd*> frames;
  for (CView* view : m_viewList) {
    CFrameWnd* f = view->GetParentFrame();
    if (f && std::find(frames.begin(), frames.end(), f) == frames.end()) frames.push_back(f);
  }
  return int(frames.size());
}

BOOL CDocument::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) {
  if (CCmdTarget::OnCmdMsg(id, code, extra, info)) return TRUE;
  return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(id, code, extra, info);
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

CFile* CDocument::GetFile(const char* path, UINT flags) {
  auto* file = new CFile;
  if (file->Open(path, flags)) return file;
  delete file;
  return nullptr;
}

void CDocument::ReleaseFile(CFile* file, BOOL) { delete file; }

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::OnOpenDocument(const char* path) {
  CFile* file = GetFile(path, CFile::modeRead | CFile::shareDenyWrite);
  if (!file) {
    ReportSaveLoadException(path, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  DeleteContents();
  SetModifiedFlag();
  BOOL ok = TRUE;
  {
    CArchive ar(file, CArchive::load);
    Serialize(ar);
    ok = !ar.HasError();
  }
  ReleaseFile(file, !ok);
  if (!ok) {
    DeleteContents();
    ReportSaveLoadException(path, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* path) {
  CFile* file = GetFile(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
  if (!file) {
    ReportSaveLoadException(path, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
    return FALSE;
  }
  BOOL ok = TRUE;
  {
    CArchive ar(file, CArchive::store);
    Serialize(ar);
    ar.Close();
    ok = !ar.HasError();
  }
  ReleaseFile(file, !ok);
  if (!ok) {
    ReportSaveLoadException(path, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::ReportSaveLoadException(const char* path, BOOL, UINT default_prompt) {
  AfxMessageBox(AfxFormatString1(default_prompt, path), MB_ICONEXCLAMATION);
}

CString CDocument::ProposedSaveName(BOOL replace) const {
  CString name = m_strPathName;
  if (!replace || !name.IsEmpty()) return name;
  name = m_strTitle;
  int bad = name.FindOneOf(" #%;/\\");
  if (bad >= 0) name = name.Left(bad);
  CString ext;
  if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt)) name += ext;
  return name;
}

BOOL CDocument::DoSave(const char* path, BOOL replace) {
  CString name = path ? path : "";
  if (name.IsEmpty()) {
    name = ProposedSaveName(replace);
    CWinApp* app = AfxGetApp();
    if (!app || !app->DoPromptFileName(name, replace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                       OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pDocTemplate))
      return FALSE;
  }
  if (!OnSaveDocument(name)) {
    if (!path || !*path) CFile::Remove(name);
    return FALSE;
  }
  if (replace) SetPathName(name);
  return TRUE;
}

BOOL CDocument::DoFileSave() {
  DWORD attrs = GetFileAttributesA(m_strPathName);
  if (m_strPathName.IsEmpty() || (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_READONLY)))
    return DoSave(nullptr);
  return DoSave(m_strPathName);
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString name = m_strPathName.IsEmpty() ? m_strTitle : FileTitle(m_strPathName);
  switch (AfxMessageBox(AfxFormatString1(AFX_IDP_ASK_TO_SAVE, name), MB_YESNOCANCEL)) {
    case IDCANCEL: return FALSE;
    case IDYES: return DoFileSave();
    default: return TRUE;
  }
}

BOOL CDocument::CanCloseFrame(CFrameWnd*) { return CountFrames() > 1 || SaveModified(); }

void CDocument::OnCloseDocument() {
  // Destroying the frames destroys the views; keep this object alive until
  // the last one is gone.
  BOOL auto_delete = m_bAutoDelete;
  m_bAutoDelete = FALSE;
  while (!m_viewList.empty()) {
    CView* view = m_viewList.front();
    CFrameWnd* frame = view->GetParentFrame();
    if (frame) frame->DestroyWindow();
    else view->DestroyWindow();
    // A frame whose window is already gone leaves the view here.
    if (!m_viewList.empty() && m_viewList.front() == view) RemoveView(view);
  }
  m_bAutoDelete = auto_delete;
  DeleteContents();
  if (m_bAutoDelete) delete this;
}

void CDocument::OnFileClose() {
  if (SaveModified()) OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(nullptr); }

CDocTemplate::CDocTemplate(UINT id, const CRuntimeClass* doc_class, const CRuntimeClass* frame_class,
                           const CRuntimeClass* view_class)
    : m_nIDResource(id), m_pDocClass(doc_class), m_pFrameClass(frame_class), m_pViewClass(view_class) {}

CDocTemplate::~CDocTemplate() {
  if (m_hMenuShared) DestroyMenu(m_hMenuShared);
}

void CDocTemplate::LoadTemplate() {
  if (m_strDocStrings.IsEmpty()) m_strDocStrings.LoadString(m_nIDResource);
  if (!m_hMenuShared)
    if (HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCEA(m_nIDResource), RT_MENU))
      m_hMenuShared = LoadMenuA(inst, MAKEINTRESOURCEA(m_nIDResource));
  if (!m_hAccelTable)
    if (HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCEA(m_nIDResource), RT_ACCELERATOR))
      m_hAccelTable = LoadAcceleratorsA(inst, MAKEINTRESOURCEA(m_nIDResource));
}

BOOL CDocTemplate::GetDocString(CString& out, DocStringIndex index) const {
  out.Empty();
  int start = 0;
  for (int i = 0; i < int(index); ++i) {
    int nl = m_strDocStrings.Find('\n', start);
    if (nl < 0) return FALSE;
    start = nl + 1;
  }
  int end = m_strDocStrings.Find('\n', start);
  out = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
  return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument() {
  CObject* obj = m_pDocClass->CreateObject();
  if (!obj) return nullptr;
  auto* doc = static_cast<CDocument*>(obj);
  AddDocument(doc);
  return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd*) {
  CCreateContext context;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pCurrentDoc = doc;
  context.m_pNewDocTemplate = this;
  CObject* obj = m_pFrameClass->CreateObject();
  if (!obj) return nullptr;
  auto* frame = static_cast<CFrameWnd*>(obj);
  if (frame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) static_cast<CMDIChildWnd*>(frame)->m_hMenuShared = m_hMenuShared;
  // A frame that failed is gone already.
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, AfxGetMainWnd(), &context)) return nullptr;
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL make_visible) {
  frame->InitialUpdateFrame(doc, make_visible);
}

void CDocTemplate::AddDocument(CDocument* doc) {
  m_docList.push_back(doc);
  doc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* doc) {
  m_docList.erase(std::remove(m_docList.begin(), m_docList.end(), doc), m_docList.end());
  doc->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::SaveAllModified() {
  for (CDocument* doc : std::vector<CDocument*>(m_docList))
    if (!doc->SaveModified()) return FALSE;
  return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
  for (CDocument* doc : std::vector<CDocument*>(m_docList)) doc->OnCloseDocument();
}

CFrameWnd* CDocTemplate::CreateFrameFor(CDocument* doc) {
  BOOL auto_delete = doc->m_bAutoDelete;
  doc->m_bAutoDelete = FALSE;  // a failed frame must not take the document with it
  CFrameWnd* frame = CreateNewFrame(doc, nullptr);
  doc->m_bAutoDelete = auto_delete;
  return frame;
}

CDocument* CDocTemplate::LoadIntoFrame(CDocument* doc, CFrameWnd* frame, const char* path, BOOL make_visible) {
  if (!path) {
    SetDefaultTitle(doc);
    if (!doc->OnNewDocument()) {
      frame->DestroyWindow();
      return nullptr;
    }
  } else {
    CWaitCursor wait;
    if (!doc->OnOpenDocument(path)) {
      frame->DestroyWindow();  // the last view going closes the document
      return nullptr;
    }
    doc->SetPathName(path);
  }
  InitialUpdateFrame(frame, doc, make_visible);
  return doc;
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const char* path, BOOL make_visible) {
  CDocument* doc = CreateNewDocument();
  if (!doc) return nullptr;
  CFrameWnd* frame = CreateFrameFor(doc);
  if (!frame) {
    delete doc;
    return nullptr;
  }
  return LoadIntoFrame(doc, frame, path, make_visible);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* doc) {
  CString name;
  if (!GetDocString(name, fileNewName) || name.IsEmpty()) name.LoadString(AFX_IDS_UNTITLED);
  CString title;
  title.Format("%s%u", static_cast<const char*>(name), ++m_nUntitledCount);
  doc->SetTitle(title);
}
