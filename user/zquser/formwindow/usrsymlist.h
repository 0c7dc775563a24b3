// CUsrSymbolList: the root symbol list of every form view. It is where the
// symbols meet the form's workflow: the form's background colour, the
// "On Lose Focus" and "On Gain Focus" active links when the focus moves
// between fields, Tab while a guide waits for the user, the focused field
// scrolled into view, and the print key of table fields.
//
// A field symbol's field instance is its user data (the symbol factory sets
// it with the field's window link).
#pragma once

#include "symmain.h"

class CCSFieldInstance;
class CMDISchemaView;

class CUsrSymbolList : public SymbolMainList {
 public:
  // The first colour of every form: red, green and blue 192.
  static constexpr COLORREF kDefaultBackground = RGB(192, 192, 192);
  // The rich-edit message that sets an editor's background colour.
  static constexpr UINT kSetEditorBackground = WM_USER + 67;

  CUsrSymbolList(CMDISchemaView* view, SymbolSession* session, int windowKind, const char* formName, HWND window,
                 int mode);
  ~CUsrSymbolList() override;

  static CCSFieldInstance* FieldOf(SymbolBase* symbol);

  // In accessible mode the base's system colours; otherwise the form's.
  COLORREF GetBackgroundColor() override;
  HBRUSH GetBackgroundBrush() override;
  // Tab while the form's guide waits continues the guide instead.
  void FocusNextSymbol(SymbolBase* from, HWND window, BOOL backward) override;
  // Runs the leaving field's "On Lose Focus" links; false keeps the focus.
  BOOL CanFocusLeave(SymbolBase* leaving, SymbolBase* entering) override;
  // Runs the entering field's "On Gain Focus" links; false refuses it.
  BOOL OnSymbolFocused(SymbolBase* entering) override;
  // Whether a page tab may change now. A click on a tab runs the holder's
  // focus step before the tab control selects, so the change is allowed
  // only when that step left the focus in a page holder: links that kept
  // it in the field (or sent it elsewhere) keep the tab too.
  bool CanChangePage();
  // A table's print key: print preview or print, posted to the form window.
  void Print(BOOL preview) override;

  // The form view's mode colour; a change repaints the form and the editor.
  void SetBackgroundColor(COLORREF colour) override;
  // The live editor of the active field takes the form's colour when the
  // field is read-only, else the window colour.
  void UpdateEditorBackground();

  SymbolBase* GetFocusLeaveGuard() const { return m_pLeaveGuard; }
  void SetFocusLeaveGuard(SymbolBase* symbol) { m_pLeaveGuard = symbol; }
  SymbolBase* GetGuideReturnSymbol() const { return m_pGuideReturn; }
  void SetGuideReturnSymbol(SymbolBase* symbol) { m_pGuideReturn = symbol; }
  SymbolBase* GetLastLeftSymbol() const { return m_pLastLeft; }
  void SetLastLeftSymbol(SymbolBase* symbol) { m_pLastLeft = symbol; }

 private:
  // The symbols that left the focus take it back after a refusal.
  void RestoreLastLeft(HWND window, SymbolBase* entering);

  CMDISchemaView* m_pView;
  HBRUSH m_brush = nullptr;
  COLORREF m_colour = kDefaultBackground;
  SymbolBase* m_pLeaveGuard = nullptr;
  SymbolBase* m_pGuideReturn = nullptr;
  SymbolBase* m_pLastLeft = nullptr;
  bool m_bTabbing = false;  // a Tab move is under way
};
