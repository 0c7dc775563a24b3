// The system's modal loops (a dialog box, a modal property sheet) know
// nothing of PreTranslateMessage. While a ModalKeyScope lives, the thread's
// keyboard messages are offered to the windows they are for, from the
// control up to the modal window; a message a window took is dropped. A
// modeless popup the modal window owns (a panel beside it) thus gets its
// own dialog keys, and the owner behind the modal window none. Scopes nest:
// the outer modal window is back when the inner one ends.
#pragma once

#include <windows.h>

class CWnd;

namespace afx_internal {

class ModalKeyScope {
 public:
  // `modal` runs the loop; the walk stops at its window once it has one.
  explicit ModalKeyScope(const CWnd* modal);
  ~ModalKeyScope();
  ModalKeyScope(const ModalKeyScope&) = delete;
  ModalKeyScope& operator=(const ModalKeyScope&) = delete;

 private:
  HHOOK m_outerHook;
  const CWnd* m_outerModal;
};

}  // namespace afx_internal
