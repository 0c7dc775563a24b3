// EditField: the character field symbol, a windowless symbol that draws a
// field's label, its value box and up to two buttons beside the box (the
// menu button offering the field's character menu, and the expand button
// opening a larger editor). Typing happens in one live editor window for
// the whole process (CRichEditEx, or CEditEx for passwords), created over
// the box of the field that has the focus and destroyed when it loses it;
// every change of the editor's text is copied into the field at once.
//
// Character menus are opaque item handles that only the subclass's own
// operations interpret (GetMenuRoot and the four walkers below).
#pragma once

#include "genstr.h"
#include "symbase.h"

class CWnd;
class CEditEx;
class CRichEditEx;
class CEditor;
class CDiary;
class TimeDlg;

// Messages to the field's notify window (the form window): wParam 0,
// lParam the field unless said otherwise.
enum : UINT {
  WM_FIELD_TEXT_CHANGED = WM_USER + 1004,
  WM_FIELD_RETURN = WM_USER + 1009,
  WM_FIELD_MENU_VALUE = WM_USER + 1013,
  WM_FIELD_TAB = WM_USER + 1019,           // an answer of 0: the window took the key
  WM_FIELD_NO_MENU = WM_USER + 1025,       // lParam 1
  WM_FIELD_WINDOW_TITLE = WM_USER + 1076,  // lParam a CGNString to fill
};

// The control id of the live editor.
enum : UINT { kFieldEditorId = 0x8000 };

// The menu commands of one popup menu: each leaf gets the next id.
class MenuCommandMap {
 public:
  MenuCommandMap(int firstId, int capacity) : m_nextId(firstId), m_capacity(capacity) {}
  ~MenuCommandMap() { delete[] m_entries; }
  MenuCommandMap(const MenuCommandMap&) = delete;
  MenuCommandMap& operator=(const MenuCommandMap&) = delete;

  // The new entry's id; 0 when the table is full.
  int AddEntry(void* item, int userValue);
  // The item of the entry with that id (and its user value), or null.
  void* FindItem(int id, int* userValue) const;
  int GetCount() const { return m_count; }

 private:
  struct Entry {
    void* item;
    int id;
    int userValue;
  };
  int m_nextId;
  Entry* m_entries = nullptr;
  int m_count = 0;
  int m_capacity;
};

class EditField : public SymbolBase {
 public:
  enum { kExpandText = 0, kExpandDiary = 1 };
  enum { kDefaultVisibleChars = 20, kDefaultMaxLength = 1024 };

  EditField(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect, const RECT& dataRect,
            const RECT& thirdRect, const RECT& fourthRect, int justify, BOOL dropDown);
  ~EditField() override;

  // Properties the symbol factory sets.
  void SetVisibleChars(int n) { m_visibleChars = n; }
  void SetRows(int n) { m_rows = n; }
  void SetMaxLength(int n);
  void SetPassword(BOOL on) { m_password = on; }
  void SetReplaceMode(BOOL on) { m_replaceMode = on; }
  void SetMenuName(const char* name);
  const char* GetMenuName() const { return m_menuName; }
  void SetMenuButton(BOOL show, BOOL resize);
  void SetExpandButton(BOOL show, BOOL resize);
  void SetDiaryButton(BOOL show, BOOL resize);
  void SetPickerButton(int kind, BOOL show, int value);
  void SetAccessibleLabel(BOOL on) { m_accessibleLabel = on; }
  // Text-only style: the value is drawn without its box and cannot be typed.
  void SetTextOnly(BOOL on) { m_textOnly = on; }
  int GetVisibleChars() const { return m_visibleChars; }
  int GetRows() const { return m_rows; }
  int GetMaxLength() const { return m_maxLength; }
  BOOL IsPassword() const { return m_password; }
  BOOL HasEditorButton() const { return m_expandShown && m_expandKind == kExpandText; }
  BOOL HasDiaryButton() const { return m_expandShown && m_expandKind == kExpandDiary; }
  BOOL IsPickerKind(int kind) const { return m_picker && m_pickerKind == kind; }
  int GetPickerValue() const { return m_pickerValue; }
  BOOL GetReplaceMode() const { return m_replaceMode; }
  BOOL HasMenuButton() const { return m_menuShown; }
  BOOL IsDropDown() const { return m_dropDown; }
  int GetJustify() const { return m_justify; }
  MenuCommandMap* GetMenuCommandMap() const { return m_pCommandMap; }

  // The value text.
  virtual int SetText(const char* text);
  // Copies at most size - 1 bytes, never half a character, and terminates;
  // answers the text's full length.
  int GetText(char* buffer, int size);
  int GetTextLength();
  const char* GetValueBuffer() const { return m_value; }
  void ClearValue();
  void SetTextAndNotify(const char* text, BOOL update);

