// Documents and document templates. A document holds a file's content and
// its views; a template names the document, frame and view classes and the
// resource id (menu, accelerators, document strings) of one kind of window,
// and opens documents into new frames. Failures are reported to the user in
// a message box and returned as false/null; nothing throws.
#pragma once

#include <vector>

#include "afxfile.h"
#include "afxframe.h"

class CDocTemplate;
class CView;

using POSITION = struct AfxPosition*;

class AFX_API CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
 public:
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(const char* title);
  const CString& GetPathName() const { return m_strPathName; }
  // Takes the path and its file name as title, and adds it to the
  // recent-file list when asked.
  virtual void SetPathName(const char* path, BOOL add_to_mru = TRUE);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  void AddView(CView* view);
  void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& pos) const;
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hint_obj = nullptr);
  int CountFrames() const;

  virtual BOOL OnNewDocument();
  virtual BOOL OnOpenDocument(const char* path);
  virtual BOOL OnSaveDocument(const char* path);
  virtual void OnCloseDocument();
  virtual void DeleteContents() {}
  virtual void Serialize(CArchive& ar);
  // Saves under `path`, or asks for a name when `path` is null or empty;
  // `replace` makes the name the document's own.
  virtual BOOL DoSave(const char* path, BOOL replace = TRUE);
  virtual BOOL DoFileSave();
  // The name a Save As dialog proposes: the document's path or, for a
  // document without one that takes the new name, its title cut at the first
  // of " #%;/\\" with the template's filter extension added.
  CString ProposedSaveName(BOOL replace) const;
  // Asks whether to save a modified document; false means cancel.
  virtual BOOL SaveModified();
  virtual BOOL CanCloseFrame(CFrameWnd* frame);
  virtual void ReportSaveLoadException(const char* path, BOOL saving, UINT default_prompt);
  // Opens a file for OnOpenDocument/OnSaveDocument (null on failure).
  virtual CFile* GetFile(const char* path, UINT flags);
  virtual void ReleaseFile(CFile* file, BOOL abort);

  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;

  CDocTemplate* m_pDocTemplate = nullptr;
  BOOL m_bAutoDelete = TRUE;

 protected:
  void OnFileClose();
  void OnFileSave();
  void OnFileSaveAs();

  CString m_strTitle;
  CString m_strPathName;
  BOOL m_bModified = FALSE;
  std::vector<CView*> m_viewList;
  DECLARE_MESSAGE_MAP()
};

class AFX_API CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)
 public:
  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

  CDocTemplate(UINT id, const CRuntimeClass* doc_class, const CRuntimeClass* frame_class,
               const CRuntimeClass* view_class);
  ~CDocTemplate() override;
  // Loads the shared menu, accelerators and document strings (once).
  virtual void LoadTemplate();
  BOOL GetDocString(CString& out, DocStringIndex index) const;

  // Opens `path` (null: a new empty document) in a new frame; null on failure.
  virtual CDocument* OpenDocumentFile(const char* path, BOOL make_visible = TRUE) = 0;
  virtual CDocument* CreateNewDocument();
  virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
  virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL make_visible = TRUE);
  virtual void SetDefaultTitle(CDocument* doc) = 0;
  virtual void AddDocument(CDocument* doc);
  virtual void RemoveDocument(CDocument* doc);
  const std::vector<CDocument*>& GetDocuments() const { return m_docList; }
  BOOL SaveAllModified();
  void CloseAllDocuments(BOOL end_session);

  HMENU m_hMenuShared = nullptr;
  HACCEL m_hAccelTable = nullptr;

 protected:
  // A new frame for the document, which outlives a frame that fails; null
  // on failure.
  CFrameWnd* CreateFrameFor(CDocument* doc);
  // The document made new (null path) or read from the path, then its
  // frame shown; on failure the frame is destroyed and null returned.
  CDocument* LoadIntoFrame(CDocument* doc, CFrameWnd* frame, const char* path, BOOL make_visible);

  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
  CString m_strDocStrings;
  std::vector<CDocument*> m_docList;
  UINT m_nUntitledCount = 0;
};

class AFX_API CMultiDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CMultiDocTemplate)
 public:
  using CDocTemplate::CDocTemplate;
  CDocument* OpenDocumentFile(const char* path, BOOL make_visible = TRUE) override;
  void SetDefaultTitle(CDocument* doc) override;
};

// One document at a time (afxsingledoc.cpp): a second open reuses the
// document the template holds, after asking to save it. A window that makes
// its own frame takes just the document (CreateNewDocument).
class AFX_API CSingleDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CSingleDocTemplate)
 public:
  using CDocTemplate::CDocTemplate;
  CDocument* OpenDocumentFile(const char* path, BOOL make_visible = TRUE) override;
  void SetDefaultTitle(CDocument* doc) override;
  // The one document; null when none.
  CDocument* GetOnlyDocument() const { return m_docList.empty() ? nullptr : m_docList.front(); }
};
