// The copy a view field shows of an attachment (see cssetview.h).
#include "cssetview.h"

#include <windows.h>

#include <cstring>

#include "csmsg.h"
#include "cssetsource.h"
#include "cssrccache.h"
#include "cswinadapter.h"
#include "osfile.h"
#include "winhandle.h"
#include "zfcassign.h"
#include "zfclist.h"
#include "zfcmsgcat.h"

namespace {

constexpr int kMaxCounter = 100;

bool CreateNewFile(const CGNString& path)
{
  zq::UniqueFileHandle file(
      CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  return static_cast<bool>(file);
}

}  // namespace

bool ReserveViewTargetFile(const CGNString& folder, const CGNString& fileName, CGNString& path)
{
  path.Empty();
  const CGNString name = OSGetFileFromPath(fileName);
  if (name.IsEmpty() || strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
    return false;
  CGNString base, ext;
  name.SplitFileName(base, ext);
  CGNString candidate;
  candidate.MakeFilePath(folder, name);
  for (int counter = 1; !CreateNewFile(candidate); ++counter) {
    if (counter > kMaxCounter)
      return false;
    CGNString numbered;
    numbered.sprintf("%s%d%s%s", static_cast<const char*>(base), counter, ext.IsEmpty() ? "" : ".",
                     static_cast<const char*>(ext));
    candidate.MakeFilePath(folder, numbered);
  }
  path = candidate;
  return true;
}

bool PrepareViewTarget(CSetFieldsContext& context, CSchemaAdapter& window, const CZQAssignStruct& assignment,
                       CZQValueStruct& raw, CZQStatusList& status)
{
  CGNString name, stored, folder, path;
  int32_t nOrig = 0, nComp = 0;
  uint32_t locType = 0;
  raw.GetAttachmentInfo(name, nOrig, nComp, locType, stored);
  OSGetTempDir(folder);
  if (!ReserveViewTargetFile(folder, name, path)) {
    CGNString format, text;
    GetMessageTextByNumber(GetMessageCatalog(), format, IDS_VIEW_TARGET_NO_NAME);
    text.sprintf(format, static_cast<const char*>(name));
    status.AddEntryWithText(IDS_VIEW_TARGET_NO_NAME, ZQRETURN_ERROR, text);
    return false;
  }
  const CZQAssignFieldStruct* pSource = assignment.GetField();
  if (pSource) {
    window.SaveAttachment(pSource->GetFieldId(), path);
    CZQEntryId entry;
    if (context.GetSourceEntryId(*pSource, window, entry) &&
        !CopySourceAttachment(window, *pSource, entry, path, raw, status)) {
      DeleteFileA(path);
      return false;
    }
  }
  raw.SetAttachmentFromFile(path);
  return true;
}
