// The form definition factory of a session: CCSSchemaFactory hands every
// open form of the session the cached definition of its form
// (CCSSchemaDef): from memory when a current entry is there, else from the
// user's cache files (exported from the server when missing or not
// trusted), else straight from the server; the entry is shared by every
// window of that form. Loading and cache files are in csdefload.cpp, the
// file readers in csreaders.cpp, the checks of files and entries against
// the server in cscachecheck.cpp, the memory look-up, attach, release and
// clean-up in csfactry.cpp, the user's own view files in csuserview.cpp and
// the definitions of table columns in cstablecols.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "csalengine.h"
#include "csdeflist.h"
#include "csdefn.h"
#include "csvalidate.h"
#include "zfcstrct.h"

class CCSMenuFactory;
class CCSSchema;
class CCSFieldInstance;
class CCSFieldInstanceList;
class CZQBaseFieldList;
class CZQColumnFieldPtrList;
class CZQContainer;
class CZQSchema;
class CZQServer;
class CZQStatusList;

// Message of a definition file that cannot be read.
constexpr int kMsgBadDefinitionFile = 1651;
extern const char kBadDefinitionFileText[];
// Adds message 1651 as an error; false, for the caller to return.
bool AddBadDefinitionFile(CZQStatusList& status);
// Warning of fields that joined a user's view hidden.
constexpr int kMsgFieldsAddedHidden = 1205;
extern const char kFieldsAddedHiddenText[];

// A definition file's text as the readers take it from the file's bytes:
// CR LF made LF, the text up to a NUL, and the values the export split over
// lines that repeat their key rejoined. False for no bytes (an empty file).
bool MakeDefinitionText(const std::string& bytes, CGNString& text);
// The same of a file read whole.
bool ReadDefinitionFile(const CGNString& path, CGNString& text);

// Expands environment variables and "$" references to fields and keywords
// of the open form in a table's source form or server name:
// ExpandFormReferences (csexpand.h) unless set otherwise. Null takes the
// names as they are.
typedef bool (*CCSExpandFormReferences)(CCSSchema& form, CGNString& text);
void SetExpandFormReferences(CCSExpandFormReferences pfn);

class CCSSchemaFactory;

class CCSSchemaDef : public CCSDefinition {
public:
  explicit CCSSchemaDef(CCSSchemaFactory* pFactory);
  ~CCSSchemaDef() override;

  bool Load(const char* pszForm, const char* pszView, const char* pszServer, CZQStatusList& status,
            CCSSchema* pRequester, bool bUseCache, bool bAllViews, int nPropMode, bool bViewExt,
            bool bValidate);
  bool LoadFromServer(const char* pszForm, const char* pszView, const char* pszServer,
                      CZQStatusList& status);
  bool LoadThroughCache(const char* pszForm, const char* pszView, const char* pszServer,
                        CZQStatusList& status, CCSSchema* pRequester, bool bAllViews, int nPropMode,
                        bool bViewExt, bool bValidate);
  bool ReloadViews(const char* pszView, CZQStatusList& status, CCSSchema* pRequester, bool bAllViews,
                   int nPropMode, bool bViewExt);
  void ResolveViewName(const char* pszView, CZQNameType& name, bool bViewExt);
  bool ReadDefaultsText(CGNString& text);

  // File readers (csreaders.cpp). With bytes, those of the file already
  // read (the ones its checks saw); without, the file is read.
  bool ReadFieldFile(const char* pszServer, const CGNString& path, CZQStatusList& status,
                     CCSSchema* pRequester);
  bool ReadFieldFile(const char* pszServer, const CGNString& path, const std::string& bytes,
                     CZQStatusList& status, CCSSchema* pRequester);
  bool ReadViewFile(const CGNString& path, const char* pszView, CZQStatusList& status,
                    CCSSchema* pRequester, int nPropMode, bool bViewExt);
  bool ReadViewFile(const std::string& bytes, const char* pszView, CZQStatusList& status,
                    CCSSchema* pRequester, int nPropMode, bool bViewExt);
  bool ParseView(const char** ppszCursor, const char* pszView, uint32_t* pId, int nPropMode,
                 bool bViewExt);
  bool AddSyntheticView(const char* pszLabel);
  bool ParseActiveLinks(const char* pszFirst, CZQStatusList& status);
  bool MergeViewActiveLinks(const char* pszFirst, CZQStatusList& status);

