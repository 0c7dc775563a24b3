// SelectEditor: a selection field shown as a drop-down list, a windowless
// symbol that draws the label and a box with the chosen value's text and an
// arrow. While one drop-down field has the focus, the one combo box of the
// process (CComboBoxZrvcEx) lies over its box and lets the user choose;
// its entries are the items and then "(clear)", which chooses no value.
// The value is the index of the selected item, -1 for none.
#pragma once

#include <vector>

#include "afxctrl.h"
#include "genstr.h"
#include "symbase.h"

class SelectEditor;

// Messages to the field's notify window, posted, lParam the field.
enum : UINT { WM_FIELD_SELECTION_CHANGED = WM_USER + 1008 };

class CComboBoxZrvcEx : public CComboBox {
 public:
  enum : UINT { kControlId = 1234 };

  ~CComboBoxZrvcEx() override;
  void SetOwner(SelectEditor* owner) { m_pOwner = owner; }
  SelectEditor* GetOwner() const { return m_pOwner; }

 protected:
  void OnSelChange();
  void OnDestroy() override;
  LRESULT OnChar(WPARAM wp, LPARAM lp);
  LRESULT OnKeyDown(WPARAM wp, LPARAM lp);

  SelectEditor* m_pOwner = nullptr;
  DECLARE_MESSAGE_MAP()
};

class SelectEditor : public SymbolBase {
 public:
  enum { kDefaultVisibleChars = 20, kDefaultVisibleRows = 10 };
  // The string resource of the entry that chooses no value.
  enum : UINT { kClearTextId = 40090 };

  SelectEditor(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect, const RECT& dataRect);
  ~SelectEditor() override;

  // Items, in the order of the field's selection values.
  BOOL AddItem(const char* text);
  void RemoveAllItems();
  int GetItemCount() const { return int(m_items.size()); }
  const char* GetItem(int i) const { return m_items[size_t(i)]; }

  void SetVisibleChars(int n) { m_visibleChars = n; }
  void SetVisibleRows(int n) { m_visibleRows = n; }
  void SetSizedToItems(BOOL on) { m_sizedToItems = on; }
  void SetShowsClear(BOOL on) { m_showsClear = on; }
  BOOL ShowsClear() const { return m_showsClear; }
  static const char* GetClearText() { return s_clearText; }

  // The value. GetText copies at most size - 1 bytes, never half a
  // character, terminates (nothing for size 0) and answers the item text's
  // full length; 0 and an empty text with no selection.
  int SetSelection(int index);
  int SetText(const char* text);
  int GetSelection(int& index);
  int GetText(char* buffer, int size);
  int GetTextLength();
  void ClearValue();

  // The combo box.
  BOOL CreateComboBox();
  static CComboBoxZrvcEx* GetComboBox() { return s_pCombo; }
  static SelectEditor* GetComboOwner() { return s_pActive; }
  HWND GetFocusWindow();
  HWND GetNotifyWindow() { return GetFormWindow(); }
  // The combo box chose entry `index` (the "(clear)" entry or -1: none).
  void OnComboSelChange(int index);

  // Geometry, relative to the parent list.
  RECT GetDataArea();
  RECT AutoSize(BOOL keepDataWidth);
  void LayOutPartAreas() override { GetDataArea(); }
  BOOL HitTestButtons(int x, int y);

  // SymbolBase.
  int GetKind() override { return 8; }
  int GetLabelTopOffset() override;
  void Draw(CDC* dc) override;
  void DrawFrame(CDC* dc, BOOL output) override;
  int GetMinDataWidth() override;
  int GetDataLeft() override { return GetDataArea().left - m_bounds.left; }
  int GetDataRight() override { return GetDataArea().right - m_bounds.left; }
  BOOL SetFocus(HWND window) override;
  void KillFocus(HWND window) override;
  void SetReadOnly(BOOL readOnly) override;
  BOOL HitTestLabel(int x, int y) override;
  BOOL HitTestData(int x, int y) override;
  BOOL OnLButtonDown(HWND window, UINT flags, int x, int y) override;
  BOOL OnLButtonUp(HWND, UINT, int, int) override { return TRUE; }
  void OnKeyDown(HWND window, UINT key, UINT repeat, UINT flags) override;
  BOOL SetValueText(const char* text) override { return SetText(text); }
  int GetValueText(CGNString& text) override { return WholeFieldText(*this, text); }
  BOOL SetValueInt(int index) override { return SetSelection(index); }

 private:
  HFONT GetDataFont();
  TEXTMETRICA DataMetrics();
  int RowHeight();
  int BoxWidth();
  BOOL IsActive() { return m_accessMode != 0 && !m_hidden && IsVisible(FALSE); }
  // The combo box shows the selection (or the empty state).
  void ShowSelectionInCombo();
  void DestroyComboBox();
  void RepaintField(HWND window);

  int m_visibleChars = kDefaultVisibleChars;
  int m_visibleRows = kDefaultVisibleRows;
  int m_listHeight = 0;
  std::vector<CGNString> m_items;
  int m_selected = -1;
  BOOL m_sizedToItems = FALSE;
  BOOL m_showsClear = FALSE;
  BOOL m_opening = FALSE;

  static CComboBoxZrvcEx* s_pCombo;
  static SelectEditor* s_pActive;
  static CGNString s_clearText;
};