  // Editing commands on the live editor.
  BOOL HasEditorSelection();
  static BOOL CanPaste();
  void Cut() { SendToEditor(WM_CUT); }
  void Copy() { SendToEditor(WM_COPY); }
  void Paste() { SendToEditor(WM_PASTE); }
  void ClearSelection() { SendToEditor(WM_CLEAR); }
  void Undo() { SendToEditor(EM_UNDO); }

  // The live editor.
  void CreateFieldEditor();
  static CWnd* GetLiveEditor() { return s_pEditor; }
  static EditField* GetEditorOwner() { return s_pOwner; }
  HWND GetEditorHandle();
  HWND GetFocusWindow();
  HWND GetNotifyWindow() { return GetFormWindow(); }
  int CharsForWidth(int pixels);
  // How far the live editor lies inside the value box on each side, by the
  // primary language of the user: Korean and Japanese input windows need
  // their own room.
  static SIZE EditorInset(LANGID primaryLanguage);

  // Geometry: areas relative to the parent list (the host's logical
  // coordinates), stored relative to the symbol.
  RECT GetDataArea();
  RECT GetThirdArea();
  RECT GetFourthArea();
  RECT AutoSize(BOOL keepDataWidth);
  void LayOutPartAreas() override { GetFourthArea(); }
  int GetMatchedWidth(const RECT& label, const RECT& data, int shift) override;
  void OnSizeMatched(int shift) override;
  BOOL HitTestButtons(int x, int y);

  // The character menu.
  void OnMenuButton(HWND window, int x, int y);
  void OpenMenuFromKeyboard(HWND window);
  void OnMenuPick(void* item);
  // Before a menu value is added at the caret (not in replace mode, no
  // selection): a blank after a non-empty text, or in several rows after a
  // non-empty caret line.
  virtual void InsertPickBlank(HWND editor);
  void CloseMenus();
  static BOOL IsMenuPushed() { return s_menuPushed; }
  static HMENU GetOpenMenu() { return s_openMenu; }
  static int GetItemsPerColumn() { return s_itemsPerColumn; }
  static void SetItemsPerColumn(int n) { s_itemsPerColumn = n; }
  // Leaves below the item's level (submenus counted by their leaves) and
  // levels (1 for a flat menu).
  int CountLeaves(void* first);
  int CountLevels(void* first);
  // Placement of a popup menu at a screen point: TPM_* flags and the rows
  // per column, -1 (and rows -1) when it would not fit.
  int PlacePopupMenu(HWND window, void* first, int x, int y, int& rows);
  int EstimateMenuWidth(HWND window, void* first, int rows);
  static BOOL GetMenuExcludeRect(int flags, POINT point, RECT& rect);
  // The work area the menus are placed in.
  static RECT GetWorkArea();
  BOOL BuildPopupMenu(HMENU menu, void* first);

  // The popup editors behind the expand button; each opens its own dialog.
  virtual void OpenTextEditor(HWND window);
  virtual void OpenDiaryDialog(HWND window);
  virtual void OpenDateTimePicker(HWND window, BOOL dateOnly);
  virtual void OpenTimePicker(HWND window);
  virtual void OpenDatePicker(HWND window);
  // The text of the open popup text editor, else of the open diary's new
  // entry; its length (0 and an empty text when neither window exists).
  int GetPopupEditorText(CGNString& text);
  BOOL IsPopupEditorModified();
  CEditor* GetTextEditor() const { return m_pTextEditor; }
  CDiary* GetDiaryEditor() const { return m_pDiary; }
  TimeDlg* GetTimePicker() const { return m_pTimePicker; }
  // The time popup went: the field forgets it (it frees itself).
  void ForgetTimePicker() { m_pTimePicker = nullptr; }
  BOOL IsTextEditorOpen() const { return m_textEditorOpen; }
  BOOL IsDiaryEditorOpen() const { return m_diaryOpen; }
  void SetTextEditorOpen(BOOL on) { m_textEditorOpen = on; }
  void SetDiaryEditorOpen(BOOL on) { m_diaryOpen = on; }

  // The field's own operations, answered by the field of an open form.
  virtual void SaveEditorSize(int, int, int) {}
  virtual void LoadEditorSize(int, int& width, int& height) { width = height = 0; }
  virtual void* GetMenuRoot() { return nullptr; }
  virtual BOOL GetMenuItemLabel(void*, CGNString&) { return FALSE; }
  virtual void* GetMenuItemChild(void*) { return nullptr; }
  virtual void* GetMenuItemNext(void*) { return nullptr; }
  virtual BOOL GetMenuItemValue(void*, CGNString&) { return FALSE; }
  virtual int GetValueLength() { return 0; }
  virtual BOOL FormatDiaryHistory(CGNString&, int, int) { return FALSE; }
  virtual BOOL FormatValueText(CGNString&, int, int) { return FALSE; }
  virtual BOOL IsDiaryEmpty() { return TRUE; }
  virtual int RefreshDiaryHistory() { return 0; }

