// CPromptBar: the dialog bar at the bottom of a form window that shows one
// text (field help or a workflow message, with the icon of the message's
// kind) in a read-only text box, and a row or column of push buttons that
// the workflow adds and removes by label.
//
// Button changes are queued and applied at once, or at EndUpdate while a
// batch is open. Buttons take the lowest free id in 9001 to 9010, so ids
// stay unique and a click finds its button; an eleventh is refused.
//
// The field help of the focused field is composed here from its help text
// and identity (ShowFieldHelpText); reaching it from the form view's
// update notifications waits for the form window's classes.
#pragma once

#include <memory>
#include <vector>

#include "afxbars.h"
#include "afxctrl.h"
#include "afxgdi.h"
#include "zqstatic.h"

class CPromptBar;

// What a button does when it is clicked.
using PromptAction = void (*)(CPromptBar* bar);

class CPromptBar : public CDialogBar {
 public:
  CPromptBar();
  ~CPromptBar() override;

  // The template 5047 along the parent's edge that `style` names.
  BOOL Create(CWnd* parent, UINT style);
  void InitialUpdate();

  // Kinds: -1 none, 0 and 5 information, 1 exclamation, 2 error, others
  // keep the icon.
  void SetMessage(const char* text, int iconKind);
  void SetMessageFromResource(UINT id);
  void ClearMessage();
  // `help` with line feeds and character 1 made CR LF, prefixed in
  // development mode with the field's identity, shown with the
  // information icon; nothing while the workflow owns the bar.
  void ShowFieldHelpText(const char* help, BOOL developmentMode, const char* label, const char* name, long fieldId);
  // "Field name: <label>   Field Id: <id>   ", where an empty label gives
  // the name and a name "BLANK_LABEL" with digits only after it "id=<id>".
  static CString FieldIdentity(const char* label, const char* name, long fieldId);

  bool AddButton(const char* label, PromptAction action);
  bool RemoveButton(const char* label);
  void RemoveAllButtons();
  void BeginUpdate() { m_bBatch = 1; }
  void EndUpdate();
  int GetLayout() const { return m_nLayout; }
  void SetLayout(int layout);
  void OnButton(UINT id);

  void SetWorkflowFlag(BOOL on) { m_bWorkflow = on ? 1 : 0; }
  void SetLockedFlag(BOOL on) { m_bLocked = on ? 1 : 0; }
  // A held bar keeps its state: the frame's Visible command leaves it.
  bool IsLocked() const { return m_bLocked != 0; }
  int GetIconKind() const { return m_nIconKind; }
  ZQStaticControl& GetTextBox() { return m_text; }
  int GetButtonCount() const { return int(m_buttons.size()); }
  CButton* GetButton(int i) const { return m_buttons[size_t(i)].get(); }
  int GetMargin() const { return m_nMargin; }

  BOOL PreTranslateMessage(MSG* msg) override;

  static constexpr int kMaxButtons = 10;

 protected:
  struct ButtonEntry {
    PromptAction action;
    CPromptBar* owner;
    CString label;
  };
  using EntryList = std::vector<std::unique_ptr<ButtonEntry>>;

  void DoDataExchange(CDataExchange* dx) override;
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnSize(UINT type, int cx, int cy) override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind);
  LRESULT OnSysColorChange(WPARAM, LPARAM);
  LRESULT OnSettingChange(WPARAM action, LPARAM);
  void OnRButtonDown(UINT flags, CPoint pt);
  void OnHidePrompt();

  void SetColours();
  void SetTextFont();
  void Apply();
  void LayoutBar();
  CButton* FindButton(const CString& label) const;
  static bool Holds(const EntryList& list, const CString& label);
  UINT FreeButtonId() const;

  CStatic m_icon;
  ZQStaticControl m_text;
  HBRUSH m_hBrush;
  int m_nMargin = 0;
  std::vector<std::unique_ptr<CButton>> m_buttons;
  int m_bBatch = 0;
  int m_nLayout = 0;
  EntryList m_adds, m_removes, m_applied;
  CToolTipCtrl m_tooltip;
  BYTE m_bWorkflow = 0;
  BYTE m_bLocked = 0;
  int m_nIconKind = -1;
  CString m_strTip;
  DECLARE_MESSAGE_MAP()
};
