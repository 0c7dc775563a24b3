// The search bar's Fields menu: the form's fields in its window's view by
// label, the Status-History times and users, selection values, keywords
// and currency codes. Every kind of item has its own command range; a
// range that is used up ends its popup with a greyed "More..." item, so
// that no id reaches into the next range.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "csadapter.h"
#include "csmsg.h"
#include "csschema.h"
#include "csworkspace.h"
#include "mbutil.h"
#include "osres.h"
#include "querybar.h"
#include "zfcatt.h"
#include "zfccurr.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zfcvalue.h"

namespace {

constexpr ZQInternalId kStatusId = 7;
constexpr ZQInternalId kStatusHistoryId = 15;
constexpr int kFieldsPerSubmenu = 100;

CGNString QueryMenuText(long id)
{
  CGNString text;
  OSLoadString(text, id);
  return text;
}

// A popup that starts a new column once its running counter, starting at
// 1, reaches the items that fit the desktop's height.
class QueryMenuColumn {
public:
  explicit QueryMenuColumn(HMENU menu) : m_menu(menu)
  {
    RECT rc{};
    ::GetClientRect(::GetDesktopWindow(), &rc);
    m_perColumn = std::max(2L, rc.bottom / (::GetSystemMetrics(SM_CYMENU) + 1));
  }
  HMENU Menu() const { return m_menu; }
  void Append(UINT flags, UINT_PTR id, const char* pszText)
  {
    if (m_count >= m_perColumn) {
      flags |= MF_MENUBARBREAK;
      m_count = 1;
    }
    ::AppendMenuA(m_menu, flags, id, pszText);
    ++m_count;
  }
  // The item of a used-up range, once per popup.
  void AppendFull()
  {
    if (!m_bFull)
      Append(MF_STRING | MF_GRAYED, 0, QueryMenuText(IDS_QUERY_MORE));
    m_bFull = true;
  }
  void AppendPopup(HMENU popup, const char* pszText) { Append(MF_POPUP, UINT_PTR(popup), pszText); }

private:
  HMENU m_menu;
  long m_perColumn = 2;
  long m_count = 1;
  bool m_bFull = false;
};

struct QueryMenuField {
  CCSFieldInstance* pField;
  CGNString sortLabel;  // the label in the view, else the name
  CGNString caption;    // the label in the view, else the field id
};

bool QueryMenuLess(const QueryMenuField& a, const QueryMenuField& b)
{
  return mbstrcoll(a.sortLabel, b.sortLabel) < 0;
}

QueryMenuField DescribeQueryMenuField(CCSFieldInstance& field)
{
  QueryMenuField item{&field, CGNString(), CGNString()};
  CGNString label;
  field.ReadViewLabel(label);
  label.LeftRightTrim(item.caption);
  item.sortLabel = item.caption;
  if (item.sortLabel.IsEmpty())
    item.sortLabel = field.GetField()->GetName();
  if (item.caption.IsEmpty())
    item.caption = std::to_string(field.GetFieldId()).c_str();
  return item;
}

// The fields the menu lists, in the form's order: the Status-History, the
// view's data fields that are not display-only, and from server version 5
// its attachment fields that are not.
bool IsQueryMenuField(CCSFieldInstance& field, CZQServer* pServer)
{
  CZQBaseField* pField = field.GetField();
  if (!pField)
    return false;
  if (field.GetFieldId() == kStatusHistoryId)
    return true;
  if (!pField->HasDisplayInstance(field.GetVui()))
    return false;
  if (CZQDataField* pData = pField->AsDataField())
    return pData->GetOption() != CZQDataField::kOptionDisplayOnly;
  CZQAttachField* pAttach = pField->AsAttachField();
  return pAttach && pServer && pServer->GetMajorVersion() >= 5 &&
         pAttach->GetOption() != CZQDataField::kOptionDisplayOnly;
}


// The popup named by the form's Status-History label, with a "TIME" and a
// "USER" popup of the Status field's names when it has any; refs gets
// 'L.name.TIME' and 'L.name.USER' per name, in item order. Nothing without
// a Status data field.
void AppendStatusHistory(CCSSchema& form, QueryMenuColumn& menu, CGNStringList& refs)
{
  CCSFieldInstance* pStatus = form.FindFieldInstance(kStatusId);
  if (!pStatus || !pStatus->GetField() || !pStatus->GetField()->AsDataField())
    return;
  CGNString label;
  form.GetFieldInstances().GetStatusHistoryLabel(label);
  CZQNameList names;
  pStatus->GetFieldLimit().GetEnumNames(names);
  QueryMenuColumn popup(::CreatePopupMenu());
  if (names.GetCount() > 0) {
    QueryMenuColumn times(::CreatePopupMenu()), users(::CreatePopupMenu());
    for (int k = 0; k < names.GetCount(); ++k) {
      const UINT timeId = ID_QUERY_HISTORY_FIRST + 2 * UINT(k);
      if (timeId + 1 > ID_QUERY_HISTORY_LAST) {
        times.AppendFull();
        users.AppendFull();
        break;
      }
      const char* pszName = names.GetItem(k)->GetName();
      times.Append(MF_STRING, timeId, pszName);
      users.Append(MF_STRING, timeId + 1, pszName);
      for (const char* pszPart : {".TIME", ".USER"}) {
        CGNString reference(label), quoted;
        reference += ".";
        reference += pszName;
        reference += pszPart;
        CQueryLineBar::QuoteText(reference, '\'', quoted);
        refs.AddItem(quoted);
      }
    }
    popup.AppendPopup(times.Menu(), QueryMenuText(IDS_QUERY_TIME));
    popup.AppendPopup(users.Menu(), QueryMenuText(IDS_QUERY_USER));
  }
  menu.AppendPopup(popup.Menu(), label);
}

// A currency field's popup: the field, its value, type and date, and its
// functional currencies; refs gets each reference, whose place in it
// gives the item's id.
void AppendCurrencyField(CCSFieldInstance& field, const CGNString& caption, QueryMenuColumn& menu, CGNStringList& refs)
{
  struct Part {
    long text;        // the item's caption
    const char* pszSuffix;
  };
  static const Part kParts[] = {{IDS_QUERY_FIELD, ""},
                                {IDS_CURRENCY_PART_VALUE, ".VALUE"},
                                {IDS_CURRENCY_PART_TYPE, ".TYPE"},
                                {IDS_CURRENCY_PART_DATE, ".DATE"}};
  QueryMenuColumn popup(::CreatePopupMenu());
  auto add = [&](const char* pszItem, const char* pszSuffix) {
    const UINT id = ID_QUERY_CURRENCY_PART_FIRST + UINT(refs.GetCount());
    if (id > ID_QUERY_CURRENCY_PART_LAST)
      return popup.AppendFull();
    CGNString reference(caption), quoted;
    reference += pszSuffix;
    CQueryLineBar::QuoteText(reference, '\'', quoted);
    refs.AddItem(quoted);
    popup.Append(MF_STRING, id, pszItem);
  };
  for (const Part& part : kParts)
    add(QueryMenuText(part.text), part.pszSuffix);
  CZQCurrencyDetailList functional;
  if (CZQDataField* pData = field.GetField()->AsDataField())
    pData->GetFieldLimit().GetFunctionalCurrencies(functional);
  if (functional.GetCount() > 0)
    popup.Append(MF_SEPARATOR, 0, nullptr);
  for (int i = 0; i < functional.GetCount(); ++i) {
    CGNString suffix(".");
    suffix += functional.GetItem(i)->GetCurrencyCode();
    add(functional.GetItem(i)->GetCurrencyCode(), suffix);
  }
  menu.AppendPopup(popup.Menu(), caption);
}

}  // namespace

