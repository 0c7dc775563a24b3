// A field's value lives twice while its window is open: as the text of its
// symbol, which the user edits, and as the typed value of its field
// instance, which searches, saves and workflow use. These operations move
// values between the two, for all fields at once or for one.
//
// A text over 2,000,000 bytes is shown cut, with a warning; its field
// keeps the whole value, also when the symbol's unchanged (cut) text is
// stored back. Attachment pools keep their rows themselves.
#include <memory>
#include <string>

#include "attachpool.h"
#include "attlistctrl.h"
#include "csfldcheck.h"
#include "csfldinst.h"
#include "fielddisplay.h"
#include "csschema.h"
#include "csvalue.h"
#include "cswfkeyword.h"
#include "errordlg.h"
#include "formdoc.h"
#include "formwindows.h"
#include "qdkadapter.h"
#include "schemaview.h"
#include "symbolmakers.h"
#include "zfcpropid.h"
#include "zfcschma.h"
#include "zfclist.h"
#include "zquserres.h"

namespace {

constexpr size_t kShownTextLimit = 2000000;

bool IsStoredKind(CZQBaseField& def)
{
  return def.AsDataField() || def.AsAttachField() || def.AsTableField() || def.AsAttachPoolField();
}

// Whether shown is the whole text cut at the limit.
bool IsShownCut(const CGNString& shown, const CGNString& whole)
{
  return whole.GetLength() > kShownTextLimit && shown.GetLength() == kShownTextLimit &&
         strncmp(shown, whole, kShownTextLimit) == 0;
}

// The symbol's text, from its live editor when it has one.
CGNString SymbolText(SymbolBase& symbol)
{
  CGNString text;
  symbol.GetValueText(text);
  return text;
}

// An hour typed alone ("9") gets the time separator and 0, so that it
// parses as a whole time; anything else stays as typed.
void CompleteTypedHour(CGNString& text, char separator)
{
  const std::string s = static_cast<const char*>(text);
  if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos || std::stoi(s) > 23)
    return;
  text += separator;
  text += "0";
}

char LocaleTimeSeparator()
{
  char sep[4] = ":";
  ::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIME, sep, sizeof sep);
  return sep[0] ? sep[0] : ':';
}

// Character fields whose pattern is the keyword DIGIT take full-width
// digits as ASCII.
bool TakesDigitsOnly(CZQDataField& field)
{
  return GetCharPattern(field) == "$-101$";
}

void ToSingleByteDigits(CGNString& text)
{
  // Full-width digits are U+FF10 to U+FF19: EF BC 90 to EF BC 99 in UTF-8,
  // A3 B0 to A3 B9 in the double-byte code pages.
  std::string in = static_cast<const char*>(text), out;
  for (size_t i = 0; i < in.size(); ++i) {
    const auto c = static_cast<unsigned char>(in[i]);
    if (c == 0xEF && i + 2 < in.size() && static_cast<unsigned char>(in[i + 1]) == 0xBC &&
        static_cast<unsigned char>(in[i + 2]) >= 0x90 && static_cast<unsigned char>(in[i + 2]) <= 0x99) {
      out += char('0' + (static_cast<unsigned char>(in[i + 2]) - 0x90));
      i += 2;
    } else if (c == 0xA3 && i + 1 < in.size() && static_cast<unsigned char>(in[i + 1]) >= 0xB0 &&
               static_cast<unsigned char>(in[i + 1]) <= 0xB9) {
      out += char('0' + (static_cast<unsigned char>(in[i + 1]) - 0xB0));
      ++i;
    } else {
      out += in[i];
    }
  }
  text = out.c_str();
}

}  // namespace

void CMDISchemaView::CommitSymbolText(CCSFieldInstance* pField) { StoreSymbolValue(pField, 1); }

