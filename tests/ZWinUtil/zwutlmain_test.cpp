// Library start and identity: the language resource library found under
// ResDLLs, the user's identifier as text, posting form data to a browser
// object, and "What's This?" help of a dialog through HTML Help.
#include <gtest/gtest.h>

#include <windows.h>
#include <sddl.h>

#include <string>
#include <vector>

#include "cwdialog.h"
#include "zidentity.h"
#include "zresource.h"
#include "zwebpost.h"
#include "zwutlmain.h"
#include "zwutlres.h"
#include "zwutltest.h"

namespace zwutlmaintest {

std::string ModulePath(HMODULE m) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(m, path, MAX_PATH);
  return path;
}

TEST(ZWinUtilStart, TheLanguageResourceLibraryServesTheTexts) {
  HMODULE res = GetModuleHandleA("zwutlRes63.dll");
  ASSERT_NE(nullptr, res);
  std::string path = ModulePath(res);
  std::string dir = ModulePath(GetModuleHandleA("zwutl63.dll"));
  dir = dir.substr(0, dir.rfind('\\'));
  EXPECT_EQ(dir + "\\ResDLLs\\0009\\zwutlRes63.dll", path);
  EXPECT_EQ(res, ZLoadLocalizedResourceDll(nullptr, 0));
  // Texts come from it by handle; the process's resource handle is not touched.
  HINSTANCE before = AfxGetResourceHandle();
  ZResource r(nullptr, FALSE);
  EXPECT_STREQ("Please Choose a Folder", r.LoadString(IDS_ZWUTL_CHOOSEFOLDER));
  EXPECT_STREQ("Path 'x' is invalid.  Please enter a valid path.", ZFormatString1(IDS_ZWUTL_INVALIDPATH, "x"));
  EXPECT_EQ(before, AfxGetResourceHandle());
  // The class layer finds the template through the library's chain entry.
  EXPECT_EQ(res, AfxFindResourceHandle(MAKEINTRESOURCEA(IDD_ZWUTL_CHOOSEFOLDER), RT_DIALOG));
  SetClientType(3);
  EXPECT_EQ(3, GetClientType());
  SetClientType(0);
}

TEST(ZWinUtilIdentity, TextSidAsTheSystemWritesIt) {
  void* sid = nullptr;
  ASSERT_EQ(1, ClientGetBinarySid(&sid));
  char* system = nullptr;
  ASSERT_TRUE(ConvertSidToStringSidA(sid, &system));
  char buf[256];
  memset(buf, 'x', sizeof buf);
  DWORD length = sizeof buf;
  EXPECT_EQ(1, ClientGetTextSid(buf, &length));
  EXPECT_STREQ(system, buf);
  EXPECT_EQ(strlen(system), length);
  LocalFree(system);
  DWORD needed = length;
  length = 10;
  SetLastError(0);
  EXPECT_EQ(0, ClientGetTextSid(buf, &length));
  EXPECT_EQ(DWORD(ERROR_INSUFFICIENT_BUFFER), GetLastError());
  EXPECT_GT(length, needed);
  EXPECT_EQ(0, ClientGetTextSid(nullptr, &length));
  EXPECT_FALSE(ClientGetOSUserName().IsEmpty());
}

TEST(ZWinUtilStart, TheUserClientCopiesItsHelpFileOncePerLanguage) {
  std::string lib = ModulePath(GetModuleHandleA("zwutl63.dll"));
  std::string chm = lib.substr(0, lib.rfind('\\')) + "\\zwutil.chm";
  CloseHandle(CreateFileA(chm.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string copy = std::string(temp) + "zwutil.chm";
  DeleteFileA(copy.c_str());
  DWORD language = 0;
  UpdateZWUtilHelpLocation(language, 1);  // not the user client: nothing happens
  EXPECT_EQ(0u, language);
  SetClientType(3);
  UpdateZWUtilHelpLocation(language, 1);
  EXPECT_EQ(DWORD(GetUserDefaultLangID()), language);
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(copy.c_str()));
  DeleteFileA(copy.c_str());
  UpdateZWUtilHelpLocation(language, 1);  // the same language: no second copy
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(copy.c_str()));
  UpdateZWUtilHelpLocation(language = 0, 1);
  CleanUpZWUtilHelpFile();
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(copy.c_str()));
  SetClientType(0);
  DeleteFileA(chm.c_str());
}

// A browser object that records what it is asked to navigate to. Only
// reference counting, Navigate and put_Visible are served; every other slot
// of its table answers E_NOTIMPL.
struct FakeBrowser {
  void** vtbl;
  LONG refs = 1;
  std::string url, post, headers;
  bool visible = false;

  static HRESULT STDMETHODCALLTYPE NotImpl(FakeBrowser*) { return E_NOTIMPL; }
  static ULONG STDMETHODCALLTYPE AddRef(FakeBrowser* self) { return ULONG(++self->refs); }
  static ULONG STDMETHODCALLTYPE Release(FakeBrowser* self) { return ULONG(--self->refs); }
  static HRESULT STDMETHODCALLTYPE Navigate(FakeBrowser* self, BSTR url, VARIANT*, VARIANT*, VARIANT* post,
                                            VARIANT* headers) {
    char buf[1024];
    WideCharToMultiByte(CP_UTF8, 0, url, -1, buf, sizeof buf, nullptr, nullptr);
    self->url = buf;
    if (post && post->vt == (VT_ARRAY | VT_UI1)) {
      void* data = nullptr;
      SafeArrayAccessData(post->parray, &data);
      self->post.assign(static_cast<char*>(data), post->parray->rgsabound[0].cElements);
      SafeArrayUnaccessData(post->parray);
    }
    if (headers && headers->vt == VT_BSTR) {
      WideCharToMultiByte(CP_UTF8, 0, headers->bstrVal, -1, buf, sizeof buf, nullptr, nullptr);
      self->headers = buf;
    }
    return S_OK;
  }
  static HRESULT STDMETHODCALLTYPE PutVisible(FakeBrowser* self, VARIANT_BOOL v) {
    self->visible = v != VARIANT_FALSE;
    return S_OK;
  }

