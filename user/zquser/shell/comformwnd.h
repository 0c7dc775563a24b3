// CCOMFormWnd: a form window for automation clients, by dispatch id:
//   1 Show ()                    a window opened unseen is shown to the user
//   2 Close ()                   the window closes (as its close box does)
//   3 Submit ()                  saves the new request of a submit window
//   4 Modify ()                  saves the request of a modify window
//   5 Search ()                  runs the search of a search window
//   6 GetField (name)            -> CCOMField, the field of that name
//   7 GetFieldById (field id)    -> CCOMField, the field of that id
// The object names its window by session and window number, so a window
// closed meanwhile answers "The form window is no longer open." rather
// than reaching a window that is gone. A save in the wrong mode fails with
// 1893's text, a failed save with the server's messages.
#pragma once

#include <cstdint>

#include "afxdispimpl.h"

class CQDKSchemaAdapter;
class CQDKSession;

class CCOMFormWnd : public CAfxDispatch {
public:
  enum { kShow = 1, kClose, kSubmit, kModify, kSearch, kGetField, kGetFieldById };
  CCOMFormWnd(long sessionId, uint32_t windowNumber);

protected:
  void InvokeMember(DISPID id, CAfxDispArgs& args, VARIANT& result) override;
  const wchar_t* GetSourceName() const override { return L"zquser"; }

private:
  long m_sessionId;
  uint32_t m_windowNumber;
};

// The window of the session and number, still open; throws otherwise.
CQDKSchemaAdapter& FindComWindow(long sessionId, uint32_t windowNumber, CQDKSession*& pSession);
