// The form's edit and currency symbols: the field symbols' open hooks
// answered by the field instance behind each symbol (its user data) and
// by the form view that owns it. CUsrEditField serves character, diary and
// date-time fields: their character menus, the value texts of the popup
// editors and the editors' remembered sizes. CUsrCurrencyField has the
// menus too, names the currency in its tool tip and shows the value in the
// field's functional currencies (usrfunccur.cpp).
#pragma once

#include "currencyfield.h"
#include "usrcharmenu.h"

class CCSFieldInstance;
class CMDISchemaView;

// The popup editors' sizes: kind 0 the text editor ("Popup Text Editor",
// "TextWidth"/"TextHeight"), kind 1 the diary editor ("Popup Diary
// Editor", "DiaryWidth"/"DiaryHeight"), in the application's profile.
// A stored size that is not positive or exceeds the virtual screen counts
// as none: 0, 0.
void SaveUsrEditorSize(int kind, int width, int height);
void LoadUsrEditorSize(int kind, int& width, int& height);

class CUsrEditField : public EditField {
public:
  CUsrEditField(CMDISchemaView* view, SymbolList* parent, const char* name, const RECT& bounds,
                const RECT& labelRect, const RECT& dataRect, const RECT& thirdRect, const RECT& fourthRect,
                int justify, BOOL dropDown);
  ~CUsrEditField() override;

  void SaveEditorSize(int kind, int width, int height) override { SaveUsrEditorSize(kind, width, height); }
  void LoadEditorSize(int kind, int& width, int& height) override { LoadUsrEditorSize(kind, width, height); }
  void* GetMenuRoot() override;
  BOOL GetMenuItemLabel(void* item, CGNString& text) override { return CUsrCharMenu::GetLabel(item, text); }
  void* GetMenuItemChild(void* item) override { return m_menu.GetChild(item); }
  void* GetMenuItemNext(void* item) override { return m_menu.GetNext(item); }
  BOOL GetMenuItemValue(void* item, CGNString& text) override { return CUsrCharMenu::GetValue(item, text); }
  int GetValueLength() override;
  BOOL FormatValueText(CGNString& text, int width, int flag) override;
  BOOL FormatDiaryHistory(CGNString& text, int width, int flag) override;
  BOOL IsDiaryEmpty() override;

private:
  CCSFieldInstance* GetField() const { return static_cast<CCSFieldInstance*>(GetUserData()); }

  CMDISchemaView* m_pView;
  CUsrCharMenu m_menu;
};

class CUsrCurrencyField : public CurrencyField {
public:
  CUsrCurrencyField(CMDISchemaView* view, SymbolList* parent, const char* name, const RECT& bounds,
                    const RECT& labelRect, const RECT& dataRect, const RECT& thirdRect, const RECT& fourthRect);
  ~CUsrCurrencyField() override;

  // The amount, a blank and the code's name from the form's server.
  const char* GetTextAt(int x, int y) override;
  // Another text, or a value whose conversion date changed, is a change.
  BOOL TextDiffers(const char* text) override;
  // The "..." button: the currency dialog of the value, owned by the window.
  void OnCurrencyButton(HWND window) override { ShowFunctionalCurrencies(window); }
  void ShowFunctionalCurrencies(HWND window);
  void* GetMenuRoot() override;
  BOOL GetMenuItemLabel(void* item, CGNString& text) override { return CUsrCharMenu::GetLabel(item, text); }
  void* GetMenuItemChild(void* item) override { return m_menu.GetChild(item); }
  void* GetMenuItemNext(void* item) override { return m_menu.GetNext(item); }
  BOOL GetMenuItemValue(void* item, CGNString& text) override { return CUsrCharMenu::GetValue(item, text); }

private:
  CCSFieldInstance* GetField() const { return static_cast<CCSFieldInstance*>(GetUserData()); }

  CMDISchemaView* m_pView;
  CUsrCharMenu m_menu;
  CGNString m_currencyTip;
};
