// A report definition brought to a form and made ready for a run (see
// csrepdef.h): texts between their display and stored forms, columns bound
// to the form's fields, and the separators as output writes them.
#include "csrepdef.h"

#include <algorithm>

#include "csfldinst.h"
#include "genlist.h"
#include "csmsg.h"
#include "csqualparse.h"
#include "csschema.h"
#include "zfcschma.h"
#include "cswfkeyword.h"
#include "zfcmsgcat.h"

namespace {

using namespace ReportText;

constexpr unsigned kMaxSeparator = 1024;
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

// Escapes turned into characters and line feeds into blanks.
CGNString PrepareSeparator(const CGNString& text)
{
  CGNString out(text);
  out.UnexpandSpecials();
  out.Replace('\n', ' ');
  return out;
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
    CGNString& label = bToStored ? p->m_storedLabel : p->m_displayLabel;
    ConvertFieldReferences(form, label, bToStored);
    ConvertKeywords(label, bToStored);
  }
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

void CReportDefinition::PrepareSeparators()
{
  if (m_nCharsPerLine < 0)
    return;
  m_effectiveColumnSeparator = PrepareSeparator(m_columnSeparator);
  if (m_effectiveColumnSeparator.IsEqualNoCase(CGNString("TAB")))
    m_effectiveColumnSeparator = "\t";
  const unsigned nSeparator = m_effectiveColumnSeparator.GetLength();

  const CGNString pattern = PrepareSeparator(m_titleSeparator);
  m_titleUnderline.Empty();
  if (!pattern.IsEmpty()) {
    unsigned nRunning = 0;
    for (int i = 0; i < m_columns.GetCount(); ++i) {
      if (i > 0) {
        m_titleUnderline += m_effectiveColumnSeparator;
        nRunning += nSeparator;
      }
      nRunning = std::min(nRunning + unsigned(std::max(m_columns.GetItem(i)->m_nWidth, 0)), kMaxSeparator);
      while (m_titleUnderline.GetLength() < nRunning)
        m_titleUnderline += pattern;
      m_titleUnderline.Truncate(nRunning);
    }
  }

  long nWidth = 0;
  if (m_columns.GetCount() > 0) {
    if (m_nFormat == kColumn) {
      for (int i = 0; i < m_columns.GetCount(); ++i)
        nWidth += std::max(m_columns.GetItem(i)->m_nWidth, 0) + (i > 0 ? long(nSeparator) : 0);
    } else {
      nWidth = long(m_nCharsPerLine) - m_nRightMargin - m_nLeftMargin;
    }
  }
  if (nWidth > long(kMaxSeparator) - 1)
    nWidth = kMaxSeparator;
  m_effectiveRequestSeparator.Empty();
  if (nWidth <= 0)
    return;
  CGNString text(m_requestSeparator);
  text.UnexpandSpecials();
  if (text.GetAt(0) == '\n')
    m_effectiveRequestSeparator = "\r\n";
  CGNStringList pieces;
  text.Split(pieces, '\n');
  for (int i = 0; i < pieces.GetCount(); ++i) {
    const CGNString& piece = *pieces.GetItem(i);
    if (!piece.IsEmpty()) {
      CGNString line;
      while (line.GetLength() < unsigned(nWidth))
        line += piece;
      line.Truncate(unsigned(nWidth));
      m_effectiveRequestSeparator += line;
    }
    m_effectiveRequestSeparator += "\r\n";
  }
}