  // Checks against the server (cscachecheck.cpp). The header scan runs
  // once per entry; a refused export version or a file not of ours fails.
  // The field file's bytes are those already read.
  bool ReadFileHeader(const std::string& bytes, CGNString& server, CGNString& form);
  // The field file (its bytes already read) may be used; a stale one loses
  // the header data.
  bool IsFileUpToDate(const CGNString& path, const std::string& bytes);
  // The memory entry may be used; bStale tells that it is known to be out
  // of date (not merely unchecked).
  bool IsUpToDate(bool& bStale);
  void ResetFileHeader();
  const CCSFileHeader& GetFileHeader() const { return m_header; }

  CZQContainer* FindContainer(const CGNString& name) const;
  void AddContainer(const CZQContainer* pContainer);

  const CZQServerNameType& GetServerName() const { return m_server; }
  CZQSchema* GetSchema() const { return m_pSchema.get(); }
  CZQBaseFieldList* GetFieldList() const { return m_pFields.get(); }
  CActiveLinkEngine& GetActiveLinkEngine() { return m_engine; }
  const std::vector<CGNString>& GetLoadedViewKeys() const { return m_viewKeys; }
  long GetLoadTime() const { return m_loadTime; }
  void SetLoadTime(long t) { m_loadTime = t; }
  int GetPropertyMode() const { return m_propMode; }
  bool IsUserView() const { return m_bUserView; }
  CCSSchemaFactory* GetSchemaFactory() const { return m_pSchemaFactory; }
  // The connection of the entry's server through the owner session.
  CZQServer* GetServer() const;

  // A user's own view file (csuserview.cpp): the marker, and the merges
  // with the server's current views after the file was read into the
  // entry. fieldPath is the field file's path without its extension.
  bool ReadUserViewMarker(const CGNString& path);
  bool MergeUserView(const CGNString& fieldPath, const char* pszForm, CCSSchema* pRequester,
                     const char* pszView, const char* pszServer, CZQStatusList& status, bool bAllViews);
  bool MergeServerView(const CGNString& fieldPath, const char* pszForm, CCSSchema* pRequester,
                       const char* pszView, const char* pszServer, CZQStatusList& status);
  bool ReadUserViewSection(const CGNString& path, const char* pszView, CZQStatusList& status, int nPropMode);

private:
  // <home>\<slot> of the entry's form.
  bool FormPath(CGNString& path);
  // A scratch entry of the same factory filled with the field file and the
  // server's current views (all of them, or the one named), exported into
  // <form path>.tmp, which is emptied first and removed on every exit.
  std::unique_ptr<CCSSchemaDef> ReadServerViews(const CGNString& fieldPath, const char* pszForm,
                                                CCSSchema* pRequester, const char* pszView,
                                                const char* pszServer, bool bAllViews, CZQStatusList& status);
  bool ReadMenuSection(const char** ppszCursor, CCSSchema* pRequester, bool bForced);
  // The view a load through the cache reads: the resolved name on servers
  // of version 5 on; older ones keep their default view as a flag of one
  // view, not as a name of the form.
  void CacheViewName(const char* pszView, CZQNameType& name, bool bViewExt, CZQServer& server);
  CGNString FlaggedDefaultViewLabel(CZQServer& server);

  CCSSchemaFactory* m_pSchemaFactory;
  CZQServerNameType m_server;
  std::unique_ptr<CZQSchema> m_pSchema;
  CActiveLinkEngine m_engine;
  std::vector<std::unique_ptr<CZQContainer>> m_containers;
  bool m_bUserView = false;
  std::unique_ptr<CZQBaseFieldList> m_pFields;
  std::vector<CGNString> m_viewKeys;
  long m_loadTime = 0;
  CCSFileHeader m_header;
  CGNString m_formPath;  // <home>\<slot> once the files were found
  int m_propMode = 1;
};

