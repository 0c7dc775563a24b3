// A user's own view of a form: the open form's current view saved to the
// form-level view file, the "#&USER" marker that makes the loader read that
// file, and on every load the reconciliation of the user's view with the
// server's current views: fields the server no longer shows leave it
// silently, fields it newly shows join it hidden (warning 1205). For
// "Default Administrator View" the server's display properties are copied
// over the user's view instead, field by field id, so a form that gained or
// lost fields still loads. The server's views come through a scratch
// export (<form path>.tmp) that never outlives the merge.
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cscachefile.h"
#include "csfactry.h"
#include "csschema.h"
#include "csadapter.h"
#include "csviewrecords.h"
#include "csmenufactry.h"
#include "csworkspace.h"
#include "csslot.h"
#include "osfile.h"
#include "zfcdeftext.h"
#include "zfcdispinst.h"
#include "zfcform.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zfcpropid.h"

const char kFieldsAddedHiddenText[] =
    "New fields added or made accessible by administrator - added as hidden fields to local view file. \n";

namespace {

// Display property 4: 0 hides the field in the view.

// Removes a file when the scope ends, whatever way it ends.
class CRemoveOnExit {
public:
  explicit CRemoveOnExit(const CGNString& path) : m_path(path) {}
  ~CRemoveOnExit() { OSRemoveFile(m_path); }
  CRemoveOnExit(const CRemoveOnExit&) = delete;
  CRemoveOnExit& operator=(const CRemoveOnExit&) = delete;

private:
  CGNString m_path;
};

}  // namespace

bool CCSSchemaFactory::SaveViewFile(CCSSchema& form, bool bUser)
{
  CZQSchema* pSchema = form.GetSchema();
  CAppAdapter* pSession = form.GetSession();
  if (!pSchema || !pSession)
    return false;
  CZQVuiList& vuis = pSchema->GetVuiList();
  vuis.SetDefaultVui(form.GetVuiId(), true);
  CGNString text;
  if (!form.GetDefinitionText(text))
    return false;
  CGNString firstLine("#&USER\n");
  if (!bUser) {
    // The view file's own first line, so that the loader reads it back.
    CZQServer* pConn = pSession->GetWorkspace()->GetServer(form.GetServerName().GetName());
    if (!pConn)
      return false;
    CGNString label;
    vuis.GetVuiLabel(form.GetVuiId(), label);
    firstLine = ViewFileFirstLine(label, pConn->GetControl()->locale);
  }
  CGNString path;
  if (!GetFormFilePath(pSchema->m_name.GetName(), form.GetServerName().GetName(), path))
    return false;
  path += ".zqv";
  text += "\n";
  // The form's own records come from its definition; every other line of
  // the old file (below its first) keeps its bytes and place, and the
  // sections new to the file go before the form's closing "end".
  const std::string definition(static_cast<const char*>(text));
  std::vector<CNewRecord> fresh;
  std::set<std::string> fieldKeys;
  for (const CTextRecord& record : ViewTextRecords(definition, nullptr)) {
    fresh.push_back({record.key, definition.substr(record.begin, record.end - record.begin)});
    if (record.key.compare(0, 6, "field ") == 0)
      fieldKeys.insert(record.key);
  }
  std::string old;
  if (!ReadWholeFile(path, old))
    old.clear();
  const size_t afterFirstLine = old.find('\n');
  old = afterFirstLine == std::string::npos ? std::string() : old.substr(afterFirstLine + 1);
  CCSCacheFile file(path);
  return file.Open() && file.WriteText(firstLine) &&
         WriteKeepingOtherRecords(file, old, ViewTextRecords(old, &fieldKeys), fresh, "end", "\n") &&
         file.Commit();
}

