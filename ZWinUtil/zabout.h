// CAboutDlg: the about box of every windowed client. With the host's
// picture it shows only that picture in a captioned window whose Help >
// More opens the information face; without one it shows the information
// face: name, version, the host's build line and a text of system
// information. Any key, a click or closing ends it (fading out where the
// system is one that fades windows).
//
// The information text is built from plain functions (the operating
// system's text from a version record, the memory lines, the Winsock
// status word, the resource library's line) that tests call directly.
#pragma once

#include <windows.h>

#include "afxgdi.h"
#include "cwdialog.h"
#include "genstr.h"
#include "zwutlapi.h"

// What the system answers about its version.
struct ZOSVersionRecord {
  int extended = 1;  // 1 the extended answer, 0 only the basic one
  DWORD platform = VER_PLATFORM_WIN32_NT;
  DWORD major = 0;
  DWORD minor = 0;
  DWORD build = 0;
  CString servicePack;
  WORD suiteMask = 0;
  BYTE productType = 0;
};

// The operating-system text of a version record. `productType` is the
// registry's "ProductType" (null when unreadable; used with the basic
// answer only); `hotfix6a` whether the Service Pack 6a hot-fix key exists.
ZWUTL_API CString ZOSVersionText(const ZOSVersionRecord& v, const char* productType, bool hotfix6a);
// The three memory lines (free physical, page file, free virtual), each
// unsigned in 64 bits.
ZWUTL_API CString ZAboutMemoryLines(unsigned long long physical, unsigned long long pageFile,
                                    unsigned long long virtualFree);
// "Running" or "Other" for a Winsock status text (cut before "(").
ZWUTL_API CString ZWinsockStatusWord(const char* status);
// "<language>, <major>.<minor, 2 digits>"; a language answered as "??..."
// is "English (United States)".
ZWUTL_API CString ZResourceVersionText(const char* language, unsigned major, unsigned minor);

class ZWUTL_API CAboutDlg : public CWDialog {
 public:
  CAboutDlg(CGNString appName, unsigned short& resMajor, unsigned short& resMinor, unsigned long& resLanguage,
            HBITMAP bitmap, HICON icon, CGNString extraText);
  ~CAboutDlg() override;

  BOOL PreTranslateMessage(MSG* msg) override;
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  // The operating-system text of the running system.
  static CString GetOSVersionText();
  const CString& InformationText() const { return informationText; }

  CString buildLine;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind);
  LRESULT OnLButtonUp(WPARAM wp, LPARAM lp);
  void OnClose() override;
  void OnHelpMoreMenu();
  void BuildInformationText();
  void CloseBox();

 private:
  int SetTransparent(HWND wnd, unsigned long key, unsigned char alpha, unsigned long flags);

  CString informationText;
  CFont font;
  HICON icon;
  CGNString appName;
  CGNString extraText;
  unsigned short resMajor;
  unsigned short resMinor;
  unsigned long resLanguage;
  HINSTANCE savedResource = nullptr;
  CBrush background;
  HBITMAP bitmap;
  HMODULE windowLibrary = nullptr;
  DECLARE_MESSAGE_MAP()
};