  // SymbolBase.
  int GetKind() override { return 12; }
  // Label left of the box: the label is centred on the first row.
  int GetLabelTopOffset() override;
  void Draw(CDC* dc) override;
  void DrawFrame(CDC* dc, BOOL output) override;
  int GetMinDataWidth() override;
  int GetMinDataHeight() override;
  int GetMinWidth() override;
  int GetDataLeft() override { return GetDataArea().left - m_bounds.left; }
  int GetDataRight() override { return GetDataArea().right - m_bounds.left; }
  void Scale(double factor) override;
  BOOL SetFocus(HWND window) override;
  void KillFocus(HWND window) override;
  void SetReadOnly(BOOL readOnly) override;
  BOOL OnShowChanged(BOOL shown) override;
  void SetLabelTextStr(const char* text) override;
  BOOL HitTestLabel(int x, int y) override;
  BOOL HitTestData(int x, int y) override;
  BOOL HitTestValue(int x, int y) override;
  BOOL HitTestEditText(int x, int y) override { return HitTestValue(x, y); }
  const char* GetTextAt(int x, int y) override;
  BOOL OnLButtonDown(HWND window, UINT flags, int x, int y) override;
  BOOL OnLButtonUp(HWND window, UINT flags, int x, int y) override;
  void OnMouseMove(HWND window, UINT flags, int x, int y) override;
  BOOL SetValueText(const char* text) override { return SetText(text); }
  int GetValueText(CGNString& text) override { return WholeFieldText(*this, text); }

 protected:
  // The plain edit control the live editor is (passwords), null for the
  // rich editor.
  virtual CEditEx* NewPlainEditor();
  // Whether the live editor and the drawn value break into lines.
  virtual BOOL IsMultiLine() const { return m_rows > 1 || m_expandShown; }
  // The string resource of the accessible label for the buttons shown.
  virtual UINT AccessibleLabelId(BOOL menu, BOOL expand) const;
  // The text limit message of the present live editor.
  UINT LimitMessage() const;
  // Metrics of the data font: the width of "b" and the row height.
  int CharWidth();
  int TextHeight();
  int RowHeight() { return TextHeight() + 4 * GetSystemMetrics(SM_CYEDGE); }
  HFONT GetDataFont();
  BOOL IsActive();
  static BOOL InArea(const RECT& r, int x, int y) { return !IsRectEmpty(&r) && PtInRect(&r, POINT{x, y}); }
  void RepaintMenuButton(HWND window);
  void RepaintField(HWND window);
  void ShowPopupMenu(HWND window, void* root, int x, int y);
  void OpenListMenu(void* root);
  void DestroyLiveEditor();
  void SendToEditor(UINT message);
  int ButtonSpace();
  void ToggleButton(BOOL& flag, BOOL show, BOOL resize);
  void DeletePopupEditors();

  int m_visibleChars = kDefaultVisibleChars;
  int m_maxLength = kDefaultMaxLength;
  int m_rows = 1;
  char* m_value;
  int m_expandKind = kExpandText;
  BOOL m_password = FALSE;
  BOOL m_menuShown = FALSE;
  char m_menuName[256] = {};
  BOOL m_replaceMode = FALSE;
  BOOL m_expandShown;
  BOOL m_picker = FALSE;
  int m_pickerKind = 0;
  BOOL m_textEditorOpen = FALSE;
  BOOL m_diaryOpen = FALSE;
  int m_justify;
  BOOL m_expandCaptured = FALSE;
  BOOL m_expandUp = TRUE;
  BOOL m_focusByClick = FALSE;
  BOOL m_dropDown;
  BOOL m_accessibleLabel = FALSE;
  MenuCommandMap* m_pCommandMap = nullptr;
  int m_pickerValue = 0;
  BOOL m_textOnly = FALSE;
  CGNString m_tipText;
  CEditor* m_pTextEditor = nullptr;
  CDiary* m_pDiary = nullptr;
  TimeDlg* m_pTimePicker = nullptr;

  static CWnd* s_pEditor;
  static EditField* s_pOwner;
  static int s_instances;
  static HBITMAP s_bitmaps[6];
  static BOOL s_menuPushed;
  static HMENU s_openMenu;
  static EditField* s_pMenuField;
  static int s_itemsPerColumn;
};