void CMDISchemaView::RefreshFieldSymbols(bool bShow)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !pDoc->GetSchema())
    return;
  CCSFieldInstanceList& fields = pDoc->GetSchema()->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance* pField = fields.GetItem(i);
    SymbolBase* pSymbol = GetFieldSymbol(pField);
    CZQBaseField* pDef = pField->GetField();
    if (!pSymbol || !pDef || !(IsStoredKind(*pDef) || pDef->AsViewField()))
      continue;
    if (!bShow) {
      StoreSymbolValue(pField, GetWindowMode() != 7);
      continue;
    }
    if (pDef->AsDataField() && !pDef->AsViewField() && pDef->GetFieldType() != 18) {
      CGNString text;
      if (GetWindowKind() == 1 && pDef->GetFieldType() == 2) {
        if (auto* pDiary = dynamic_cast<CCSDiaryValue*>(pField->GetValue()))
          pDiary->FormatHistory(text, false, false, 0);
        pSymbol->SetValueText(text);
        continue;
      }
      CCSValue* pValue = pField->GetValue();
      if (pField->GetFieldId() == 102 || pField->GetFieldId() == 123) {
        if (pValue && !pValue->IsNull())
          text = pValue->GetCharString();
      } else {
        pField->GetValueText(text);
      }
      // Warned once: a box that already shows the cut text (the same
      // request shown again after its links ran) stays quiet.
      if (text.GetLength() > kShownTextLimit && !IsShownCut(SymbolText(*pSymbol), text)) {
        CZQStatusList status;
        CGNString label, detail;
        if (pField->ReadViewLabel(label)) {
          CGNString name;
          name.LoadStringResource(IDS_FIELD_NAME_DETAIL);
          detail.sprintf("%s %s", static_cast<const char*>(name), static_cast<const char*>(label));
        }
        status.AddMessageWithDetails(IDS_MSG_TEXT_TOO_LONG, detail, 1);
        DisplayStatusList(status);
      }
      if (text.GetLength() > kShownTextLimit)
        text.Truncate(unsigned(kShownTextLimit));
      pSymbol->SetValueText(text);
    } else if (pDef->AsAttachPoolField()) {
      if (auto* pPool = dynamic_cast<AttachPoolSymbol*>(pSymbol))
        ShowAttachmentValues(*pPool);
    } else if (pDef->AsAttachField() && m_pAttachList) {
      ShowAttachmentValue(*m_pAttachList, *pField, true);
    } else if (pDef->AsAttachField() || pDef->AsViewField()) {
      CGNString text;
      pField->GetValueText(text);
      pSymbol->SetValueText(text);
    }
    pSymbol->Invalidate();
  }
}

void CMDISchemaView::StoreSymbolValue(CCSFieldInstance* pField, int nTyped)
{
  SymbolBase* pSymbol = GetFieldSymbol(pField);
  CZQBaseField* pDef = pField ? pField->GetField() : nullptr;
  if (!pSymbol || !pDef || !IsStoredKind(*pDef))
    return;
  const int nMode = GetWindowMode();
  if (pField->GetFieldId() == CCSFieldInstance::kSearchBarField && nMode == 2) {
    // In a search window the field is the advanced search bar's text.
    CGNString bar;
    if (m_pSchemaAdapter)
      m_pSchemaAdapter->GetSearchCriteria(bar);
    if (CCSValue* pValue = pField->GetValue())
      pValue->SetFromText(bar, pField, 1);
    return;
  }
  if (pDef->AsTableField()) {
    if (GetFieldSymbolMakers().syncTable)
      GetFieldSymbolMakers().syncTable(*pSymbol);
    return;
  }
  if (pDef->AsViewField() || pDef->GetFieldType() == 18) {
    pField->SetValueFromText(SymbolText(*pSymbol), 1);
    return;
  }
  if (pDef->AsAttachPoolField())
    return;
  CGNString s = SymbolText(*pSymbol);
  CGNString current;
  pField->GetValueText(current);
  if (pDef->AsAttachField()) {
    pField->SetValueFromText(s, nTyped);
    if (nMode == 5 && pField->IsModified())
      pField->SetStateBits(CCSFieldInstance::kModifyAllMark, true);
    return;
  }
  // A text shown cut and left as it was: the whole value stays.
  if (IsShownCut(s, current))
    return;
  if (s.IsEmpty()) {
    pField->SetValueFromText("", nTyped);
  } else {
    switch (pDef->GetFieldType()) {
    case 1:
      if (TakesDigitsOnly(*pDef->AsDataField()))
        ToSingleByteDigits(s);
      break;
    case 8:
    case 21:
      CompleteTypedHour(s, LocaleTimeSeparator());
      break;
    default:
      break;
    }
    if (nMode == 5 && (s != current || pField->IsModified()))
      pField->SetStateBits(CCSFieldInstance::kModifyAllMark, true);
    if (pDef->GetFieldType() == 19) {
      pField->SetValueFromText(s, nTyped);
      CGNString rest(s);
      if (const CGNString* pOp = pField->GetPendingOperator())
        if (strncmp(rest, *pOp, pOp->GetLength()) == 0)
          rest = static_cast<const char*>(rest) + pOp->GetLength();
      CCSValue* pValue = pField->GetValue();
      if (!IsKeywordReference(rest, true) && pValue && !pValue->GetErrorNumber()) {
        CGNString shown;
        pField->GetValueText(shown);
        SetSymbolText(pField, shown);
      }
    } else {
      pField->SetValueFromText(s, nTyped);
    }
  }
  if (pField->IsGlobalField() && pField->IsModified()) {
    if (CFormWindows* pWindows = CFormWindows::GetInstance())
      pWindows->ShareGlobalFieldValue(*pField, this, true);
    pField->SetModified(false);
  }
}

