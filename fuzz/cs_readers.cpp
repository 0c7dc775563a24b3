// The definition caches' file readers: a field file and a view file of a
// form, as the cache keeps them on disk, read into a cache entry of a
// session whose one connection has no server behind it (what a file lacks
// and the reader would ask the server for stays missing). The first byte
// picks what is read: the field file alone, the view file alone, or both
// in turn as a load through the cache reads them (the bytes before the
// first NUL are the field file, those after it the view file), and the
// view's name and property mode; the second byte picks the current code
// set. The readers must answer whatever they are given without a fault
// the sanitizers see, and leave nothing behind once the entry, the menu
// factory and the session go.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "csfactry.h"
#include "../tests/user/services/csadaptertest.h"
#include "sfcharness.h"
#include "zfcserver.h"
#include "zfcsession.h"
#include "zfcstrct.h"

namespace {

const char kServer[] = "localhost";

std::string PathOf(const char *ext) { return "/tmp/zq-fuzz-csreaders-" + std::to_string(getpid()) + ext; }

void Put(const std::string &path, const char *text) {
  FILE *f = fopen(path.c_str(), "wb");
  sfcfuzz::Check(f && fwrite(text, 1, strlen(text), f) == strlen(text) && fclose(f) == 0, "a file is written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  sfcfuzz::GoOnAfterReports();
  uint8_t mode = 0;
  char *text = sfcfuzz::TakeInput(data, size, mode);
  if (!text) return 0;
  const size_t fieldLength = strlen(text);
  const char *viewText = fieldLength + 1 < size - 1 ? text + fieldLength + 1 : "";
  const bool bField = mode % 3 != 1, bView = mode % 3 != 0;
  static const char *const kViews[] = {nullptr, "Main", ""};
  const char *pszView = kViews[(mode / 3) % 3];
  const int nPropMode = (mode / 9) & 1;
  const bool bViewExt = (mode / 18) & 1;
  const std::string fieldPath = PathOf(".zqf"), viewPath = PathOf(".zqv");
  if (bField) Put(fieldPath, text);
  if (bView) Put(viewPath, bField ? viewText : text);
  {
    RecordingAdapter qdk;
    qdk.GetWorkspace()->SetUser("Demo");
    qdk.GetWorkspace()->SetHomeDirectory(CGNString("/tmp"));
    CZQSession& session = qdk.GetWorkspace()->GetSession();
    session.AddServer(session.NewServer(kServer, "Demo", "pw"));
    CCSSchemaDef entry(qdk.GetSchemaFactory());
    CZQStatusList status;
    // A load from the server names the entry's form and server; there is
    // no server to answer it.
    sfcfuzz::Check(!entry.Load("Requests", nullptr, kServer, status, nullptr, false, false, 1, false, false),
                   "no server answers");
    // Any failure is an answer, but one that says why.
    const int nLoadMessages = status.GetCount();
    bool ok = !bField || entry.ReadFieldFile(kServer, CGNString(fieldPath.c_str()), status, nullptr);
    if (ok && bView) ok = entry.ReadViewFile(CGNString(viewPath.c_str()), pszView, status, nullptr, nPropMode, bViewExt);
    sfcfuzz::Check(ok || status.GetCount() > nLoadMessages, "a failed read gives its message");
  }
  remove(fieldPath.c_str());
  remove(viewPath.c_str());
  free(text);
  return 0;
}
