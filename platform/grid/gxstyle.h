// CGXFont and CGXStyle: the look of a grid cell. A style holds only the
// attributes that were set on it ("included"); the grid composes the style
// of a cell from the standard style, the column's, the row's and the cell's
// own, each later one overriding what it includes (CGXGridCore).
//
// Controls are named by the numbers of their texts in the layer's string
// table, and user attributes by theirs: programs store and compare these
// numbers.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "afxstr.h"
#include "gxapi.h"

constexpr UINT GRID_CTRL_EDIT = 52512;      // "Edit Control"
constexpr UINT GRID_CTRL_STATIC = 52513;    // "Static Text"
constexpr UINT GRID_CTRL_RADIO = 52515;     // "Radio Buttons": one line of the choice list each
constexpr UINT GRID_CTRL_CHECKBOX = 52516;  // "Checkbox, 1/0": value "1" checked, "0" not
constexpr UINT GRID_CTRL_DROPDOWN = 52532;  // "Combo, disp.choice, 0-base": value = choice index
constexpr UINT GRID_ATTR_TOOLTIP = 51022;   // "Tooltip-Text"

class GRID_API CGXFont {
 public:
  CGXFont();
  explicit CGXFont(const LOGFONTA& lf) : m_lf(lf) {}

  const LOGFONTA& GetLogFont() const { return m_lf; }
  CGXFont& SetLogFont(const LOGFONTA& lf);
  CGXFont& SetFaceName(const char* face);
  CGXFont& SetItalic(BOOL on);
  CGXFont& SetBold(BOOL on);
  BOOL GetItalic() const { return m_lf.lfItalic != 0; }
  BOOL GetBold() const { return m_lf.lfWeight >= FW_BOLD; }
  bool operator==(const CGXFont& other) const;

 private:
  LOGFONTA m_lf{};
};

class GRID_API CGXStyle {
 public:
  CGXStyle& SetControl(UINT id);
  CGXStyle& SetValue(const char* text);
  CGXStyle& SetValue(long number);
  CGXStyle& SetChoiceList(const char* lines);
  CGXStyle& SetFont(const CGXFont& font);
  // DT_LEFT, DT_CENTER or DT_RIGHT; DT_TOP, DT_VCENTER or DT_BOTTOM.
  CGXStyle& SetHorizontalAlignment(UINT dt);
  CGXStyle& SetVerticalAlignment(UINT dt);
  CGXStyle& SetTextColor(COLORREF colour);
  CGXStyle& SetWrapText(BOOL on);
  CGXStyle& SetReadOnly(BOOL on);
  CGXStyle& SetUserAttribute(UINT id, const char* text);

  BOOL GetIncludeControl() const { return Has(kControl); }
  BOOL GetIncludeValue() const { return Has(kValue); }
  BOOL GetIncludeChoiceList() const { return Has(kChoices); }
  BOOL GetIncludeFont() const { return Has(kFont); }
  BOOL GetIncludeTextColor() const { return Has(kTextColour); }
  UINT GetControl() const { return m_control; }
  const CString& GetValue() const { return m_value; }
  const CString& GetChoiceList() const { return m_choices; }
  const CGXFont& GetFont() const { return m_font; }
  UINT GetHorizontalAlignment() const { return m_hAlign; }
  UINT GetVerticalAlignment() const { return m_vAlign; }
  COLORREF GetTextColor() const { return m_textColour; }
  BOOL GetWrapText() const { return m_wrap; }
  BOOL GetReadOnly() const { return m_readOnly; }
  // Empty when the attribute is not set.
  CString GetUserAttribute(UINT id) const;
  CGXStyle& SetIncludeValue(BOOL on);
  // Whether the style sets anything besides its value.
  BOOL IncludesMoreThanValue() const { return (m_included & ~unsigned(kValue)) != 0 || !m_user.empty(); }

  // Takes every attribute `other` includes.
  CGXStyle& ChangeStyle(const CGXStyle& other);
  // Line `index` (0-based) of the choice list, empty when there is none.
  CString GetChoice(int index) const;
  int GetChoiceCount() const;

 private:
  enum : unsigned {
    kControl = 1,
    kValue = 2,
    kChoices = 4,
    kFont = 8,
    kHAlign = 16,
    kVAlign = 32,
    kTextColour = 64,
    kWrap = 128,
    kReadOnly = 256,
  };
  BOOL Has(unsigned bit) const { return (m_included & bit) != 0; }

  unsigned m_included = 0;
  UINT m_control = GRID_CTRL_EDIT;
  CString m_value;
  CString m_choices;
  CGXFont m_font;
  UINT m_hAlign = DT_LEFT;
  UINT m_vAlign = DT_TOP;
  COLORREF m_textColour = 0;
  BOOL m_wrap = FALSE;
  BOOL m_readOnly = FALSE;
  std::vector<std::pair<UINT, CString>> m_user;
};
