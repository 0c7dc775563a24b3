// File menus: a menu file read from the client's disk or fetched from the
// server (through a temporary file that is deleted when closed), under its
// localized names first when the server is localized. Lines are read
// whole, however long; a line the tree cannot take ends the reading with
// its error, and the expansion then fails.
#include <winsock2.h>
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <string.h>

#include <atomic>
#include <string>
#include <vector>

#include "zqcallbase.h"
#include "zqfree.h"
#include "zqmenucall.h"
#include "zqprofile.h"
#include "zqstatus.h"
#include "../support/zqmenutree.h"
#include "../records/zqheap.h"

namespace {

// The names to try: file.language_country, file.language, file.
std::vector<std::string> CandidateNames(const ApiSession &session, const ZQControlStruct *control,
                                        const char *file) {
  std::vector<std::string> names;
  if (session.currentProfile && session.currentProfile->localized) {
    std::string locale = control->locale, language = locale, country;
    size_t underscore = locale.find('_');
    if (underscore != std::string::npos) {
      language = locale.substr(0, underscore);
      country = locale.substr(underscore + 1);
      country = country.substr(0, country.find('.'));
    }
    if (!language.empty() && !country.empty()) names.push_back(std::string(file) + "." + language + "_" + country);
    if (!language.empty()) names.push_back(std::string(file) + "." + language);
  }
  names.push_back(file);
  return names;
}

// A new file in the temporary folder, deleted when closed, holding text
// and rewound; null with 316 added when it cannot be made.
FILE *TemporaryCopy(const char *text, ZQStatusList *status) {
  static std::atomic<unsigned> counter{0};
  char folder[MAX_PATH + 1];
  DWORD n = GetTempPathA(sizeof folder, folder);
  if (n == 0 || n > MAX_PATH) return AddStatus(status, ZQRETURN_ERROR, kMenuTempFile, GetErrnoText(nullptr)), nullptr;
  char path[MAX_PATH + 64];
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
    snprintf(path, sizeof path, "%sTempZQCharMenu_%lu_%u", folder, GetCurrentProcessId(), counter++);
    h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (h == INVALID_HANDLE_VALUE) return AddStatus(status, ZQRETURN_ERROR, kMenuTempFile, GetErrnoText(path)), nullptr;
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDWR);
  FILE *file = fd == -1 ? nullptr : _fdopen(fd, "w+");
  if (!file) {
    if (fd == -1) CloseHandle(h);
    else _close(fd);
    return AddStatus(status, ZQRETURN_ERROR, kMenuTempFile, GetErrnoText(nullptr)), nullptr;
  }
  size_t length = text ? strlen(text) : 0;
  if (fwrite(text ? text : "", 1, length, file) != length || fflush(file) != 0) {
    fclose(file);
    return AddStatus(status, ZQRETURN_ERROR, kMenuTempFile, GetErrnoText(nullptr)), nullptr;
  }
  rewind(file);
  return file;
}

// One whole line, however long; false at the end of the file.
bool ReadLine(FILE *file, std::string *line) {
  line->clear();
  char chunk[529];
  while (fgets(chunk, sizeof chunk, file)) {
    *line += chunk;
    if (!line->empty() && line->back() == '\n') return true;
  }
  return !line->empty();
}

void EmptyMenu(ZQCharMenuStruct *menu) {
  FreeZQCharMenuStruct(menu, FALSE);
  *menu = {};
}

}  // namespace

int ExpandFileMenu(ApiSession &session, ZQControlStruct *control, ZQCharMenuStruct *menu, ZQStatusList *status) {
  const std::string plain = menu->u.menuFile.filename ? menu->u.menuFile.filename : "";
  std::vector<std::string> names = CandidateNames(session, control, plain.c_str());
  FILE *file = nullptr;
  if (menu->u.menuFile.fileLocation == ZQMENU_FILE_SERVER) {
    for (size_t i = 0; i < names.size() && !file; ++i) {
      ZQStatusList tried{};
      char *text = nullptr;
      int r = GetServerFile(session, control, names[i].c_str(), &text, &tried);
      if (r >= ZQRETURN_ERROR) {
        if (i + 1 < names.size()) {
          FreeZQStatusList(&tried, FALSE);
          continue;
        }
        MergeStatusLists(&tried, status, status);
        EmptyMenu(menu);
        return r;
      }
      MergeStatusLists(&tried, status, status);
      file = TemporaryCopy(text, status);
      ZQFree(text);
      if (!file) {
        EmptyMenu(menu);
        return ZQRETURN_ERROR;
      }
    }
  } else {
    for (const std::string &name : names)
      if ((file = fopen(name.c_str(), "r"))) break;
    if (!file) {
      EmptyMenu(menu);
      return AddStatus(status, ZQRETURN_ERROR, kMenuFileOpen, GetErrnoText(plain.c_str()));
    }
  }
  EmptyMenu(menu);
  menu->menuType = ZQCHAR_MENU_LIST;
  ZQCharMenuStruct *menus[kMenuFileLevels] = {menu};
  int level = 0, result = 0;
  std::string line;
  while (ReadLine(file, &line)) {
    if (int error = ParseMenuFileLine(line.c_str(), &level, menus, menu)) {
      result = AddStatus(status, ZQRETURN_ERROR, error, error == kMenuFileIndent ? plain.c_str() : "");
      break;
    }
  }
  fclose(file);
  return result;
}
