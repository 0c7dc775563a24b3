// Table columns: a table field shows fields of its source form, and each
// column needs the definition of the field it shows. They come from the
// source form's cache files (exported when missing or not trusted), read
// only up to the end of the field sections: a fresh field file gets the
// "# EndOfFieldOffset : " trailer with that offset so that later reads stop
// there. Views of the source form are read only for selection and
// date-time columns (localized selection names, display views). Columns of
// data source 1 take the displaying form's own field, unless the table has
// no limits. Environment and "$" references in the source names are
// expanded by the hook the value layer sets. A source file is current when
// its end record holds and the quick check against the server accepts it.
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>

#include "cscachefile.h"
#include "csenumnames.h"
#include "csexpand.h"
#include "csfactry.h"
#include "csschema.h"
#include "csadapter.h"
#include "csfactry.h"
#include "csmenufactry.h"
#include "csworkspace.h"
#include "osfile.h"
#include "zfcdeftext.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zfctable.h"
#include "zfcvuitext.h"

namespace {

const char kIdKey[] = "   id             : ";
const char kDefaultVuiKey[] = "   default-vui    : ";

CCSExpandFormReferences g_pfnExpand = ExpandFormReferences;

bool Starts(const char* p, const char* pszText) { return strncmp(p, pszText, strlen(pszText)) == 0; }

bool EndsFieldSections(const char* p) { return Starts(p, "begin active link") || Starts(p, "begin char menu"); }

// The byte offset in the file of an offset in its text as read, whose CR
// LF line ends became LF: the trailer counts the file's bytes.
long FileOffsetOf(const CGNString& path, long textOffset)
{
  char* pRaw = nullptr;
  const int n = OSGetBinaryFileContents(pRaw, path);
  if (n <= 0)
    return textOffset;
  long text = 0;
  int i = 0;
  for (; i < n && text < textOffset; ++i)
    if (!(pRaw[i] == '\r' && i + 1 < n && pRaw[i + 1] == '\n'))
      ++text;
  delete[] pRaw;
  return long(i);
}

// Columns whose resolved field is a selection or date-time field need the
// source form's view.
bool NeedsColumnViews(const CCSFieldInstanceList& fields)
{
  for (int i = 0; i < fields.GetCount(); ++i) {
    CZQBaseField* pField = fields.GetItem(i)->GetField();
    CZQColumnField* pColumn = pField ? pField->AsColumnField() : nullptr;
    CZQBaseField* pData = pColumn ? pColumn->GetDataField() : nullptr;
    if (pData && (pData->GetFieldType() == kFieldTypeEnum || pData->GetFieldType() == kFieldTypeTime))
      return true;
  }
  return false;
}

// The value of the first line of the key, up to its end of line.
CGNString FirstValue(const char* pszText, const char* pszKey)
{
  for (const char* p = pszText; p && *p; NextDefinitionLine(&p))
    if (Starts(p, pszKey)) {
      const char* value = p + strlen(pszKey);
      const char* end = strchr(value, '\n');
      return CGNString().CopyNBytes(value, unsigned(end ? end - value : strlen(value)));
    }
  return CGNString();
}

// The selection names of the field's limit as the view localizes them.
void LocalizeEnumNames(CZQDataField& field, uint32_t vui)
{
  CZQNameList names;
  field.GetFieldLimit().GetEnumNames(names);
  if (ReadLocalizedEnumNames(field, vui, names))
    field.GetFieldLimit().SetEnumNames(names);
}

}  // namespace

void SetExpandFormReferences(CCSExpandFormReferences pfn) { g_pfnExpand = pfn; }

bool CCSSchemaFactory::LoadTableColumns(CCSFieldInstance* pTable, CZQServer& server, CZQStatusList& status,
                                        CCSSchema& form)
{
  CZQTableField* pTableField = pTable && pTable->GetField() ? pTable->GetField()->AsTableField() : nullptr;
  CAppAdapter* pOwner = GetOwnerSession();
  if (!pTableField || !pOwner)
    return false;
  CGNString formName(pTableField->GetSourceFormName());
  CGNString serverName(pTableField->GetSourceServerName());
  if (g_pfnExpand && !(g_pfnExpand(form, formName) && g_pfnExpand(form, serverName)))
    return false;
  CUserWorkspace& workspace = *pOwner->GetWorkspace();
  CZQServer* pSource = workspace.GetServer(serverName);
  if (!pSource)
    return false;
  serverName = pSource->GetServerName();

  CGNString slotPath;
  const bool bFound = workspace.FindCacheFile(slotPath, formName, serverName, 0, nullptr, nullptr);
  if (slotPath.IsEmpty())
    return false;
  CGNString fieldFile(slotPath), folder, slot;
  fieldFile += ".zqf";
  slotPath.SplitFilePath(folder, slot);
  const bool bCurrent = bFound && IsCacheFileIntact(fieldFile) && IsTableSourceFileUpToDate(fieldFile);
  if (!bCurrent) {
    struct _stat st;
    if (OSFileStat(fieldFile, st) == 0)
      RemoveViewFiles(fieldFile);
    if (!ExportFieldFile(*pSource, formName, fieldFile, status)) {
      OSRemoveDirectoryAndContents(folder);
      return false;
    }
  }
  // A trusted file is read up to its trailer's offset: the field sections.
  char* pBuffer = nullptr;
  const int nRead = bCurrent ? OSGetFileContentsWithFieldOffset(pBuffer, fieldFile, CGNString(kTrailerKey))
                             : OSGetFileContents(pBuffer, fieldFile);
  if (!nRead || !pBuffer)
    return AddBadDefinitionFile(status);
  const CGNString text(pBuffer);
  delete[] pBuffer;

  CCSFieldInstanceList& fields = form.GetFieldInstances();
  long endOfFields = 0;
  if (!ParseColumnFields(pTableField->GetColumnList(), fields, endOfFields, text, server, status,
                         &pTableField->GetSourceFields()))
    return false;
  if (!bCurrent && endOfFields != 0) {
    char trailer[64];
    snprintf(trailer, sizeof trailer, "%s %015ld\n", kTrailerKey, FileOffsetOf(fieldFile, endOfFields));
    // Without the trailer the next read takes the whole file: slower, not wrong.
    WriteCacheFileTrailer(fieldFile, trailer);
  }
  if (!NeedsColumnViews(fields))
    return true;

  CGNString view = FirstValue(text, kDefaultVuiKey);
  if (pSource->GetMajorVersion() >= 5) {
    const CUserPreferences* pPrefs = workspace.GetPreferences();
    const CGNString preferred = pPrefs ? CGNString(pPrefs->DefSchemaView) : CGNString();
    if (!preferred.IsEmpty())
      view = preferred;
  }
  CGNString viewFile;
  const bool bViewFound = workspace.FindCacheFile(viewFile, formName, serverName, 1, view, fieldFile);
  viewFile += ".zqv";
  if (!bViewFound || !bCurrent || !IsCacheFileIntact(viewFile)) {
    const CZQNameType viewName(view);
    if (!WriteViewFile(*pSource, formName, viewFile, viewName, viewName, false, status))
      return false;
  }
  char* pViews = nullptr;
  if (!OSGetFileContents(pViews, viewFile) || !pViews)
    return AddBadDefinitionFile(status);
  const CGNString viewText(pViews);
  delete[] pViews;
  return ParseColumnViews(pTableField->GetColumnList(), fields, viewText, status);
}