class CCSSchemaDefList : public CCSDefList<CCSSchemaDef> {
public:
  // A current entry for the request, or null; bStale tells that the
  // entry found failed its server check.
  CCSSchemaDef* FindSchema(const char* pszForm, const char* pszServer, const char* pszView,
                           bool bViewExt, bool bViewMatching, bool bValidate, bool* pbStale);
};

class CCSSchemaFactory : public CCSFactory {
public:
  CCSSchemaFactory() = default;

  // The request of a form window; the named lock of the form is held
  // around LoadSchema.
  CZQSchema* GetSchema(CCSSchema* pRequester, const CZQNameType& form, const char* pszView,
                       const CZQServerNameType& server, CCSFieldInstanceList& fields,
                       CZQStatusList& status, bool bUseCache, bool bAllViews, bool bFreshCopy,
                       int nPropMode, bool bViewExt, bool bValidate, const char* pszLocale);
  CZQSchema* LoadSchema(CCSSchema* pRequester, const CZQNameType& form, const char* pszView,
                        const CZQServerNameType& server, CCSFieldInstanceList& fields,
                        CZQStatusList& status, bool bUseCache, bool bAllViews, bool bFreshCopy,
                        int nPropMode, bool bViewExt, bool bValidate, const char* pszLocale);
  void ReleaseSchema(CCSSchema* pForm);
  void Cleanup(long now, long memoryUse, bool bTakeLock);
  void ApplyDefaultValues(CCSSchemaDef& entry, CCSFieldInstanceList& fields);

  bool GetFormFilePath(const char* pszForm, const char* pszServer, CGNString& path);
  // The quick check of a table source form's field file (cscachecheck.cpp).
  bool IsTableSourceFileUpToDate(const CGNString& path);
  static void RemoveViewFiles(const CGNString& fieldFilePath);

  CCSSchemaDefList& GetList() { return m_list; }
  CCSMenuFactory* GetMenuFactory() const { return m_pMenuFactory; }
  void SetMenuFactory(CCSMenuFactory* p) { m_pMenuFactory = p; }
  bool IsAdminView() const { return m_bAdminView; }
  void SetAdminView(bool b) { m_bAdminView = b; }

  // Cache files written through a temporary file: the field file (its
  // first line, then the form's export) and a view file (the first line of
  // the view and locale, then the export of one view or of all).
  static bool ExportFieldFile(CZQServer& server, const char* pszForm, const CGNString& path,
                              CZQStatusList& status);
  static bool WriteViewFile(CZQServer& server, const char* pszForm, const CGNString& path,
                            const CZQNameType& view, const CZQNameType& exportName, bool bAllViews,
                            CZQStatusList& status);

  // The open form's current view as its default, written to the form-level
  // view file: the user's own ("#&USER") or, without bUser, under the view
  // file's first line of the view's label (csuserview.cpp).
  bool SaveViewFile(CCSSchema& form, bool bUser);

  // Table columns (cstablecols.cpp): the definitions of the source form's
  // fields a table's columns show, from the source form's cache files, and
  // of the displaying form's fields for columns of data source 1.
  bool LoadTableColumns(CCSFieldInstance* pTable, CZQServer& server, CZQStatusList& status, CCSSchema& form);
  bool ResolveDisplayFormColumns(CCSFieldInstance* pTable);
  bool ParseColumnFields(CZQColumnFieldPtrList& columns, CCSFieldInstanceList& fields, long& endOfFields,
                         const char* pszText, CZQServer& server, CZQStatusList& status,
                         CZQBaseFieldList* pSourceFields);
  bool ParseColumnViews(CZQColumnFieldPtrList& columns, CCSFieldInstanceList& fields, const char* pszText,
                        CZQStatusList& status);

private:
  // Field instances, view, engine and defaults for the requester.
  bool Attach(CCSSchemaDef& entry, CCSSchema* pRequester, const char* pszView,
              const CZQServerNameType& server, CCSFieldInstanceList& fields, CZQStatusList& status,
              bool bViewExt, const char* pszLocale);

  CCSSchemaDefList m_list;
  CCSMenuFactory* m_pMenuFactory = nullptr;  // not owned
  bool m_bAdminView = false;
};