bool CCSSchemaDef::ReadUserViewMarker(const CGNString& path)
{
  FILE* f = fopen(path, "rb");
  if (!f)
    return false;
  char head[1024];
  const size_t n = fread(head, 1, sizeof head, f);
  fclose(f);
  // A file written in text mode ends its lines in CR LF.
  m_bUserView = (n >= 7 && memcmp(head, "#&USER\n", 7) == 0) || (n >= 8 && memcmp(head, "#&USER\r\n", 8) == 0);
  return m_bUserView;
}

std::unique_ptr<CCSSchemaDef> CCSSchemaDef::ReadServerViews(const CGNString& fieldPath, const char* pszForm,
                                                            CCSSchema* pRequester, const char* pszView,
                                                            const char* pszServer, bool bAllViews,
                                                            CZQStatusList& status)
{
  CAppAdapter* pOwner = GetFactory()->GetOwnerSession();
  CZQServer* pConn = pOwner ? pOwner->GetWorkspace()->GetServer(pszServer) : nullptr;
  CGNString scratch;
  if (!pConn || !FormPath(scratch))
    return nullptr;
  scratch += ".tmp";
  // A scratch file left by a crash would be appended to: start empty.
  OSRemoveFile(scratch);
  CRemoveOnExit remove(scratch);
  const CZQNameType form(pszForm);
  const bool bExported = bAllViews ? pConn->ExportViewDefinitionsToFile(form, scratch, status, true)
                                   : pConn->ExportViewToFile(form, CZQNameType(pszView ? pszView : ""), scratch,
                                                             status, true);
  if (!bExported)
    return nullptr;
  auto pScratch = std::make_unique<CCSSchemaDef>(m_pSchemaFactory);
  pScratch->SetName(pszForm);
  pScratch->m_server.SetName(pszServer);
  CGNString fieldFile(fieldPath);
  fieldFile += ".zqf";
  if (!pScratch->ReadFieldFile(pszServer, fieldFile, status, pRequester) ||
      !pScratch->ReadViewFile(scratch, nullptr, status, pRequester, 0, false))
    return nullptr;
  return pScratch;
}

bool CCSSchemaDef::MergeUserView(const CGNString& fieldPath, const char* pszForm, CCSSchema* pRequester,
                                 const char* pszView, const char* pszServer, CZQStatusList& status, bool bAllViews)
{
  CZQVuiList& mine = m_pSchema->GetVuiList();
  std::unique_ptr<CCSSchemaDef> pScratch = ReadServerViews(fieldPath, pszForm, pRequester, pszView, pszServer,
                                                           bAllViews || mine.GetCount() > 1, status);
  CGNString userFile;
  if (!pScratch || !FormPath(userFile))
    return false;
  userFile += ".zqv";
  if (!pScratch->ReadUserViewSection(userFile, pszView, status, 0))
    return false;
  CZQVuiList& theirs = pScratch->m_pSchema->GetVuiList();
  CZQBaseFieldList& serverFields = *pScratch->m_pFields;
  // What the server no longer shows leaves the user's views.
  for (int i = 0; i < m_pFields->GetCount(); ++i) {
    CZQBaseField* pField = m_pFields->GetItem(i);
    CZQBaseField* pServerField = serverFields.FindById(pField->GetFieldId());
    for (int v = 0; pServerField && v < mine.GetCount(); ++v) {
      const uint32_t vui = mine.GetVuiIdAt(v);
      if (pField->HasDisplayInstance(vui) && !pServerField->HasDisplayInstance(vui)) {
        pField->GetDispInstList().RemoveDispInst(vui);
        m_pSchema->SetDisplayChanged(true);
      }
    }
  }
  // What it newly shows joins them hidden; table columns keep the server's
  // visibility, the table deciding which of them show.
  bool bAdded = false;
  for (int i = 0; i < serverFields.GetCount(); ++i) {
    CZQBaseField* pServerField = serverFields.GetItem(i);
    CZQBaseField* pField = m_pFields->FindById(pServerField->GetFieldId());
    for (int v = 0; pField && v < theirs.GetCount(); ++v) {
      const uint32_t vui = theirs.GetVuiIdAt(v);
      if (!pServerField->HasDisplayInstance(vui) || pField->HasDisplayInstance(vui))
        continue;
      CZQDispInstList& display = pServerField->GetDispInstList();
      if (pServerField->GetFieldType() != kFieldTypeColumn)
        display.SetPropUnsigned(vui, ZQProp::kVisible, 0);
      if (CZQDispInstStruct* pInstance = display.FindDispInst(vui))
        pField->GetDispInstList().AddUnique(*pInstance);
      m_pSchema->SetDisplayChanged(true);
      bAdded = true;
    }
  }
  if (bAdded) {
    CZQStatusStruct warning;
    warning.SetMessageType(ZQRETURN_WARNING);
    warning.SetMessageNum(kMsgFieldsAddedHidden);
    warning.SetMessageText(kFieldsAddedHiddenText);
    status.Add(&warning);
  }
  const int32_t formerDefault = mine.GetDefaultVuiId();
  mine = theirs;
  if (formerDefault > 0 && mine.FindVui(uint32_t(formerDefault)))
    mine.SetDefaultVui(uint32_t(formerDefault), true);
  else if (mine.GetCount() > 0)
    mine.SetDefaultVui(mine.GetVuiIdAt(0), true);
  return true;
}

