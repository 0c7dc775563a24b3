// Attachments of the data formats: each exported attachment is fetched into
// a folder beside the report, named after the report file and the run's
// start time, and numbered in the order of export, so that an import finds
// the files the report names.
#include <sys/stat.h>

#include "csentryops.h"
#include "csschema.h"
#include "osfile.h"
#include "reportengine.h"

bool CReportEngine::ExportAttachment(const CZQEntryId& entryId, ZQInternalId fieldId, CGNString& name,
                                     int& nCounter, CZQStatusList& status)
{
  if (name.IsEmpty())
    return true;
  CGNString dir, fileName, base, ext;
  name.SplitFilePath(dir, fileName);
  fileName.SplitFileName(base, ext);
  CGNString exported;
  if (ext.IsEmpty())
    exported.sprintf("%s_%d", static_cast<const char*>(base), nCounter);
  else
    exported.sprintf("%s_%d.%s", static_cast<const char*>(base), nCounter, static_cast<const char*>(ext));

  CGNString folderName;
  folderName.sprintf("%s_%ld", static_cast<const char*>(m_outputBaseName), m_nStartTime);
  CGNString relative;
  relative.MakeFilePath(folderName, exported);
  CGNString folder;
  folder.MakeFilePath(m_outputDirectory, folderName);

  struct _stat info;
  if (OSFileStat(folder, info) != OS_FILE_OK && OSCreateDirectory(folder) != OS_FILE_OK) {
    name.Empty();
    return false;
  }
  CGNString target;
  target.MakeFilePath(folder, exported);
  ZQLocStruct location;
  location.locType = ZQLOC_FILENAME;
  location.u.filename = const_cast<char*>(static_cast<const char*>(target));
  if (!GetAttachmentBlob(m_pForm->GetSchemaName().GetName(), *m_pServer, entryId, status, location, fieldId)) {
    name.Empty();
    return false;
  }
  if (m_attachmentFolder.IsEmpty())
    m_attachmentFolder = folder;
  ++nCounter;
  name = relative;
  name.ExpandSpecials();
  return true;
}
