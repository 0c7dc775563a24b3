// Shared-read opening, the choice of rich or plain text, and saving under a
// ".rtf" name.
#include "ZQLogDisplayDoc.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZQLogDisplayDoc, CRichEditDoc)

CString RtfName(const char* name) {
  CString n(name);
  int sep = std::max(n.ReverseFind('\\'), n.ReverseFind('/'));
  int dot = n.Find('.', sep + 1);
  return (dot >= 0 ? n.Left(dot) : n) + ".rtf";
}

BOOL CZQLogDisplayDoc::OnOpenDocument(const char* path) {
  // Unlike the framework's usual open, other writers stay allowed: the user
  // client keeps appending to its log.
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) {
    ReportSaveLoadException(path, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    DeleteContents();
    return FALSE;
  }
  DeleteContents();
  SetModifiedFlag();
  BOOL ok = TRUE;
  if (file.GetLength() != 0) {
    CArchive ar(&file, CArchive::load, 4096);
    Serialize(ar);
    ok = !ar.HasError();
  }
  file.Close();
  if (!ok) {
    ReportSaveLoadException(path, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    DeleteContents();
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CZQLogDisplayDoc::Serialize(CArchive& ar) {
  CString path = ar.GetFile()->GetFilePath();
  int dot = path.ReverseFind('.');
  m_bRTF = ar.IsStoring() || (dot >= 0 && !path.Mid(dot).CompareNoCase(".rtf"));
  CRichEditDoc::Serialize(ar);
}

BOOL CZQLogDisplayDoc::DoSave(const char* path, BOOL replace) {
  CString name = path ? path : "";
  BOOL asked = name.IsEmpty();
  if (asked) {
    name = RtfName(ProposedSaveName(replace));
    if (!AfxGetApp()->DoPromptFileName(name, replace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                       OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pDocTemplate))
      return FALSE;
  }
  CWaitCursor wait;
  name = RtfName(name);
  if (!OnSaveDocument(name)) {
    if (asked) CFile::Remove(name);
    return FALSE;
  }
  if (replace) SetPathName(name);
  return TRUE;
}