bool CCSSchemaDef::MergeServerView(const CGNString& fieldPath, const char* pszForm, CCSSchema* pRequester,
                                   const char* pszView, const char* pszServer, CZQStatusList& status)
{
  std::unique_ptr<CCSSchemaDef> pScratch =
      ReadServerViews(fieldPath, pszForm, pRequester, pszView, pszServer, false, status);
  if (!pScratch)
    return false;
  // Matched by field id: fields the form gained or lost on the server since
  // the user's file was saved are passed over, not a reason to fail.
  CZQVuiList& mine = m_pSchema->GetVuiList();
  CZQVuiList& theirs = pScratch->m_pSchema->GetVuiList();
  const int32_t myVui = mine.FindVuiId(pszView, nullptr, false);
  const int32_t serverVui = theirs.FindVuiId(pszView, nullptr, false);
  CZQBaseFieldList& serverFields = *pScratch->m_pFields;
  for (int i = 0; myVui > 0 && serverVui > 0 && i < serverFields.GetCount(); ++i) {
    CZQBaseField* pServerField = serverFields.GetItem(i);
    CZQBaseField* pField = m_pFields->FindById(pServerField->GetFieldId());
    CZQDispInstStruct* pMine = pField ? pField->GetDispInstList().FindDispInst(uint32_t(myVui)) : nullptr;
    CZQDispInstStruct* pServer = pServerField->GetDispInstList().FindDispInst(uint32_t(serverVui));
    if (pMine && pServer) {
      *pMine = *pServer;
      pMine->SetVuiId(uint32_t(myVui));
    }
  }
  CZQVui* pMineVui = myVui > 0 ? mine.FindVui(uint32_t(myVui)) : nullptr;
  CZQVui* pServerVui = serverVui > 0 ? theirs.FindVui(uint32_t(serverVui)) : nullptr;
  if (pMineVui && pServerVui && pServerVui->m_pProps)
    pMineVui->m_pProps.reset(new CZQPropList(*pServerVui->m_pProps));
  if (pMineVui)
    mine.SetDefaultVui(uint32_t(myVui), true);
  return true;
}

bool CCSSchemaDef::ReadUserViewSection(const CGNString& path, const char* pszView, CZQStatusList& status,
                                       int nPropMode)
{
  CGNString text;
  if (!ReadDefinitionFile(path, text))
    return AddBadDefinitionFile(status);
  const char* p = text;
  while (p && *p && strncmp(p, "vui  {", 6) != 0)
    NextDefinitionLine(&p);
  if (!p || !*p || !ParseView(&p, pszView, nullptr, nPropMode, false))
    return AddBadDefinitionFile(status);
  return true;
}