void CQueryLineBar::BuildFieldsMenu(CCSSchema& form)
{
  m_fieldsMenu.DestroyMenu();
  if (!m_fieldsMenu.CreatePopupMenu())
    return;
  // References of the form opened before must not outlive its items.
  m_historyRefs.FreeListItems();
  m_currencyRefs.FreeListItems();
  CZQServer* pServer = form.GetSession() && form.GetSession()->GetWorkspace()
                           ? form.GetSession()->GetWorkspace()->GetServer(form.GetServerName().GetName())
                           : nullptr;

  CCSFieldInstanceList& instances = form.GetFieldInstances();
  std::vector<QueryMenuField> fields, selections;
  for (int i = 0; i < instances.GetCount(); ++i) {
    CCSFieldInstance* p = instances.GetItem(i);
    if (!p || !IsQueryMenuField(*p, pServer))
      continue;
    fields.push_back(DescribeQueryMenuField(*p));
    if (p->GetField()->GetFieldType() == kFieldTypeEnum)
      selections.push_back(fields.back());
  }
  std::stable_sort(fields.begin(), fields.end(), QueryMenuLess);
  std::stable_sort(selections.begin(), selections.end(), QueryMenuLess);

  QueryMenuColumn top(m_fieldsMenu.m_hMenu);
  QueryMenuColumn current(::CreatePopupMenu());
  const HMENU firstFields = current.Menu();
  UINT nextFieldId = ID_QUERY_FIELD_FIRST;
  const int count = int(fields.size());
  for (int pos = 0; pos < count; ++pos) {
    CCSFieldInstance& field = *fields[size_t(pos)].pField;
    const CGNString& caption = fields[size_t(pos)].caption;
    if (field.GetFieldId() == kStatusHistoryId) {
      AppendStatusHistory(form, current, m_historyRefs);
    } else if (field.GetField()->GetFieldType() == kFieldTypeCurrency) {
      AppendCurrencyField(field, caption, current, m_currencyRefs);
    } else if (nextFieldId <= ID_QUERY_FIELD_LAST) {
      current.Append(MF_STRING, nextFieldId++, caption);
    } else {
      current.AppendFull();
    }
    if ((pos + 1) % kFieldsPerSubmenu == 0 && pos + 1 < count) {
      QueryMenuColumn next(::CreatePopupMenu());
      current.AppendPopup(next.Menu(), QueryMenuText(IDS_QUERY_MORE));
      current = next;
    }
  }
  top.AppendPopup(firstFields, QueryMenuText(IDS_QUERY_FIELDS));

  // Selection values: one popup per field with names.
  QueryMenuColumn values(::CreatePopupMenu());
  UINT nextValueId = ID_QUERY_SELECTION_FIRST;
  bool bAnyValues = false;
  for (QueryMenuField& item : selections) {
    CZQNameList names;
    item.pField->GetFieldLimit().GetEnumNames(names);
    if (names.GetCount() == 0)
      continue;
    QueryMenuColumn popup(::CreatePopupMenu());
    for (int k = 0; k < names.GetCount(); ++k) {
      if (nextValueId > ID_QUERY_SELECTION_LAST) {
        popup.AppendFull();
        break;
      }
      popup.Append(MF_STRING, nextValueId++, names.GetItem(k)->GetName());
    }
    values.AppendPopup(popup.Menu(), item.sortLabel);
    bAnyValues = true;
  }
  if (bAnyValues)
    top.AppendPopup(values.Menu(), QueryMenuText(IDS_QUERY_SELECTION_VALUES));
  else
    ::DestroyMenu(values.Menu());

  // Keywords, by name; "NO" is no keyword a search can use.
  int nRows = 0;
  const ZQKeywordRow* pRows = GetKeywordTable(&nRows);
  std::vector<const char*> keywords;
  for (int i = 0; i < nRows; ++i)
    if (pRows[i].name && *pRows[i].name && strcmp(pRows[i].name, "NO") != 0)
      keywords.push_back(pRows[i].name);
  std::stable_sort(keywords.begin(), keywords.end(), [](const char* a, const char* b) { return mbstrcoll(a, b) < 0; });
  QueryMenuColumn keywordMenu(::CreatePopupMenu());
  for (size_t i = 0; i < keywords.size(); ++i)
    keywordMenu.Append(MF_STRING, ID_QUERY_KEYWORD_FIRST + i, keywords[i]);
  top.AppendPopup(keywordMenu.Menu(), QueryMenuText(IDS_QUERY_KEYWORDS));

  // The server's currency codes, also when it has none.
  QueryMenuColumn codes(::CreatePopupMenu());
  if (pServer) {
    CZQCurrencyDetailList& list = pServer->GetCurrencyList();
    for (int i = 0; i < list.GetCount(); ++i) {
      const char* pszCode = list.GetItem(i) ? list.GetItem(i)->GetCurrencyCode() : "";
      if (!*pszCode)
        continue;
      if (ID_QUERY_CURRENCY_CODE_FIRST + UINT(i) > ID_QUERY_CURRENCY_CODE_LAST) {
        codes.AppendFull();
        break;
      }
      codes.Append(MF_STRING, ID_QUERY_CURRENCY_CODE_FIRST + UINT(i), pszCode);
    }
  }
  top.AppendPopup(codes.Menu(), QueryMenuText(IDS_QUERY_CURRENCY_CODES));
}
