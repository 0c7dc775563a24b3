// The session's report slots: the report window the services ask for, the
// runs of macro reports (the style's text over the caller's form object and
// the macro's query values and text), engine reports, the report server's
// layouts and the support-file cache.
#include <cstring>

#include "crystalrep.h"
#include "csentryops.h"
#include "cspref.h"
#include "cssupportfile.h"
#include "csworkspace.h"
#include "ddetransfer.h"
#include "osfile.h"
#include "osres.h"
#include "qdksession.h"
#include "qdksessionruns.h"
#include "reportdoc.h"
#include "reportrunsres.h"
#include "reportwindows.h"
#include "zfcentlst.h"
#include "zfcpreffile.h"
#include "zfcqual.h"
#include "zqfree.h"
#include "zqschema.h"
#include "zquserres.h"

namespace {

// The report server's form: its reports by path, each with its layout.
constexpr ZQInternalId kReportPathField = 2010005;
constexpr ZQInternalId kReportLayoutField = 2000012;
constexpr uint32_t kReportFormKind = 1025;

// The style, the reports and the form's connection of a macro report;
// false when one is missing or the style does not read.
bool PrepareMacroReport(CUserWorkspace* pWorkspace, CCSSchema& form, const CGNString& report,
                        CReportDefinition& definition, CZQServer*& pServer, CZQStatusList& status)
{
  pServer = pWorkspace ? pWorkspace->GetServer(form.GetServerName().GetName()) : nullptr;
  return pServer && GetReportWindows() && definition.ParseReportDefinition(report, status);
}

// The first report form of the server: a form of kind 1025 with the path
// field.
bool FindReportForm(CZQServer& server, CGNString& reportForm)
{
  ZQInternalId ids[] = {kReportPathField};
  ZQInternalIdList fieldIds{1, ids};
  ZQNameList names{};
  ZQStatusList status{};
  const int rc = ZQGetListSchema(server.GetControl(), 0, kReportFormKind, nullptr, &fieldIds, nullptr, &names, &status);
  const bool bFound = rc <= ZQRETURN_WARNING && names.numItems > 0;
  if (bFound)
    reportForm = names.items[0];
  FreeZQNameList(&names, false);
  FreeZQStatusList(&status, false);
  return bFound;
}

// The entry of the report form whose path field holds the path, with its
// layout attachment's name; false without one.
bool FindReportEntry(CZQServer& server, const CGNString& reportForm, const CGNString& path, CZQEntryId& entryId,
                     CGNString& layoutName)
{
  CZQFieldValueOrArith field, value;
  field.SetField(kReportPathField);
  value.SetEmptyValue()->SetFromDefinitionText(ZQDATA_TYPE_CHAR, path);
  CZQRelOp equal;
  equal.SetEqual(field, value);
  CZQQualifier qualifier;
  qualifier.SetRelOp(equal);
  CZQEntryListFieldList fields;
  CZQEntryListFieldStruct layout;
  layout.SetFieldId(kReportLayoutField);
  layout.SetWidth(1);
  fields.Add(layout);
  uint32_t matches = 0;
  ZQEntryListFieldValueList entries{};
  CZQSortList sort;
  CZQStatusList status;
  bool bFound = server.GetListEntryWithFields(CZQNameType(reportForm), qualifier, matches, entries, sort, status,
                                              &fields, 0, 0) &&
                entries.numItems > 0;
  if (bFound) {
    entryId.Assign(entries.items[0].entryId);
    bFound = false;
    const ZQFieldValueList* pValues = entries.items[0].entryValues;
    for (uint32_t i = 0; pValues && i < pValues->numItems; ++i) {
      const ZQFieldValueStruct& item = pValues->items[i];
      if (item.fieldId == kReportLayoutField && item.value.dataType == ZQDATA_TYPE_ATTACH && item.value.u.attachVal &&
          item.value.u.attachVal->name) {
        layoutName = item.value.u.attachVal->name;
        bFound = true;
      }
    }
  }
  FreeZQEntryListFieldValueList(&entries, false);
  return bFound;
}

}  // namespace

