// Filling a cached form definition: straight from the server, or through
// the user's cache files: slot search, export into trusted files (written
// through a temporary file, ended by the client's end record), reading, and
// removal of what failed. Also the view name rules (servers before version 5
// flag their default view), reloading views of an entry found in memory,
// the defaults file and the entry's containers.
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "cscachefile.h"
#include "csfactry.h"
#include "csschema.h"
#include "csadapter.h"
#include "csfactry.h"
#include "csmenufactry.h"
#include "csworkspace.h"
#include "csslot.h"
#include "osfile.h"
#include "zfccontainer.h"
#include "zfcform.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "clclocale.h"

const char kBadDefinitionFileText[] = "Incorrect format in the definition file.";

namespace {

bool Exists(const CGNString& path)
{
  struct _stat st;
  return OSFileStat(path, st) == 0;
}

CGNString WithExtension(const CGNString& path, const char* pszExt)
{
  CGNString out = path;
  out += pszExt;
  return out;
}

CGNString FolderOf(const CGNString& path)
{
  CGNString folder, file;
  path.SplitFilePath(folder, file);
  return folder;
}

unsigned char IsViewFileName(CGNString name)
{
  const int n = int(name.GetLength());
  return n >= 4 && strcmp(static_cast<const char*>(name) + n - 4, ".zqv") == 0;
}

// A form-level view file whose first line is the view file's, which the
// reader takes the locale from; an old "#&ADMIN <label>" line is not one,
// and its file is exported over.
bool HasViewFileFirstLine(const std::string& bytes)
{
  const CGNString line = FirstLineOf(bytes, 1023);
  if (strncmp(line, "#&ADMIN ", 8) != 0)
    return false;
  const char* p = static_cast<const char*>(line) + 8;
  for (int part = 0; part < 2; ++part) {
    char* pAfter = nullptr;
    const unsigned long n = strtoul(p, &pAfter, 10);
    if (pAfter == p || *pAfter != '\\' || strlen(pAfter + 1) < n + 1 || pAfter[1 + n] != '\\')
      return false;
    p = pAfter + 2 + n;
  }
  return true;
}

// A "Move" preference of the owner's user; empty without one.
CGNString Preference(CCSSchemaDef& entry, CPreferenceItem CUserPreferences::*pItem)
{
  CAppAdapter* pOwner = entry.GetFactory()->GetOwnerSession();
  CUserWorkspace* pWorkspace = pOwner ? pOwner->GetWorkspace() : nullptr;
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  return pPrefs ? CGNString(pPrefs->*pItem) : CGNString();
}

// The requested name; without one, none for a user's own view, else the
// preferred view.
CGNString RequestedView(CCSSchemaDef& entry, const char* pszView)
{
  if (pszView)
    return CGNString(pszView);
  return entry.IsUserView() ? CGNString() : Preference(entry, &CUserPreferences::DefSchemaView);
}

}  // namespace

CCSSchemaDef::CCSSchemaDef(CCSSchemaFactory* pFactory)
    : CCSDefinition(pFactory), m_pSchemaFactory(pFactory), m_pSchema(new CZQSchema())
{
}

CCSSchemaDef::~CCSSchemaDef() = default;

CZQServer* CCSSchemaDef::GetServer() const
{
  CAppAdapter* pOwner = GetFactory()->GetOwnerSession();
  return pOwner ? pOwner->GetWorkspace()->GetServer(m_server.GetName()) : nullptr;
}

bool CCSSchemaDef::Load(const char* pszForm, const char* pszView, const char* pszServer,
                        CZQStatusList& status, CCSSchema* pRequester, bool bUseCache, bool bAllViews,
                        int nPropMode, bool bViewExt, bool bValidate)
{
  SetName(pszForm);
  m_server.SetName(pszServer);
  m_pSchema.reset(new CZQSchema());
  m_propMode = nPropMode;
  if (bUseCache)
    return LoadThroughCache(pszForm, pszView, pszServer, status, pRequester, bAllViews, nPropMode, bViewExt,
                            bValidate);
  if (!LoadFromServer(pszForm, pszView, pszServer, status))
    return false;
  CZQServer* pConn = GetServer();
  return pConn && m_engine.LoadActiveLinks(*pConn, pszForm, status);
}

