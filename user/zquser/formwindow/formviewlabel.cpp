// A field symbol's label clicked in the form view: while the frame's
// advanced search bar is shown, the field's quoted label goes into the
// bar's text, or a display-only field (which no search can name) gets a
// notice instead.
#include "formview.h"

#include "afxmod.h"
#include "csfldinst.h"
#include "formdoc.h"
#include "querybar.h"
#include "zfcschma.h"
#include "zquserres.h"

namespace {

constexpr size_t kMaxLabel = 255;

}  // namespace

LRESULT CMDIFormView::OnFieldLabelClick(WPARAM, LPARAM lp)
{
  CCSFieldInstance* pField = FindFieldBySymbol(reinterpret_cast<SymbolBase*>(lp));
  CZQBaseField* pDef = pField ? pField->GetField() : nullptr;
  if (!pDef || !pDef->HasDisplayInstance(pField->GetVui()))
    return 1;
  CGNString label;
  if (!pField->ReadViewLabel(label) || label.IsEmpty())
    label = pDef->GetName();
  if (label.GetLength() > kMaxLabel)
    label.Truncate(kMaxLabel);
  CGNString quoted;
  CQueryLineBar::QuoteText(label, '\'', quoted);
  if (!IsQueryBarVisible())
    return 1;
  CZQDataField* pData = pDef->AsDataField();
  if (pData && pData->GetOption() == CZQDataField::kOptionDisplayOnly) {
    CGNString notice;
    notice.LoadStringResource(IDS_MSG_DISPLAY_ONLY);
    CGNString text;
    text.sprintf(notice, static_cast<const char*>(quoted));
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  } else {
    GetQueryBar()->Insert(quoted);
  }
  return 1;
}
