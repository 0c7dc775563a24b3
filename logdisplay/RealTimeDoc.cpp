// Opening, storing and saving of a real-time window's document.
#include "RealTimeDoc.h"

#include <algorithm>

#include "RealTimeView.h"
#include "ZQLogDisplayDoc.h"

IMPLEMENT_DYNCREATE(CRealTimeDoc, CDocument)

BOOL CRealTimeDoc::OnOpenDocument(const char* path) {
  auto file = std::make_unique<CFile>();
  if (!file->Open(path, CFile::modeRead | CFile::shareDenyNone)) {
    ReportSaveLoadException(path, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  DeleteContents();
  SetModifiedFlag();
  m_pFile = std::move(file);
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CRealTimeDoc::Serialize(CArchive& ar) {
  if (!ar.IsStoring()) return;
  POSITION pos = GetFirstViewPosition();
  if (!pos) {
    ar.SetError();
    return;
  }
  static_cast<CRealTimeView*>(GetNextView(pos))->StoreText(ar);
}

BOOL CRealTimeDoc::DoSave(const char* path, BOOL replace) {
  CString name = path ? path : "";
  BOOL asked = TRUE;
  if (!name.IsEmpty()) {
    CString n = name;
    int sep = std::max(n.ReverseFind('\\'), n.ReverseFind('/'));
    int dot = n.Find('.', sep + 1);
    // Only a name whose extension part is exactly ".rtf" saves without asking.
    if (dot >= 0 && n.Mid(dot) == ".rtf") asked = FALSE;
    else name = RtfName(name);
  } else {
    name = RtfName(ProposedSaveName(replace));
  }
  if (asked && !AfxGetApp()->DoPromptFileName(name, replace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                              OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pDocTemplate))
    return FALSE;
  CWaitCursor wait;
  if (!OnSaveDocument(name)) {
    if (!path || !*path) CFile::Remove(name);
    return FALSE;
  }
  if (replace) SetPathName(name);
  return TRUE;
}