bool CCSSchemaDef::LoadFromServer(const char* pszForm, const char* pszView, const char*, CZQStatusList& status)
{
  CZQServer* pConn = GetServer();
  if (!pConn)
    return false;
  m_pSchema->m_name.SetName(pszForm);
  if (!m_pSchema->LoadFromServer(*pConn, status))
    return false;
  CZQNameType view;
  ResolveViewName(pszView, view, false);
  CGNString locale(pConn->GetControl()->locale);
  CLCLocale::GetShortLocaleString(locale);
  m_pFields.reset(CZQSchema::LoadFields(*pConn, pszForm, status, nullptr, nullptr, false, false, false));
  if (!m_pFields)
    return false;
  const int32_t vui = m_pSchema->GetVuiList().FindVuiId(view.GetName(), locale, false);
  for (int i = 0; i < m_pFields->GetCount(); ++i)
    m_pFields->GetItem(i)->SetCurrentVui(uint32_t(vui));
  m_loadTime = FactoryNow();
  return true;
}

void CCSSchemaDef::ResolveViewName(const char* pszView, CZQNameType& name, bool bViewExt)
{
  CGNString view = RequestedView(*this, pszView);
  if (view.IsEmpty() && m_pSchema) {
    CGNString label;
    m_pSchema->GetVuiList().GetVuiLabel(uint32_t(m_pSchema->GetVuiList().GetDefaultVuiId()), label);
    view = label;
  }
  CZQServer* pConn = GetServer();
  if (bViewExt && pConn && pConn->GetMajorVersion() >= 6) {
    const CGNString ext = Preference(*this, &CUserPreferences::SchemaViewExt);
    if (!ext.IsEmpty()) {
      view += '\x01';
      view += ext;
    }
  }
  name.SetName(view);
}

void CCSSchemaDef::CacheViewName(const char* pszView, CZQNameType& name, bool bViewExt, CZQServer& server)
{
  if (server.GetMajorVersion() >= 5) {
    ResolveViewName(pszView, name, bViewExt);
    return;
  }
  CGNString view = RequestedView(*this, pszView);
  if (view.IsEmpty())
    view = FlaggedDefaultViewLabel(server);
  name.SetName(view);
}

CGNString CCSSchemaDef::FlaggedDefaultViewLabel(CZQServer& server)
{
  CZQVuiList& vuis = m_pSchema->GetVuiList();
  CGNString label;
  bool bReadable = false;
  for (int i = 0; i < vuis.GetCount(); ++i) {
    const uint32_t id = vuis.GetVuiIdAt(i);
    uint32_t flag = 0;
    bReadable = vuis.GetVuiDefaultFlag(id, flag);
    if (bReadable && flag != 0) {
      vuis.GetVuiLabel(id, label);
      return label;
    }
  }
  // A lone view whose flag reads is the default, and needs no name.
  if (vuis.GetCount() == 1 && bReadable)
    return label;
  // The cached text may predate the flag: the server knows it.
  int32_t id = -1;
  bool bFound = false;
  ZQStatusList status{};
  vuis.FindServerDefaultVui(server, GetName().GetName(), id, bFound, server.GetControl(), &status);
  FreeZQStatusList(&status, FALSE);
  if (bFound)
    vuis.SetDefaultVui(uint32_t(id), false);
  vuis.GetVuiLabel(uint32_t(vuis.GetDefaultVuiId()), label);
  return label;
}

bool CCSSchemaFactory::GetFormFilePath(const char* pszForm, const char* pszServer, CGNString& path)
{
  CAppAdapter* pOwner = GetOwnerSession();
  if (!pOwner)
    return false;
  CGNString fieldPath;
  pOwner->GetWorkspace()->FindCacheFile(fieldPath, pszForm, pszServer, 0, nullptr, nullptr);
  path = FolderOf(fieldPath);
  return !path.IsEmpty();
}

bool CCSSchemaDef::FormPath(CGNString& path)
{
  if (!m_formPath.IsEmpty()) {
    path = m_formPath;
    return true;
  }
  return m_pSchemaFactory->GetFormFilePath(GetName().GetName(), m_server.GetName(), path);
}

