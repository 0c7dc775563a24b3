// The Find page: items ranked by how well typed keywords match their
// search strings.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "objlistres.h"
#include "tsidlg.h"
#include "tsipages.h"
#include "tsisettings.h"

IMPLEMENT_DYNCREATE(CTSIPageTwo, CTSISuperPage)

namespace {

CString Upper(const CString& text) {
  std::string s = text.str();
  for (char& c : s) c = char(toupper(static_cast<unsigned char>(c)));
  return s;
}

CString Trim(const CString& text) {
  const std::string& s = text.str();
  size_t first = s.find_first_not_of(" \t\r\n"), last = s.find_last_not_of(" \t\r\n");
  return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// The weight factor of a prefix found at `at` in `s` (whole: the whole
// keyword was found).
float PlaceFactor(const std::string& s, size_t at, size_t length, bool whole) {
  bool blankAfter = at + length < s.size() && s[at + length] == ' ';
  if (at == 0 && blankAfter) return whole ? 2.5f : 1.0f;
  if (at > 0 && s[at - 1] == ' ' && blankAfter) return whole ? 2.0f : 1.0f;
  if (at == 0) return whole ? 1.8f : 1.2f;
  return whole ? 1.5f : 1.0f;
}

}  // namespace

CTSIPageTwo::CTSIPageTwo(CObjectListItem* items, int count) : CTSISuperPage(items, count, IDD_TSI_PAGE_FIND, 4) {}

std::vector<CString> CTSIPageTwo::Keywords(const CString& typed) {
  std::vector<CString> words;
  const std::string& s = typed.str();
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    size_t start = i;
    while (i < s.size() && s[i] != ' ') ++i;
    if (i > start) words.push_back(Trim(s.substr(start, i - start)));
  }
  std::vector<CString> table;
  if (words.size() > 1) table.push_back(typed);
  table.insert(table.end(), words.begin(), words.end());
  for (CString& k : table) k = Upper(k);
  return table;
}

float CTSIPageTwo::Score(const CObjectListItem& item, const std::vector<CString>& keywords) {
  float score = 0;
  for (const CString& keyword : keywords) {
    const std::string& k = keyword.str();
    float weight = 4;
    for (const CString& searchString : item.m_searchStrings) {
      std::string s = Upper(searchString).str();
      if (k == s) {
        score += weight * 3;
        break;
      }
      size_t shortest = k.size() < 4 ? k.size() : 3;
      bool found = false;
      for (size_t m = k.size(); m >= shortest && m > 0; --m) {
        size_t at = s.find(k.substr(0, m));
        if (at == std::string::npos) continue;
        bool whole = m == k.size();
        score += weight * PlaceFactor(s, at, m, whole) * (float(m) / float(k.size()));
        found = true;
        break;
      }
      if (found) break;
      weight = 1;
    }
  }
  return score;
}

BOOL CTSIPageTwo::OnInitDialog() {
  if (!m_find.m_hWnd) m_find.SubclassDlgItem(IDC_TSI_FIND, this);
  if (!m_keywords.m_hWnd) m_keywords.SubclassDlgItem(IDC_TSI_KEYWORDS, this);
  BOOL result = CTSISuperPage::OnInitDialog();
  m_header.AddControl(&m_keywords, 1, 0);
  m_header.AddControl(&m_find, 2, 0);
  bool customize = (Options() & kTSICustomize) != 0;
  // Wide enough for the title beside the sort image the header draws.
  const int titleWidth = int(m_list.SendMessage(LVM_GETSTRINGWIDTHA, 0, LPARAM("Rank")));
  m_list.InsertColumn(customize ? 2 : 4, "Rank", LVCFMT_RIGHT, std::max(50, titleWidth + 40));
  m_list.AddHeaderToolTip(customize ? 2 : 4, "Click to sort by Rank");
  return result;
}

BOOL CTSIPageTwo::OnSetActive() {
  BOOL result = CTSISuperPage::OnSetActive();
  m_bHint = 0;
  m_keywords.SendMessage(EM_SETSEL, 0, -1);
  m_keywords.SetFocus();
  return result;
}

BOOL CTSIPageTwo::OnKillActive() {
  m_nRememberedSel = m_nCurrentSel;
  return CPropertyPage::OnKillActive();
}

void CTSIPageTwo::OnKeywordsSetFocus() {
  SetDefaultButton(IDC_TSI_FIND);
  if (m_bHint) return;
  ShowDescription(ObjListText(IDS_TSI_ENTER_KEYWORDS));
  SetDefaultButton(IDC_TSI_FIND);
  m_bHint = 1;
}

void CTSIPageTwo::OnKeywordsKillFocus() {
  SetDefaultButton(IDOK);
  m_bHint = 0;
}

void CTSIPageTwo::OnFind() {
  m_list.DeleteAllItems();
  CString typed = Trim(m_keywords.GetWindowText());
  if (typed.IsEmpty()) {
    ShowDescription(ObjListText(IDS_TSI_ENTER_KEYWORDS));
    return;
  }
  std::vector<CString> keywords = Keywords(typed);
  for (int i = 0; i < m_nItems; ++i) {
    CObjectListItem& item = m_pItems[i];
    item.m_score = Score(item, keywords);
    if (item.m_score != 0) AddItem(item);
  }
  SortList(4);
  int rankColumn = (Options() & kTSICustomize) ? 2 : 4;
  int entries = int(keywords.size());
  int ranked = 0;
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    auto* item = reinterpret_cast<CObjectListItem*>(m_list.GetItemData(row));
    CString rank;
    if (item && item->m_score != 0) {
      float percent = std::min(item->m_score / float(3 * (entries - 1) + 12) * 100.0f, 100.0f);
      rank.Format("%.0f%%", double(percent));
      ++ranked;
    }
    m_list.SetItemText(row, rankColumn, rank);
  }
  m_keywords.SendMessage(EM_SETSEL, 0, -1);
  OnKeywordsSetFocus();
  CString found;
  found.Format(ObjListText(IDS_TSI_FOUND), ranked);
  ShowDescription(found);
}

BOOL CTSIPageTwo::OnCommand(WPARAM wp, LPARAM lp) {
  if (LOWORD(wp) == IDC_TSI_FIND && HIWORD(wp) == BN_CLICKED) {
    OnFind();
    return TRUE;
  }
  if (LOWORD(wp) == IDC_TSI_KEYWORDS && HIWORD(wp) == EN_SETFOCUS) {
    OnKeywordsSetFocus();
    return TRUE;
  }
  if (LOWORD(wp) == IDC_TSI_KEYWORDS && HIWORD(wp) == EN_KILLFOCUS) {
    OnKeywordsKillFocus();
    return TRUE;
  }
  return CTSISuperPage::OnCommand(wp, lp);
}

BOOL CTSIPageTwo::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
  BOOL handled = CTSISuperPage::OnNotify(wp, lp, result);
  auto* hdr = reinterpret_cast<NMHDR*>(lp);
  if (hdr->idFrom == IDC_TSI_LIST && hdr->code == LVN_ITEMCHANGED) m_bHint = 0;
  return handled;
}
