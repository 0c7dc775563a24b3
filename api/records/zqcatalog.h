// zqcatalog.h: the message catalog libraries. One resource-only library per
// language holds the texts of a catalog as a message table; the process
// loads one, on first need, and keeps it until it ends.
#pragma once

#include <string>
#include <vector>

// The ids of a catalog's messages.
constexpr unsigned CatalogMessageId(int set, int number) {
  return (static_cast<unsigned>(set + 256) << 16) | static_cast<unsigned>(number);
}

// The library files tried for a catalog and a profile language, in order.
std::vector<std::string> CatalogFileNames(const char *catalogName, const char *language);

// 0 when the process's catalog library is (now) loaded, -1 when not.
int OpenCatalog(const char *catalogName);
int CloseCatalog(void *catalog);
// The catalog's text (LocalAlloc'ed, the caller releases it with LocalFree),
// else a copy of the default text, else null.
char *GetCatalogMessage(void *catalog, int set, int number, const char *defaultText);