void CCSSchemaFactory::RemoveViewFiles(const CGNString& fieldFilePath)
{
  OSRemovePatternFromDirectory(FolderOf(fieldFilePath), IsViewFileName);
}

bool CCSSchemaFactory::ExportFieldFile(CZQServer& server, const char* pszForm, const CGNString& path,
                                       CZQStatusList& status)
{
  CCSCacheFile file(path);
  return file.Open() && file.WriteText(FieldFileFirstLine(server.GetServerName(), server.GetUserName())) &&
         server.ExportDefinitionsToFile(CZQNameType(pszForm), file.GetScratchPath(), status, true) &&
         file.AppendFile(file.GetScratchPath()) && file.Commit();
}

bool CCSSchemaFactory::WriteViewFile(CZQServer& server, const char* pszForm, const CGNString& path,
                                     const CZQNameType& view, const CZQNameType& exportName, bool bAllViews,
                                     CZQStatusList& status)
{
  CCSCacheFile file(path);
  if (!file.Open() || !file.WriteText(ViewFileFirstLine(view.GetName(), server.GetControl()->locale)))
    return false;
  const CZQNameType form(pszForm);
  const bool exported = bAllViews ? server.ExportViewDefinitionsToFile(form, file.GetScratchPath(), status, true)
                                  : server.ExportViewToFile(form, exportName, file.GetScratchPath(), status, true);
  return exported && file.AppendFile(file.GetScratchPath()) && file.Commit();
}

bool CCSSchemaDef::LoadThroughCache(const char* pszForm, const char* pszView, const char* pszServer,
                                    CZQStatusList& status, CCSSchema* pRequester, bool bAllViews,
                                    int nPropMode, bool bViewExt, bool bValidate)
{
  CAppAdapter* pOwner = GetFactory()->GetOwnerSession();
  if (!pOwner)
    return false;
  CUserWorkspace& workspace = *pOwner->GetWorkspace();
  CGNString slotPath;
  // Each cache file is opened once: the slot search hands over the bytes it
  // checked, which the checks and readers below take.
  std::string fieldBytes;
  const bool bFound = workspace.FindCacheFile(slotPath, pszForm, pszServer, 0, nullptr, nullptr, &fieldBytes);
  CZQServer* pConn = workspace.GetServer(pszServer);
  if (!pConn || slotPath.IsEmpty())
    return false;
  const CGNString fieldFile = WithExtension(slotPath, ".zqf");
  const CGNString folder = FolderOf(slotPath);
  // Only a file whose end record matches is found. One that the server
  // check refuses is still used while the administrator's view is reopened.
  const bool bCurrent =
      bFound && (!bValidate || IsFileUpToDate(fieldFile, fieldBytes) || m_pSchemaFactory->IsAdminView());
  if (!bCurrent) {
    if (Exists(fieldFile))
      CCSSchemaFactory::RemoveViewFiles(fieldFile);
    fieldBytes.clear();
    if (!CCSSchemaFactory::ExportFieldFile(*pConn, pszForm, fieldFile, status) ||
        !ReadWholeFile(fieldFile, fieldBytes)) {
      OSRemoveDirectoryAndContents(folder);
      return false;
    }
  }
  if (!ReadFieldFile(pszServer, fieldFile, fieldBytes, status, pRequester)) {
    OSRemoveDirectoryAndContents(folder);
    return false;
  }
  m_formPath = folder;
  CGNString headerServer, headerForm;
  ReadFileHeader(fieldBytes, headerServer, headerForm);
  CZQNameType view;
  CacheViewName(pszView, view, bViewExt, *pConn);
  CGNString formPath = folder;
  CGNString viewPath;
  std::string viewBytes;
  bool bViewFound = false;
  if (nPropMode == 1) {
    bViewFound = workspace.FindCacheFile(viewPath, pszForm, pszServer, 1, view.GetName(), fieldFile, &viewBytes);
  } else {
    viewPath = formPath;
    ReadWholeFile(WithExtension(formPath, ".zqv"), viewBytes);
    bViewFound = HasViewFileFirstLine(viewBytes);
  }
  viewPath += ".zqv";
  const CGNString formView = WithExtension(formPath, ".zqv");
  if (ReadUserViewMarker(formView)) {
    // A user's own view, never exported over: reconciled with the server's.
    if (!ReadViewFile(formView, nullptr, status, pRequester, 0, false))
      return false;
    return GetSchemaFactory()->IsAdminView()
               ? MergeServerView(slotPath, pszForm, pRequester, view.GetName(), pszServer, status)
               : MergeUserView(slotPath, pszForm, pRequester, view.GetName(), pszServer, status, bAllViews);
  }
  CZQNameType exportName(view);
  if (view.GetName()[0] == 0)
    exportName.SetName(Preference(*this, &CUserPreferences::DefSchemaView));
  if (!bViewFound || !bCurrent || !IsCacheTextIntact(viewBytes)) {
    viewBytes.clear();
    if (!CCSSchemaFactory::WriteViewFile(*pConn, pszForm, viewPath, view, exportName, bAllViews, status))
      return false;
    ReadWholeFile(viewPath, viewBytes);
  }
  if (ReadViewFile(viewBytes, view.GetName(), status, pRequester, nPropMode, bViewExt))
    return true;
  OSRemoveFile(fieldFile);
  CCSSchemaFactory::RemoveViewFiles(fieldFile);
  return false;
}

