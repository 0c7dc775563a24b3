// The splash screen: the product picture for three seconds, or until a
// key or mouse button is pressed, on a user-interface thread of its own so
// that it paints while the main thread logs in. It never outlives the
// start-up: the start-up ends it before any box and at its own end. It draws with the
// program's palette, which the application made from the picture.
#pragma once

#include "afxapp.h"
#include "afxdlg.h"
#include "afxgdi.h"

class CSplashDlg : public CDialog {
public:
  // The palette stays the application's; the dialog only selects it.
  CSplashDlg(CPalette* pPalette, CWnd* pOwner);

  BOOL OnInitDialog() override;

protected:
  // A key or mouse button press on the splash ends it.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnPaint() override;
  DECLARE_MESSAGE_MAP()

private:
  CPalette* m_pPalette;
};

class CSplashThread : public CWinThread {
public:
  // A new splash opens the next start-up: what closed the last one is over.
  explicit CSplashThread(CPalette* pPalette);

  // Shows the splash modally at the highest priority; the thread's loop
  // then ends at once.
  BOOL InitInstance() override;
  // A key or mouse button press ends the splash.
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Ends the dialog and the thread's loop.
  void Dismiss();

  // Whether the message ends the splash: a key or mouse button press.
  static bool IsDismissal(UINT msg);

  // Ends a splash still showing, or not yet shown, from any other thread:
  // a box the start-up shows must not lie under it, and nothing of the
  // start-up stays over the windows that follow it.
  static void Close();

private:
  // A hidden window of this thread owns the splash: owned by the main
  // window (another thread's) the modal splash would disable it.
  CWnd m_owner;
  CSplashDlg m_dialog;
};
