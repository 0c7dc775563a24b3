// The form view's rules as plain functions: which commands a window
// enables, which labels title it and its banner, the banner's texts, the
// action-button access that Save's state asks, and the texts of the search
// submenus' items.
#include "formview.h"

#include "zquserres.h"

namespace {

// Next and Previous (and Save and Next) step through the results list
// while it shows the selection, else through the step list.
bool CanStep(const FormCommandFacts& f)
{
  if (f.selectionSet && f.resultsVisible)
    return f.resultCount > 1 && f.listRows != 0;
  return (f.pickedCount > 0 ? f.pickedCount : f.selectedCount) > 1;
}

bool ShowsRequest(int nMode) { return nMode == 3 || nMode == 4; }

}  // namespace

bool NavigationCountsHold(const FormCommandFacts& f)
{
  if (f.selectionSet && f.resultsVisible)
    return f.resultCount > 1 && f.selectedCount > 0;
  return f.selectedCount > 1;
}

bool IsFormCommandEnabled(UINT id, const FormCommandFacts& f)
{
  const int m = f.mode;
  const bool bCanSave = f.Flag(406) && m != 2 && m != 3 && f.modified;
  switch (id) {
  case ID_FORM_SAVE:
    return bCanSave;
  case ID_FORM_SEARCH:
    return m == 2 && f.Flag(412);
  case ID_FORM_SAVE_AND_NEXT:
    return bCanSave && f.detailsVisible && CanStep(f);
  case ID_FORM_COPY_TO_NEW:
    return !f.multiServer && (m == 4 || m == 2);
  case ID_FORM_SET_TO_DEFAULTS:
    return !f.multiServer && m != 3 && m != 4 && m != 5 && f.Flag(411);
  case ID_FORM_NEW_REQUEST:
    return m != 1 && f.Flag(414) && (f.formType != 2 || f.serverMajor > 4);
  case ID_FORM_NEW_SEARCH:
    return !f.multiServer && m != 2 && f.Flag(413);
  case ID_FORM_NEXT:
  case ID_FORM_PREVIOUS:
    return ShowsRequest(m) && f.detailsVisible && CanStep(f);
  case ID_FORM_NEXT_CHUNK:
    return ShowsRequest(m) && f.selectionSet && f.chunked && f.chunkStart + f.chunkSize < f.totalMatches;
  case ID_FORM_PREVIOUS_CHUNK:
    return ShowsRequest(m) && f.selectionSet && f.chunked && f.chunkStart > 0;
  case ID_FORM_CLEAR_ALL:
    return m != 3 && m != 4 && f.Flag(410);
  default:
    return false;
  }
}

int GetDocumentTitleLabel(int nMode)
{
  static const int kLabels[] = {900, 901, 904, 902, 903};
  return nMode >= 1 && nMode <= 5 ? kLabels[nMode - 1] : 0;
}

int GetBannerTitleLabel(int nMode)
{
  static const int kLabels[] = {900, 901, 902, 902, 903};
  return nMode >= 1 && nMode <= 5 ? kLabels[nMode - 1] : 0;
}

void ComposeBannerText(const char* pszTitle, const char* pszA, const char* pszB, const char* pszForm,
                       const char* pszRequest, CGNString& main, CGNString& second)
{
  const CGNString title(pszTitle), a(pszA), b(pszB);
  second.Empty();
  main = title;
  main += " ";
  if (!a.IsEmpty()) {
    main += a;
    if (!b.IsEmpty()) {
      second = title;
      second += " ";
      second += b;
    }
  } else {
    main += b.IsEmpty() ? pszForm : pszB;
  }
  if (pszRequest && *pszRequest) {
    main += " ";
    main += pszRequest;
    if (!second.IsEmpty()) {
      second += " ";
      second += pszRequest;
    }
  }
}

void GetSaveActionAccess(int nMode, bool bSaveEnabled, int& n1001, int& n1003)
{
  const int kReadWrite = 1, kDisabled = 2, kKept = -1;
  if (bSaveEnabled && nMode == 1) {
    n1001 = kReadWrite, n1003 = kKept;
  } else if (bSaveEnabled && nMode == 4) {
    n1001 = kKept, n1003 = kReadWrite;
  } else {
    n1001 = n1003 = kDisabled;
  }
}

void FormatSearchMenuItem(int nIndex, const char* pszName, CGNString& text)
{
  CGNString name(pszName ? pszName : "");
  name.Replace("&", "&&");
  text.sprintf("&%d %s", nIndex + 1, static_cast<const char*>(name));
}
