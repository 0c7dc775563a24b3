// RadioButton: a selection field shown as a group of radio buttons in rows
// and columns, or in check-box mode as one check box for the first value.
// It has no window: the form window carries its focus, and a click or a
// key changes the selected item (-1 for none). Item k of n lies in column
// k mod columns and row k div columns, columns = n / rows rounded up.
#pragma once

#include <algorithm>
#include <vector>

#include "symbase.h"

// Posted to the field's notify window, wParam the new index (a click) or
// -1 (a key, or a click that cleared the selection), lParam the field.
enum : UINT { WM_FIELD_RADIO_CHANGED = WM_USER + 1003 };

class RadioButton : public SymbolBase {
 public:
  enum { kItemTextMax = 255 };

  RadioButton(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect, const RECT& dataRect,
              BOOL checkBox);

  void AddItem(const char* text);
  void RemoveAllItems();
  void SetRows(int n) { m_rows = n < 1 ? 1 : n, m_laidOut = FALSE; }
  int GetRows() const { return m_rows; }
  int GetItemCount() const { return int(m_items.size()); }
  BOOL IsCheckBox() const { return m_checkBox; }
  // Item k's rectangle relative to the parent list (after layout).
  RECT GetItemRect(int k);
  int GetCursor() const { return m_cursor; }

  // The value. GetText answers -2 with the buffer untouched when nothing
  // is selected; otherwise it copies at most size - 1 bytes, never half a
  // character, terminates (nothing for size 0) and answers the item text's
  // full length. SetText of an empty text clears the selection and
  // answers 0.
  int SetSelection(int index);
  int SetText(const char* text);
  int GetSelection(int& index);
  int GetText(char* buffer, int size);
  int GetTextLength();
  void ClearValue() { m_selected = -1; }
  HWND GetNotifyWindow() { return GetFormWindow(); }

  // Geometry, relative to the parent list.
  RECT GetDataArea();
  RECT AutoSize(BOOL keepDataWidth);
  void LayOutPartAreas() override { GetDataArea(); }
  void OnSizeMatched(int) override { m_laidOut = FALSE; }

  // SymbolBase.
  int GetKind() override { return 6; }
  int GetLabelTopOffset() override;
  void Draw(CDC* dc) override;
  void DrawFrame(CDC* dc, BOOL output) override;
  void DrawDragFrame(CDC* dc, SymbolList* list) override;
  int GetMinDataWidth() override;
  int GetMinDataHeight() override;
  int GetDataLeft() override;
  int GetDataRight() override { return GetDataArea().right - m_bounds.left; }
  void SetMouseState(HWND window, int state) override;
  BOOL OnLButtonDown(HWND window, UINT flags, int x, int y) override;
  BOOL OnLButtonUp(HWND window, UINT flags, int x, int y) override;
  BOOL SetFocus(HWND window) override;
  void KillFocus(HWND window) override;
  BOOL HitTestLabel(int x, int y) override;
  BOOL HitTestData(int x, int y) override;
  void OnKeyDown(HWND window, UINT key, UINT repeat, UINT flags) override;
  BOOL SetValueText(const char* text) override { return SetText(text); }
  // The chosen item's text; empty without a choice.
  int GetValueText(CGNString& text) override {
    text = m_selected < 0 ? "" : m_items[size_t(m_selected)].text;
    return int(text.GetLength());
  }
  BOOL SetValueInt(int index) override { return SetSelection(index); }

 private:
  // The rectangle relative to the data area, cut to it; fullWidth uncut
  // (an item whose glyph or text reaches past the bounds is not drawn).
  struct Item {
    int x, y, width, height, fullWidth;
    char text[kItemTextMax + 1];
  };
  HFONT GetDataFont();
  int RowHeight();
  // Rows after the reduction for fewer items than rows, and the columns.
  int UsedRows() const;
  int Columns() const;
  // Widest and highest item text per column.
  void MeasureColumns(std::vector<SIZE>& columns);
  BOOL IsActive() { return m_accessMode != 0 && !m_hidden && IsVisible(FALSE); }
  // The items a click or a key can reach: in check-box mode only the first.
  int ReachableItems() const { return m_checkBox ? std::min(1, GetItemCount()) : GetItemCount(); }
  int ItemAt(int x, int y);
  void RepaintItem(HWND window, int k);
  void RepaintBounds(HWND window);

  int m_rows = 1;
  std::vector<Item> m_items;
  int m_glyphSize = 0;
  int m_selected = -1;
  BOOL m_laidOut = FALSE;
  int m_cursor = 0;
  int m_pressed = -1;
  BOOL m_checkBox;
};