bool CQDKSession::OpenReportWindow(CZQServer& server, const CGNString& form, COpenWindowInfo& info)
{
  CReportWindows* pReports = GetReportWindows();
  if (!info.GetSession())
    info.SetSession(this);
  return pReports && pReports->OpenReportWindow(server, form, info);
}

bool CQDKSession::RunReportToScreen(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                                    const CGNString& queryText, CZQStatusList& status)
{
  CReportDefinition definition;
  CZQServer* pServer = nullptr;
  return PrepareMacroReport(GetWorkspace(), form, report, definition, pServer, status) &&
         SessionScreenRun(*this, *pServer, form, definition, CZQEntryListList(), queryPairs, queryText);
}

bool CQDKSession::RunReportToFile(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                                  const CGNString& queryText, const CGNString& path, bool bAppend,
                                  CZQStatusList& status)
{
  CReportDefinition definition;
  CZQServer* pServer = nullptr;
  if (!PrepareMacroReport(GetWorkspace(), form, report, definition, pServer, status))
    return false;
  CGNString fileName(path);
  return GetReportWindows()->ReportToFile(*pServer, form, definition, CZQEntryListList(), queryPairs, queryText,
                                          fileName, bAppend, this);
}

bool CQDKSession::RunReportToPrinter(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                                     const CGNString& queryText, CZQStatusList& status)
{
  CReportDefinition definition;
  CZQServer* pServer = nullptr;
  if (!PrepareMacroReport(GetWorkspace(), form, report, definition, pServer, status))
    return false;
  return GetReportWindows()->PrintReport(*pServer, form, definition, CZQEntryListList(), queryPairs, queryText, this);
}

bool CQDKSession::RunReportToApplication(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                                         const CGNString& queryText, const CGNString& application,
                                         CZQStatusList& status)
{
  CReportDefinition definition;
  CZQServer* pServer = nullptr;
  return PrepareMacroReport(GetWorkspace(), form, report, definition, pServer, status) &&
         SessionApplicationRun(*this, GetDdeApplication(application, this), *pServer, form, definition, queryPairs,
                               queryText);
}

bool CQDKSession::RunCrystalReport(CCSSchema& form, const CGNString& report, const CFieldIdTextList& queryPairs,
                                   const CGNString& queryText, int nDestination, CZQStatusList&)
{
  static const char* const kKinds[] = {"to-screen: ", "to-print: ", "to-file: "};
  CZQServer* pServer = m_pWorkspace ? m_pWorkspace->GetServer(form.GetServerName().GetName()) : nullptr;
  if (!pServer || nDestination < 0 || nDestination > 2)
    return false;
  CGNString path(report), fileId;
  // A stored layout of the form itself.
  if (IsSupportFileReference(path, fileId)) {
    CGNString extension;
    OSLoadString(extension, IDS_CRYSTAL_REPORT_EXTENSION);
    if (!GetSupportFile(*pServer, CGNString(form.GetSchemaName().GetName()), 1, int(fileId.Number()), extension,
                        path))
      return false;
  }
  if (!m_pCrystal)
    m_pCrystal = std::make_shared<CCrystalRep>();
  return RunCrystalKind(*m_pCrystal, *pServer, form, path, CGNString(kKinds[nDestination]), queryPairs, queryText,
                        nullptr);
}

