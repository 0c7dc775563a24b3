// Definition exports into a local file: a form's definition, one of its
// views, or the definitions of its views. A new file of form definitions
// begins with the line "#&<full DNS host name> <user>", the first line the
// client's definition cache files carry; appending adds no such line.
#include <cstdio>

#include "zfcentcache.h"
#include "zfcserver.h"
#include "zfcsrvimpl.h"
#include "zqexport.h"

using zfcserver::HandOver;

namespace {

// Item types of the export.
constexpr uint32_t kFormItem = 2, kViewItem = 3, kViewDefinitionsItem = 103;

// The export's file, closed when the export ends.
struct File {
  File(const char* pszPath, bool bAppend) : p(fopen(pszPath, bAppend ? "a" : "w")) {}
  ~File()
  {
    if (p)
      fclose(p);
  }
  FILE* p;
};

// One item naming the form; the view name is the display tag of a view.
bool ExportToFile(CZQServer& server, uint32_t type, const CZQNameType& form, const char* pszTag,
                  const CGNString& path, CZQStatusList& status, bool bAppend)
{
  OSKeepAwake awake(1);
  File file(path, bAppend);
  if (!file.p) {
    // As the API reports a file it cannot open: the path appended.
    CZQStatusStruct error;
    error.Set(ZQRETURN_ERROR, ZQERR_OPEN_FILE);
    error.SetAppendedText(path);
    status.RemoveAll(true);
    status.Add(&error);
    return false;
  }
  if (type == kFormItem && !bAppend)
    fprintf(file.p, "#&%s %s\n", static_cast<const char*>(server.GetReportedServerName()),
            server.GetUserName());
  ZQStructItemStruct item{};
  item.type = type;
  form.Export(item.name);
  ZQStructItemList items{1, &item};
  CZQWorkFlowLock lock;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQExportToFile(server.GetControl(), &items, pszTag, 1, lock.GetZQWorkflowLockStruct(),
                        file.p, &apiStatus);
  }
  HandOver(apiStatus, status);
  return rc <= ZQRETURN_WARNING;
}

}  // namespace

bool CZQServer::ExportDefinitionsToFile(const CZQNameType& form, const CGNString& path,
                                        CZQStatusList& status, bool bAppend)
{
  return ExportToFile(*this, kFormItem, form, nullptr, path, status, bAppend);
}

bool CZQServer::ExportViewToFile(const CZQNameType& form, const CZQNameType& view,
                                 const CGNString& path, CZQStatusList& status, bool bAppend)
{
  return ExportToFile(*this, kViewItem, form, view.GetName(), path, status, bAppend);
}

bool CZQServer::ExportViewDefinitionsToFile(const CZQNameType& form, const CGNString& path,
                                            CZQStatusList& status, bool bAppend)
{
  return ExportToFile(*this, kViewDefinitionsItem, form, nullptr, path, status,
                                 bAppend);
}