bool CCSSchemaDef::ReloadViews(const char* pszView, CZQStatusList& status, CCSSchema* pRequester, bool bAllViews,
                               int nPropMode, bool)
{
  CZQServer* pConn = GetServer();
  CGNString formPath;
  if (!pConn || !FormPath(formPath))
    return false;
  const CGNString formView = WithExtension(formPath, ".zqv");
  if (ReadUserViewMarker(formView))
    return ReadViewFile(formView, nullptr, status, pRequester, 0, false);
  CZQNameType exportName(pszView ? pszView : static_cast<const char*>(Preference(*this, &CUserPreferences::DefSchemaView)));
  CZQNameType view;
  ResolveViewName(pszView, view, false);
  CGNString viewPath;
  if (bAllViews) {
    viewPath = formPath;
  } else {
    // The view file lies in the form's folder, whether or not the field
    // file is still found there.
    CGNString home, slot, fieldFile;
    formPath.SplitFilePath(home, slot);
    fieldFile.MakeFilePath(formPath, slot);
    fieldFile += ".zqf";
    CUserWorkspace& workspace = *GetFactory()->GetOwnerSession()->GetWorkspace();
    if (!Exists(fieldFile) ||
        (workspace.FindCacheFile(viewPath, GetName().GetName(), m_server.GetName(), 1, view.GetName(), fieldFile),
         viewPath.IsEmpty()))
      viewPath.MakeFilePath(formPath, MakeSlotName(view.GetName()).base);
  }
  viewPath += ".zqv";
  return CCSSchemaFactory::WriteViewFile(*pConn, GetName().GetName(), viewPath, view, exportName, bAllViews,
                                         status) &&
         ReadViewFile(viewPath, nullptr, status, pRequester, nPropMode, false);
}

bool CCSSchemaDef::ReadDefaultsText(CGNString& text)
{
  CGNString formPath;
  if (!FormPath(formPath))
    return false;
  char* pBuffer = nullptr;
  if (!OSGetFileContents(pBuffer, WithExtension(formPath, ".zqd")))
    return false;
  const char* p = strchr(pBuffer, '\n');
  CGNString rest(p ? p + 1 : "");
  delete[] pBuffer;
  rest.LeftTrim(text);
  return true;
}

CZQContainer* CCSSchemaDef::FindContainer(const CGNString& name) const
{
  for (const auto& p : m_containers)
    if (name == p->GetName())
      return p.get();
  return nullptr;
}

void CCSSchemaDef::AddContainer(const CZQContainer* pContainer)
{
  if (!pContainer || FindContainer(CGNString(pContainer->GetName())))
    return;
  m_containers.push_back(std::make_unique<CZQContainer>(*pContainer));
}
