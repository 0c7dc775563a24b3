// The library's entry: it joins the class layer's resource chain as an
// extension DLL, with its language resource library as the chain entry's
// source when one is found; the client type; the compiled help file.
#include "zwutlmain.h"

#include <clocale>
#include <cstring>

#include "afxmod.h"
#include "clclocale.h"
#include "osfile.h"
#include "osres.h"
#include "zresource.h"
#include "zwutlres.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

struct LibraryState {
  int clientType = 0;
  HINSTANCE instance = nullptr;
  HINSTANCE localized = nullptr;
  CGNString helpPath;
  CGNString controlHelpPath;
  CGNString otherHelpPath;
  CGNString otherControlHelpPath;
};

LibraryState& State() {
  static LibraryState state;
  return state;
}

CGNString LibraryText(UINT id) {
  ZResource res(nullptr, FALSE);
  return CGNString(res.LoadString(id));
}

}  // namespace

void zwutl::ResourceLibraryName(const char* moduleFile, char* out, size_t size) {
  const char* name = moduleFile;
  for (const char* p = moduleFile; *p; ++p)
    if (*p == '\\' || *p == '/' || *p == ':') name = p + 1;
  size_t digit = strcspn(name, "0123456789");
  if (!name[digit]) {
    // No digit: "Res" goes after the name, before its extension.
    const char* dot = strrchr(name, '.');
    digit = dot ? size_t(dot - name) : strlen(name);
  }
  snprintf(out, size, "%.*sRes%s", int(digit), name, name + digit);
}

HINSTANCE zwutl::Instance() {
  return State().instance ? State().instance : reinterpret_cast<HINSTANCE>(&__ImageBase);
}

HINSTANCE zwutl::ResourceModule() { return State().localized ? State().localized : Instance(); }

void SetClientType(int type) { State().clientType = type; }

int GetClientType() { return State().clientType; }

HINSTANCE ZLoadLocalizedResourceDll(HINSTANCE module, DWORD language) {
  LibraryState& st = State();
  if (!module) module = zwutl::Instance();
  char file[MAX_PATH] = "";
  GetModuleFileNameA(module, file, MAX_PATH);
  char name[MAX_PATH];
  zwutl::ResourceLibraryName(file, name, sizeof name);
  if (st.localized) {
    OSDetachLocaleResDLL(OSModule(st.localized));
    st.localized = nullptr;
  }
  CGNString tried;
  st.localized = reinterpret_cast<HINSTANCE>(OSAttachLocaleResDLL(OSModule(module), name, tried, language));
  AfxSetExtensionResourceHandle(zwutl::Instance(), st.localized);
  return st.localized;
}

void UpdateZWUtilHelpLocation(DWORD& language, int useUserDefault) {
  LibraryState& st = State();
  if (st.clientType != 3) return;
  DWORD lang = useUserDefault ? GetUserDefaultLangID() : LANGIDFROMLCID(CLCGlobalLocale::Instance()->GetLocaleId());
  if (lang == language) return;
  CGNString file = LibraryText(IDS_ZWUTL_HELPFILE);
  CGNString path;
  if (OSSetUpHelpPath(OSModule(zwutl::Instance()), file, path, lang == 1024 ? 0 : lang)) {
    st.helpPath = path;
    st.controlHelpPath = path;
    st.controlHelpPath += LibraryText(IDS_ZWUTL_HELPTOPICS);
  }
  CGNString temp, copy;
  OSGetTempDir(temp);
  copy.MakeFilePath(temp, file);
  if (!st.helpPath.IsEmpty() && CopyFileA(st.helpPath, copy, FALSE)) {
    st.helpPath = copy;
    st.controlHelpPath = copy;
    st.controlHelpPath += LibraryText(IDS_ZWUTL_HELPTOPICS);
    language = lang;
  }
}

void CleanUpZWUtilHelpFile() {
  if (State().clientType == 3 && !State().helpPath.IsEmpty()) DeleteFileA(State().helpPath);
}

const char* zwutl::HelpFilePath() {
  LibraryState& st = State();
  if (st.clientType == 3) return st.helpPath;
  CGNString path;
  if (!OSSetUpHelpPath(OSModule(Instance()), LibraryText(IDS_ZWUTL_HELPFILE), path, 0)) return nullptr;
  st.otherHelpPath = path;
  return st.otherHelpPath;
}

const char* zwutl::ControlHelpPath() {
  LibraryState& st = State();
  if (st.clientType == 3) return st.controlHelpPath;
  CGNString path;
  int found = OSSetUpHelpPath(OSModule(Instance()), LibraryText(IDS_ZWUTL_HELPFILE), path, 0);
  st.otherControlHelpPath = path;
  if (found) st.otherControlHelpPath += LibraryText(IDS_ZWUTL_HELPTOPICS);
  return st.otherControlHelpPath;
}

namespace {

// The run-time locale follows the user's, not the classic "C" one.
void UseUserLocale() {
  const char* now = setlocale(LC_ALL, nullptr);
  if (now && strcmp(now, "C") == 0) setlocale(LC_ALL, "");
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE inst, DWORD reason, LPVOID) {
  UseUserLocale();
  LibraryState& st = State();
  if (reason == DLL_PROCESS_ATTACH) {
    st.instance = inst;
    AfxAddExtensionModule(inst);
    ZLoadLocalizedResourceDll(inst, 0);
  } else if (reason == DLL_PROCESS_DETACH) {
    AfxRemoveExtensionModule(inst);
    if (st.localized) OSDetachLocaleResDLL(OSModule(st.localized));
    st.localized = nullptr;
    st.instance = nullptr;
  }
  return TRUE;
}