  // IUnknown 3, IDispatch 4, IWebBrowser 25 (Navigate is its fifth), then
  // IWebBrowserApp 20 (put_Visible is its tenth).
  static void** Table() {
    static void* table[52];
    for (void*& slot : table) slot = reinterpret_cast<void*>(&NotImpl);
    table[1] = reinterpret_cast<void*>(&AddRef);
    table[2] = reinterpret_cast<void*>(&Release);
    table[7 + 4] = reinterpret_cast<void*>(&Navigate);
    table[7 + 25 + 9] = reinterpret_cast<void*>(&PutVisible);
    return table;
  }
  FakeBrowser() : vtbl(Table()) {}
  IWebBrowserApp* app() { return reinterpret_cast<IWebBrowserApp*>(this); }
};

TEST(URLNavigateByPOST, ExactPostBytesAndHeaders) {
  FakeBrowser browser;
  CGNStringList params;
  params.AddItem("a=\"b c\"");
  params.AddItem("eq=1%3D2");
  params.AddItem("noequals");
  params.AddItem("name=\xe9");
  EXPECT_EQ(S_OK, URLNavigateByPOST("http://127.0.0.1/post", params, browser.app(), 7));
  EXPECT_EQ("http://127.0.0.1/post", browser.url);
  EXPECT_EQ("a=b%20c&eq=1%3D2&name=%C3%A9&CH=7&enc=UTF-8", browser.post);
  EXPECT_EQ("Content-Type: application/x-www-form-urlencoded; charset=UTF-8\r\npragma: no-cache\r\n", browser.headers);
  EXPECT_TRUE(browser.visible);
  EXPECT_EQ(1, browser.refs);  // the reference it took is given back

  CGNStringList last;
  last.AddItem("x=1");
  last.AddItem("tail");
  EXPECT_EQ(S_OK, URLNavigateByPOST("u", last, browser.app(), 0));
  EXPECT_EQ("x=1&&enc=UTF-8", browser.post);
}

// A dialog of the library's base class on the folder chooser's template.
class HelpDialog : public CWDialog {
 public:
  HelpDialog() : CWDialog(IDD_ZWUTL_CHOOSEFOLDER, nullptr) {}
};

TEST(CWDialog, ControlHelpGoesToHtmlHelp) {
  zwutltest::TestApp app;
  std::string stub = ModulePath(nullptr);
  stub = stub.substr(0, stub.rfind('\\')) + "\\hhstub";
  SetDllDirectoryA(stub.c_str());
  // A help file beside the library, found in the library's own folder.
  std::string lib = ModulePath(GetModuleHandleA("zwutl63.dll"));
  std::string chm = lib.substr(0, lib.rfind('\\')) + "\\zwutil.chm";
  CloseHandle(CreateFileA(chm.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  HelpDialog dlg;
  ASSERT_TRUE(dlg.Create(IDD_ZWUTL_CHOOSEFOLDER));
  EXPECT_TRUE(GetWindowLongPtrA(dlg.m_hWnd, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
  HWND edit = dlg.GetDlgItem(IDC_ZWUTL_FOLDEREDIT);
  HELPINFO info{sizeof info, HELPINFO_WINDOW, IDC_ZWUTL_FOLDEREDIT, edit, 0, {0, 0}};
  EXPECT_EQ(TRUE, dlg.SendMessage(WM_HELP, 0, LPARAM(&info)));
  HMODULE hh = GetModuleHandleA("hhctrl.ocx");
  ASSERT_NE(nullptr, hh);
  EXPECT_EQ(stub + "\\hhctrl.ocx", ModulePath(hh));
  using LastCall = UINT(*)(char*, int, DWORD*, int*);
  auto last = reinterpret_cast<LastCall>(GetProcAddress(hh, "StubLastCall"));
  ASSERT_NE(nullptr, last);
  char file[MAX_PATH] = "";
  DWORD pairs[100];
  int count = 100;
  EXPECT_EQ(17u, last(file, sizeof file, pairs, &count));
  std::string f = file;
  EXPECT_EQ(chm + "::/whatsthis_zwutil.txt", f);
  ASSERT_EQ(78, count);  // 39 pairs
  EXPECT_EQ(3400u, pairs[0]);
  EXPECT_EQ(65640u, pairs[1]);
  EXPECT_EQ(3106u, pairs[76]);
  EXPECT_EQ(68742u, pairs[77]);
  // Right-clicking a control asks for the "What's This?" menu.
  RECT rc;
  GetWindowRect(edit, &rc);
  dlg.SendMessage(WM_CONTEXTMENU, WPARAM(dlg.m_hWnd), MAKELPARAM(rc.left + 2, rc.top + 2));
  count = 100;
  EXPECT_EQ(16u, last(file, sizeof file, pairs, &count));
  EXPECT_EQ(chm + "::/whatsthis_zwutil.txt", std::string(file));
  EXPECT_EQ(78, count);
  EXPECT_EQ(1, dlg.SendMessage(WM_COMMANDHELP));
  dlg.DestroyWindow();
  SetDllDirectoryA(nullptr);
  DeleteFileA(chm.c_str());
}

}  // namespace zwutlmaintest