bool CMDISchemaView::StoreLeavingField(CCSFieldInstance* pField)
{
  CZQBaseField* pDef = pField ? pField->GetField() : nullptr;
  CMDIFormDoc* pDoc = GetDocument();
  // Search windows take operators and partial texts that are no values.
  const bool bChecked = pDef && pDef->AsDataField() && !pDef->AsViewField() && pDoc && pDoc->GetSchema() &&
                        !pDoc->GetSchema()->IsQueryMode() && GetFieldSymbol(pField);
  std::unique_ptr<CCSValue> pKept(bChecked ? pField->GetValue()->Copy() : nullptr);
  const uint16_t keptState = pField ? pField->GetState() : 0;
  RefreshFieldSymbols(false);
  if (!pKept)
    return true;
  CZQStatusList status;
  if (!CheckFieldConversion(pDoc->GetSchema()->GetFieldInstances(), *pField, status, nullptr)) {
    pField->GetValue()->Assign(*pKept, pDoc->GetSchema(), pField);
    pField->GetValue()->ClearError();
    pField->SetStateBits(0xFFFF, false);
    pField->SetStateBits(keptState, true);
    CGNString shown;
    pField->GetValueText(shown);
    SetSymbolText(pField, shown);
    DisplayStatusList(status);
    return false;
  }
  switch (pDef->GetFieldType()) {
  case kFieldTypeInteger:
  case kFieldTypeReal:
  case kFieldTypeDecimal:
  case kFieldTypeTime:
  case kFieldTypeDate:
  case kFieldTypeTimeOfDay: {
    CGNString shown;
    pField->GetValueText(shown);
    if (shown != SymbolText(*GetFieldSymbol(pField)))
      SetSymbolText(pField, shown);
    break;
  }
  default:
    break;
  }
  return true;
}

void CMDISchemaView::GetSymbolText(CCSFieldInstance* pField, CGNString& text)
{
  text.Empty();
  SymbolBase* pSymbol = GetFieldSymbol(pField);
  CZQBaseField* pDef = pField ? pField->GetField() : nullptr;
  if (pSymbol && pDef && !pDef->AsTableField() && !pDef->AsAttachField())
    text = SymbolText(*pSymbol);
}

void CMDISchemaView::SetSymbolText(CCSFieldInstance* pField, const char* pszText)
{
  SymbolBase* pSymbol = GetFieldSymbol(pField);
  CZQBaseField* pDef = pField ? pField->GetField() : nullptr;
  if (pSymbol && pDef && !pDef->AsTableField() && !pDef->AsAttachField())
    pSymbol->SetValueText(pszText ? pszText : "");
}

void CMDISchemaView::SetFieldValueText(CCSFieldInstance* pField, const char* pszText)
{
  CZQBaseField* pDef = pField ? pField->GetField() : nullptr;
  if (pDef && !pDef->AsTableField() && !pDef->AsAttachField())
    pField->SetValueFromText(pszText ? pszText : "", 1);
}
