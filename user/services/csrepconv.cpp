// A report definition brought to a form (see csrepdef.h): texts between
// their display and stored forms and columns bound to the form's fields.
#include "csrepdef.h"

#include "csfldinst.h"
#include "csmsg.h"
#include "csqualparse.h"
#include "csschema.h"
#include "zfcschma.h"
#include "cswfkeyword.h"
#include "zfcmsgcat.h"

namespace {

using namespace ReportText;

const char kStoredPage[] = "$--2$";

// The page keyword and every other keyword between their two forms.
void ConvertKeywords(CGNString& text, bool bToStored)
{
  CGNString page;
  GetMessageTextByNumber(GetMessageCatalog(), page, IDS_PAGE_KEYWORD);
  if (bToStored)
    text.Replace(page, kStoredPage);
  else
    text.Replace(kStoredPage, page);
  ConvertKeywordReferences(text, bToStored);
}

// A reference the form does not name as a field, rewritten in quotes by
// the qualification reader (mode 0 to ids, 1 to names). One the reader
// cannot take stays as typed: the label's text is the user's.
void RewriteUnknownReference(CCSSchema& form, CGNString& ref, int nMode)
{
  CGNString quoted("'");
  quoted += ref;
  quoted += "'";
  if (RewriteQualificationFieldRefs(quoted, form, nMode) == 0 && !quoted.IsEmpty())
    ref = quoted;
}

CGNString ConvertReference(CCSSchema& form, const CGNString& ref, bool bToStored)
{
  CCSFieldInstanceList& fields = form.GetFieldInstances();
  const bool bNumber = IsFieldIdText(ref);
  CGNString out(ref);
  if (bToStored && !bNumber) {
    // A keyword reference keeps its name for the keyword step after this.
    if (IsKeywordReference(ref, false))
      return out;
    if (CCSFieldInstance* p = fields.FindFieldByText(ref, false)) {
      out.sprintf("%ld", long(p->GetFieldId()));
    } else {
      RewriteUnknownReference(form, out, 0);
    }
  } else if (!bToStored) {
    const ZQInternalId leading = ZQInternalId(strtoul(ref, nullptr, 10));
    CCSFieldInstance* pLeading = fields.FindField(leading);
    const bool bCurrencyPart = pLeading && pLeading->GetDataKind() == kFieldTypeCurrency;
    if (!bNumber && leading != kStatusHistoryId && !bCurrencyPart)
      return out;
    CCSFieldInstance* pField = bNumber ? pLeading : fields.FindFieldByText(ref, false);
    if (pField) {
      if (!pField->ReadViewLabel(out))
        out = form.FindFieldNameById(pField->GetFieldId());
    } else {
      RewriteUnknownReference(form, out, 1);
    }
  }
  CGNString trimmed;
  out.LeftRightTrim(trimmed);
  const unsigned n = trimmed.GetLength();
  if (n >= 2 && trimmed.GetAt(0) == '\'' && trimmed.GetAt(int(n) - 1) == '\'')
    trimmed.SubStrInBytes(1, int(n) - 2);
  return trimmed;
}

// The texts between two dollar signs, left to right.
void ConvertFieldReferences(CCSSchema& form, CGNString& text, bool bToStored)
{
  CGNString out;
  const char* p = text;
  for (const char* pOpen; (pOpen = strchr(p, '$')) != nullptr;) {
    const char* pClose = strchr(pOpen + 1, '$');
    if (!pClose)
      break;
    out.AppendNChars(p, unsigned(pOpen + 1 - p));
    CGNString ref;
    ref.CopyNBytes(pOpen + 1, unsigned(pClose - pOpen - 1));
    out += ConvertReference(form, ref, bToStored);
    out += '$';
    p = pClose + 1;
  }
  out += p;
  text = out;
}

}  // namespace

void CReportDefinition::ConvertTexts(CCSSchema& form, bool bToStored)
{
  for (CGNString* p : {&m_title, &m_header, &m_footer})
    ConvertKeywords(*p, bToStored);
  if (!bToStored)
    BindColumnsToForm(form);
  for (int i = 0; i < m_statistics.GetCount(); ++i) {
    CReportStatistic* p = m_statistics.GetItem(i);
    ConvertStatisticLabel(form, bToStored ? p->m_storedLabel : p->m_displayLabel, bToStored);
  }
}

void ConvertStatisticLabel(CCSSchema& form, CGNString& label, bool bToStored)
{
  ConvertFieldReferences(form, label, bToStored);
  ConvertKeywords(label, bToStored);
}

void CReportDefinition::BindColumnsToForm(CCSSchema& form)
{
  for (int i = 0; i < m_columns.GetCount();) {
    CReportColumn* p = m_columns.GetItem(i);
    if (CCSFieldInstance* pField = form.GetFieldInstances().FindField(p->m_fieldId)) {
      pField->GetLabel(p->m_fieldName);
      ++i;
    } else {
      m_columns.RemoveAt(i);
    }
  }
}
