#include "usreditfield.h"

#include <cstdio>
#include <cstdlib>

#include "afxapp.h"
#include "appsessions.h"
#include "csfldinst.h"
#include "csvalue.h"
#include "gncurncy.h"
#include "osconfig.h"
#include "schemaview.h"
#include "symmain.h"
#include "zfcserver.h"

namespace {

struct EditorSizeKeys {
  const char* section;
  const char* width;
  const char* height;
};

const EditorSizeKeys* EditorKeys(int kind)
{
  static const EditorSizeKeys kKeys[] = {{"Popup Text Editor", "TextWidth", "TextHeight"},
                                         {"Popup Diary Editor", "DiaryWidth", "DiaryHeight"}};
  return kind == 0 || kind == 1 ? &kKeys[kind] : nullptr;
}

int ReadEditorSize(CAppSessions& app, const char* key, const char* section)
{
  CGNString text;
  app.GetPreferenceSet()->GetPreferenceValue(key, text, "", section, app.GetProfileName());
  return text.IsEmpty() ? 0 : atoi(text);
}

}  // namespace

void SaveUsrEditorSize(int kind, int width, int height)
{
  const EditorSizeKeys* keys = EditorKeys(kind);
  CAppSessions* app = GetAppSessions();
  if (!keys || !app)
    return;
  char text[16];
  snprintf(text, sizeof text, "%d", width);
  app->GetPreferenceSet()->SetPreferenceValue(keys->width, CGNString(text), keys->section, app->GetProfileName());
  snprintf(text, sizeof text, "%d", height);
  app->GetPreferenceSet()->SetPreferenceValue(keys->height, CGNString(text), keys->section, app->GetProfileName());
}

void LoadUsrEditorSize(int kind, int& width, int& height)
{
  width = height = 0;
  const EditorSizeKeys* keys = EditorKeys(kind);
  CAppSessions* app = GetAppSessions();
  if (!keys || !app)
    return;
  const int cx = ReadEditorSize(*app, keys->width, keys->section);
  const int cy = ReadEditorSize(*app, keys->height, keys->section);
  // A size no screen can show (or a broken entry) would open the editor
  // off screen or collapsed: such a size counts as none.
  if (cx <= 0 || cy <= 0 || cx > ::GetSystemMetrics(SM_CXVIRTUALSCREEN) ||
      cy > ::GetSystemMetrics(SM_CYVIRTUALSCREEN))
    return;
  width = cx;
  height = cy;
}

CUsrEditField::CUsrEditField(CMDISchemaView* view, SymbolList* parent, const char* name, const RECT& bounds,
                             const RECT& labelRect, const RECT& dataRect, const RECT& thirdRect,
                             const RECT& fourthRect, int justify, BOOL dropDown)
    : EditField(parent, name, bounds, labelRect, dataRect, thirdRect, fourthRect, justify, dropDown), m_pView(view)
{
}

CUsrEditField::~CUsrEditField() = default;

void* CUsrEditField::GetMenuRoot()
{
  CWaitCursor wait;
  CCSFieldInstance* pField = GetField();
  if (!pField)
    return nullptr;
  m_pView->RefreshFieldSymbols(false);
  return m_menu.Expand(*m_pView, *pField);
}

int CUsrEditField::GetValueLength()
{
  CCSFieldInstance* pField = GetField();
  CCSValue* pValue = pField ? pField->GetValue() : nullptr;
  return pValue ? int(pValue->GetCharString().GetLength()) : 0;
}

BOOL CUsrEditField::FormatValueText(CGNString& text, int width, int flag)
{
  text.Empty();
  CCSFieldInstance* pField = GetField();
  CCSValue* pValue = pField ? pField->GetValue() : nullptr;
  if (!pValue)
    return FALSE;
  pValue->GetDisplayText(text, 0, width, unsigned(flag));
  return TRUE;
}

BOOL CUsrEditField::FormatDiaryHistory(CGNString& text, int, int flag)
{
  text.Empty();
  CCSFieldInstance* pField = GetField();
  auto* pDiary = pField ? dynamic_cast<CCSDiaryValue*>(pField->GetValue()) : nullptr;
  if (!pDiary)
    return FALSE;
  pDiary->FormatHistory(text, false, false, flag);
  return TRUE;
}

BOOL CUsrEditField::IsDiaryEmpty()
{
  CCSFieldInstance* pField = GetField();
  CCSValue* pValue = pField ? pField->GetValue() : nullptr;
  return !pValue || pValue->GetDiaryHistory().IsEmpty();
}

CUsrCurrencyField::CUsrCurrencyField(CMDISchemaView* view, SymbolList* parent, const char* name, const RECT& bounds,
                                     const RECT& labelRect, const RECT& dataRect, const RECT& thirdRect,
                                     const RECT& fourthRect)
    : CurrencyField(parent, name, bounds, labelRect, dataRect, thirdRect, fourthRect), m_pView(view)
{
}

CUsrCurrencyField::~CUsrCurrencyField() = default;

void* CUsrCurrencyField::GetMenuRoot()
{
  CWaitCursor wait;
  CCSFieldInstance* pField = GetField();
  return pField ? m_menu.Expand(*m_pView, *pField) : nullptr;
}

const char* CUsrCurrencyField::GetTextAt(int x, int y)
{
  CCSFieldInstance* pField = GetField();
  CZQServer* pServer = pField ? FormServer(*pField) : nullptr;
  if (!pServer)
    return CurrencyField::GetTextAt(x, y);
  m_currencyTip.Empty();
  SymbolList* pRoot = GetRootOwner();
  SymbolMainList* pMain = pRoot ? pRoot->AsMainList() : nullptr;
  if ((pMain && pMain->m_mode == 1) || !HitTestValue(x, y))
    return m_currencyTip;
  CGNString text;
  GetValueText(text);
  CGNCurrency currency(text);
  // The names come with the connection's currency list, read once.
  pServer->GetCurrencyList();
  CGNString name;
  pServer->GetCurrencyName(currency.GetCodePortion(), name);
  if (name.IsEmpty())
    return CurrencyField::GetTextAt(x, y);
  m_currencyTip = currency.GetDecimalPortion();
  m_currencyTip += " ";
  m_currencyTip += name;
  return m_currencyTip;
}