bool CQDKSession::FetchReportFromReportServer(CCSSchema& form, CGNString& path)
{
  if (!m_pWorkspace)
    return false;
  CGNString setting;
  if (CUserPreferences* pPrefs = m_pWorkspace->GetPreferences())
    setting = pPrefs->ReportServer;
  CGNStringList parts(3, 3);
  setting.Split(parts, ';');
  CGNString name;
  if (parts.GetCount() > 0)
    name = *parts.GetItem(0);
  CZQServer* pServer = nullptr;
  if (name.IsEmpty()) {
    pServer = m_pWorkspace->GetServer(form.GetServerName().GetName());
    if (pServer)
      name = form.GetServerName().GetName();
  } else {
    const int nPort = parts.GetCount() > 1 ? int(parts.GetItem(1)->Number()) : 0;
    const int nProgram = parts.GetCount() > 2 ? int(parts.GetItem(2)->Number()) : 0;
    if (!m_pWorkspace->GetSession().SetServerPort(name, nPort, nProgram))
      return false;
    pServer = m_pWorkspace->GetServer(name);
  }
  if (name.IsEmpty()) {
    CGNString text;
    OSLoadString(text, IDS_MSG_NO_REPORT_SERVER);
    ShowMessage(text, 1);
    return false;
  }
  CGNString reportForm, layoutName;
  CZQEntryId entryId;
  if (!pServer || !FindReportForm(*pServer, reportForm) ||
      !FindReportEntry(*pServer, reportForm, path, entryId, layoutName))
    return false;
  // The layout's own name, made safe, in the temporary folder; a file of
  // that name already there is left alone.
  CGNString safeName, folder, target;
  if (!CZQPreferenceFile::MakeSafeFileName(layoutName, safeName) || !OSGetTempDir(folder))
    return false;
  target.MakeFilePath(folder, safeName);
  FILE* pProbe = fopen(target, "rb");
  if (pProbe) {
    fclose(pProbe);
    return false;
  }
  ZQLocStruct location{};
  location.locType = ZQLOC_FILENAME;
  location.u.filename = const_cast<char*>(static_cast<const char*>(target));
  CZQStatusList status;
  if (!GetAttachmentBlob(reportForm, *pServer, entryId, status, location, kReportLayoutField))
    return false;
  path = target;
  return true;
}

bool CQDKSession::GetSupportFile(CZQServer& server, const CGNString& object, int nFileType, int nFileId,
                                 const CGNString& extension, CGNString& path)
{
  if (!m_pWorkspace)
    return false;
  CUserPreferences* pPrefs = m_pWorkspace->GetPreferences();
  CSupportFileCache cache(m_pWorkspace->GetHomeDirectory(), pPrefs ? CGNString(pPrefs->DisplayLocale) : CGNString());
  return cache.GetSupportFile(server, object, uint32_t(nFileType), uint32_t(nFileId), extension, path);
}

bool IsSupportFileReference(const CGNString& path, CGNString& fileId)
{
  const char* psz = path;
  const char* pszEnd = psz[0] == '!' ? strchr(psz + 1, '!') : nullptr;
  if (!pszEnd)
    return false;
  fileId.CopyNBytes(psz + 1, unsigned(pszEnd - psz - 1));
  return true;
}

bool RunCrystalKind(CCrystalRep& bridge, CZQServer& server, CCSSchema& form, const CGNString& path,
                    const CGNString& kind, const CFieldIdTextList& queryPairs, const CGNString& queryText,
                    const CZQQualifier* pQualifier, const CZQEntryListList* pEntries)
{
  const int nSlash = path.ReverseFind("\\") > path.ReverseFind("/") ? path.ReverseFind("\\") : path.ReverseFind("/");
  CGNString folder, name(path);
  if (nSlash >= 0) {
    folder.CopyNBytes(path, unsigned(nSlash));
    name = static_cast<const char*>(path) + nSlash + 1;
  }
  const CZQEntryListList none;
  const CZQEntryListList& entries = pEntries ? *pEntries : none;
  if (kind == "to-screen: " || kind == "to-print: ")
    return bridge.PrintReport(server, name, folder, form, pEntries != nullptr, entries, queryPairs, queryText,
                              kind == "to-screen: ", CGNString(), pQualifier);
  if (kind == "to-file: ")
    return bridge.ExportReport(server, name, folder, form, pEntries != nullptr, entries, queryPairs, queryText,
                               pQualifier);
  return false;
}
