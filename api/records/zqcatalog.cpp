// The message catalog: finding and loading the catalog library of the
// user's language, and reading its texts through the system's message
// formatter. Loading is serialised by the catalog lock; lookups read the
// loaded library without it.
#include "zqcatalog.h"

#include <windows.h>

#include <string.h>

#include <atomic>
#include <mutex>

#include "zqlanguage.h"
#include "zqplugin.h"
#include "zqstatus.h"

namespace {

// The most of the language setting a catalog's file name takes.
constexpr size_t kCatalogLanguageChars = 14;

std::mutex catalogLock;
std::atomic<HMODULE> catalogLibrary{nullptr};

// A catalog lies beside the API's library (or the program): looked for
// along the whole search path, each language missing there cost the
// program's start several milliseconds, and a library planted in the
// current folder would have given the user its texts.
HMODULE LoadCatalog(const std::string &file) { return LoadPlugInLibrary(file.c_str(), LOAD_LIBRARY_AS_DATAFILE); }

}  // namespace

std::vector<std::string> CatalogFileNames(const char *catalogName, const char *language) {
  const char *prefix = strcmp(catalogName, "zqsystem.cat") == 0 ? "zq" : "nt";
  auto file = [prefix](const std::string &lang) { return std::string(prefix) + "catalog_" + lang + ".dll"; };
  std::string lang = language;
  std::vector<std::string> names;
  names.push_back(file(lang == "enu" ? "eng" : lang));
  if (lang == "CHS") lang = "ZH";
  names.push_back(file(lang.substr(0, 2)));
  names.push_back(file("eng"));
  return names;
}

int OpenCatalog(const char *catalogName) {
  std::lock_guard<std::mutex> hold(catalogLock);
  if (catalogLibrary.load()) return 0;
  const std::string language = ClientLanguage(kCatalogLanguageChars);
  for (const std::string &file : CatalogFileNames(catalogName, language.c_str())) {
    if (HMODULE library = LoadCatalog(file)) {
      catalogLibrary.store(library);
      return 0;
    }
  }
  return -1;
}

int CloseCatalog(void *) { return 0; }

char *GetCatalogMessage(void *, int set, int number, const char *defaultText) {
  if (HMODULE library = catalogLibrary.load()) {
    char *text = nullptr;
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ALLOCATE_BUFFER |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  library, CatalogMessageId(set, number), LANG_USER_DEFAULT,
                                  reinterpret_cast<char *>(&text), 0, nullptr);
    // Every text ends in a line end; a text of nothing but the line end is
    // a missing one.
    if (length > 2) {
      text[length - 2] = '\0';
      return text;
    }
    if (text) LocalFree(text);
  }
  if (!defaultText) return nullptr;
  size_t n = strlen(defaultText) + 1;
  char *copy = static_cast<char *>(LocalAlloc(LMEM_FIXED, n));
  if (copy) memcpy(copy, defaultText, n);
  return copy;
}

extern "C" int OpenApiCatalog(void) { return catalogLibrary.load() ? 0 : OpenCatalog("zqsystem.cat"); }