bool CCSSchemaFactory::ParseColumnFields(CZQColumnFieldPtrList& columns, CCSFieldInstanceList& fields,
                                         long& endOfFields, const char* pszText, CZQServer& server,
                                         CZQStatusList& status, CZQBaseFieldList* pSourceFields)
{
  int resolved = 0;
  const char* p = pszText;
  for (; p && *p && !EndsFieldSections(p); NextDefinitionLine(&p)) {
    if (!Starts(p, "field {") || resolved >= columns.GetCount())
      continue;
    std::unique_ptr<CZQBaseField> pField(ReadFieldDefinition(&p, &server, &status));
    if (!pField)
      return AddBadDefinitionFile(status);
    if (!pField->AsDataField())
      continue;
    if (pSourceFields)
      pSourceFields->AddClone(*pField);
    for (int i = 0; i < columns.GetCount(); ++i) {
      CZQColumnField* pColumn = columns.GetItem(i);
      if (!fields.FindField(pColumn->GetFieldId()) || pColumn->GetDataFieldId() != pField->GetFieldId())
        continue;
      CZQBaseField* pClone = pField->Clone();
      if (!pClone)
        return false;
      pColumn->SetDataField(pClone);
      pColumn->SetResolved(true);
      ++resolved;
    }
  }
  endOfFields = p ? long(p - pszText) : 0;
  return true;
}

bool CCSSchemaFactory::ParseColumnViews(CZQColumnFieldPtrList& columns, CCSFieldInstanceList&, const char* pszText,
                                        CZQStatusList& status)
{
  uint32_t vui = 0;
  int resolved = 0;
  for (const char* p = pszText; p && *p && !EndsFieldSections(p); NextDefinitionLine(&p)) {
    const char* next = p;
    NextDefinitionLine(&next);
    if (Starts(p, "vui  {")) {
      if (next && Starts(next, kIdKey))
        vui = ReadDefinitionId(next);
      continue;
    }
    if (!Starts(p, "field {") || resolved >= columns.GetCount() || !next || !Starts(next, kIdKey))
      continue;
    const ZQInternalId id = ReadDefinitionId(next);
    for (int i = 0; i < columns.GetCount(); ++i) {
      CZQColumnField* pColumn = columns.GetItem(i);
      CZQBaseField* pData = pColumn->GetDataField();
      if (!pData || pColumn->GetDataFieldId() != id || pColumn->GetDataSource() != 0)
        continue;
      // The display part is read from the section's start each time.
      const char* section = p;
      pData->ReadDisplayDefinition(&section, &status, true);
      pData->SetCurrentVui(vui);
      if (pData->GetFieldType() == kFieldTypeEnum && vui != 0 && pData->AsDataField())
        LocalizeEnumNames(*pData->AsDataField(), vui);
      ++resolved;
    }
    p = next;
  }
  return true;
}

bool CCSSchemaFactory::ResolveDisplayFormColumns(CCSFieldInstance* pTable)
{
  CZQTableField* pTableField = pTable && pTable->GetField() ? pTable->GetField()->AsTableField() : nullptr;
  if (!pTableField)
    return false;
  // Limits always name the source form: a table without them (neither the
  // server nor its definition gave any) has no columns to resolve.
  if (!*pTableField->GetSourceFormName())
    return true;
  CCSSchema* pForm = pTable->GetOwnerForm();
  CZQColumnFieldPtrList& columns = pTableField->GetColumnList();
  for (int i = 0; pForm && i < columns.GetCount(); ++i) {
    CZQColumnField* pColumn = columns.GetItem(i);
    if (pColumn->GetDataSource() != 1)
      continue;
    CCSFieldInstanceList& fields = pForm->GetFieldInstances();
    CCSFieldInstance* pShown = fields.FindField(pColumn->GetDataFieldId());
    if (!fields.FindField(pColumn->GetFieldId()) || !pShown || !pShown->GetField())
      continue;
    CZQBaseField* pClone = pShown->GetField()->Clone();
    if (!pClone)
      return false;
    pColumn->SetDataField(pClone);
  }
  return true;
}
