// The XML report: a root element holding one XForms-style xform element per
// run over a form, with a fixed model, the descriptions of the report's
// fields and one entry element per request. Diaries, status histories,
// currencies and attachments are broken into their parts; attachments of a
// known size are fetched beside the document and referenced by file name.
//
// The document is written in blocks, one EmitLine each, so an empty line
// follows every block. An append (the engine has taken the closing root line
// out of the file) adds only the xform element and a new closing line. A
// cancel or a write error leaves the document unclosed; a failed fetch still
// closes it.
#include "csfldinst.h"
#include "csschema.h"
#include "mbutil.h"
#include "reportdata.h"
#include "zfcschma.h"

namespace {

constexpr char kXmlDiaryEntry = 3;  // ends an entry of a diary or a status history
constexpr char kXmlPartEnd = 4;     // ends a part of an entry or of a currency

constexpr char kXmlModel[] =
    "\t<model>\n\t\t<group name=\"field-info\" minOccurs=\"1\" maxOccurs=\"1\">\n"
    "\t\t<group name=\"field\" minOccurs=\"1\" maxOccurs=\"*\">\n"
    "\t\t\t<string name=\"name\" />\n"
    "\t\t\t<number name=\"id\" long=\"true\"/>\n"
    "\t\t\t<string name=\"type\" range=\"closed\">\n"
    "\t\t\t\t<value>CHAR</value>\n"
    "\t\t\t\t<value>TIME</value>\n"
    "\t\t\t\t<value>DECIMAL</value>\n"
    "\t\t\t\t<value>REAL</value>\n"
    "\t\t\t\t<value>INT</value>\n"
    "\t\t\t\t<value>ENUM</value>\n"
    "\t\t\t\t<value>ATTACH</value>\n"
    "\t\t\t\t<value>DIARY</value>\n"
    "\t\t\t\t<value>TIMEOFDAY</value>\n"
    "\t\t\t\t<value>DATE</value>\n"
    "\t\t\t\t<value>CURRENCY</value>\n"
    "\t\t\t\t<value>NULL</value>\n"
    "\t\t\t</string>\n"
    "\t\t</group>\n"
    "\t\t</group>\n"
    "\t\t<group name=\"entry\" minOccurs=\"1\" maxOccurs=\"*\">\n"
    "\t\t\t<group name=\"field_value\" minOccurs=\"1\" maxOccurs=\"*\">\n"
    "\t\t\t\t<string name=\"value\" maxOccurs=\"*\" />\n"
    "\t\t\t\t<group name=\"status_history\" maxOccurs=\"*\">\n"
    "\t\t\t\t\t<string name=\"date\" maxOccurs=\"*\" />\n"
    "\t\t\t\t\t<string name=\"user\" maxOccurs=\"*\" />\n"
    "\t\t\t\t</group>\n"
    "\t\t\t\t<group name=\"currency\" maxOccurs=\"*\">\n"
    "\t\t\t\t\t<string name=\"currency_value\" maxOccurs=\"*\" />\n"
    "\t\t\t\t\t<string name=\"currency_type\" maxOccurs=\"*\" />\n"
    "\t\t\t\t\t<string name=\"currency_date\" maxOccurs=\"*\" />\n"
    "\t\t\t\t\t<string name=\"currency_functional\" maxOccurs=\"*\" />\n"
    "\t\t\t\t</group>\n"
    "\t\t\t\t<group name=\"diary\" maxOccurs=\"*\">\n"
    "\t\t\t\t\t<string name=\"date\" maxOccurs=\"*\" />\n"
    "\t\t\t\t\t<string name=\"user\" maxOccurs=\"*\" />\n"
    "\t\t\t\t\t<string name=\"diary_content\" maxOccurs=\"*\" />\n"
    "\t\t\t\t</group>\n"
    "\t\t\t</group>\n"
    "\t\t</group>\n"
    "\t</model>\n";

// The markup characters of a name written inside an attribute or element.
void EncodeXmlMarkup(CGNString& text)
{
  text.Replace("&", "&amp;");
  text.Replace("<", "&lt;");
  text.Replace(">", "&gt;");
}

// The charset the declaration names: the Japanese code sets that are
// written converted are EUC-JP in the file.
CGNString XmlCharset(int nCodeSet)
{
  if (nCodeSet == 3 || nCodeSet == 5)
    return "euc-jp";
  char szCharset[64] = {};
  SetCharset(szCharset, nCodeSet);
  return szCharset;
}

// A diary: time, character 4, user, character 4, content, character 3 per
// entry.
void FormatXmlDiary(const CGNString& text, CGNString& out)
{
  enum { kDate, kUser, kBetween } state = kDate;
  out += "\n\t\t\t\t<diary>\n\t\t\t\t\t<date>";
  for (const char* p = text; *p; ++p) {
    if (*p == kXmlDiaryEntry) {
      out += "</diary_content>\n\t\t\t\t</diary>\n";
      state = kBetween;
      continue;
    }
    if (*p == kXmlPartEnd) {
      if (state == kDate) {
        out += "</date>\n\t\t\t\t\t<user>";
        state = kUser;
      } else if (state == kUser) {
        out += "</user>\n\t\t\t\t\t<diary_content>";
      }
      continue;
    }
    if (state == kBetween) {
      out += "\t\t\t\t<diary>\n\t\t\t\t\t<date>";
      state = kDate;
    }
    out += *p;
  }
}

// A status history: per status of the form, time, character 4, user and
// character 3 when it was entered, character 3 alone when it was not.
void FormatXmlStatusHistory(const CGNString& text, CGNString& out)
{
  bool bInside = false;
  out += '\n';
  for (const char* p = text; *p; ++p) {
    if (*p == kXmlDiaryEntry) {
      out += bInside ? "</user>\n\t\t\t\t</status_history>\n" : "\t\t\t\t<status_history>\n\t\t\t\t</status_history>\n";
      bInside = false;
      continue;
    }
    if (*p == kXmlPartEnd) {
      if (bInside)
        out += "</date>\n\t\t\t\t\t<user>";
      continue;
    }
    if (!bInside) {
      out += "\t\t\t\t<status_history>\n\t\t\t\t\t<date>";
      bInside = true;
    }
    out += *p;
  }
}

// An attachment: its file beside the document (location type 1), or its
// name alone (0).
void FormatXmlAttachment(bool bExported, const CGNString& text, CGNString& out)
{
  out += "\n\t\t\t\t<attach_value>\n\t\t\t\t\t<attach_loc>\n";
  if (bExported) {
    out += "\t\t\t\t\t\t<loc_type>1</loc_type>\n\t\t\t\t\t\t<filename>";
    out += text;
    out += "</filename>\n";
  } else {
    out += "\t\t\t\t\t\t<loc_type>0</loc_type>\n\t\t\t\t\t\t<buffer>";
    out += text;
    out += "</buffer>\n";
  }
  out += "\t\t\t\t\t</attach_loc>\n\t\t\t\t</attach_value>\n";
}

// A currency: amount, code, conversion date and the functional currencies,
// each part closed by character 4.
void FormatXmlCurrency(const CGNString& text, CGNString& out)
{
  static const char* const kCloses[] = {
      "</currency_value>\n\t\t\t\t\t<currency_type>",
      "</currency_type>\n\t\t\t\t\t<currency_date>",
      "</currency_date>\n\t\t\t\t\t<currency_functional>",
      "</currency_functional>\n\t\t\t\t</currency>\n",
  };
  int nPart = 0;
  out += "\n\t\t\t\t<currency>\n\t\t\t\t\t<currency_value>";
  for (const char* p = text; *p; ++p) {
    if (*p == kXmlPartEnd) {
      out += kCloses[nPart];
      if (nPart < 3)
        ++nPart;
    } else {
      out += *p;
    }
  }
}

}  // namespace

bool CReportEngine::WriteXmlReport(CZQStatusList& status, CReportProgress& progress, bool bAppend)
{
  const CReportColumnList& columns = m_work.m_columns;
  const int nCount = columns.GetCount();
  m_work.m_nColumnCount = nCount;
  const bool bConvert = IsConvertedCodeSet(m_nCodeSet);
  CCSFieldInstanceList& fields = m_pForm->GetFieldInstances();
  std::vector<int> types(size_t(nCount), -1);
  for (int i = 0; i < nCount; ++i)
    types[size_t(i)] = ReportData::FieldTypeOf(fields.FindField(columns.GetItem(i)->m_fieldId));

  if (m_bHeader) {
    if (!bAppend) {
      CGNString declaration("<?xml version=\"1.0\" encoding=\"");
      declaration += XmlCharset(m_nCodeSet);
      declaration += "\"?>\n";
      EmitLine(declaration, false, bConvert);
      EmitLine("<zqsystem_xml_report>\n", false, bConvert);
    }
    CGNString formName(m_pForm->GetSchemaName().GetName());
    formName.ExpandSpecials();
    EncodeXmlMarkup(formName);
    CGNString xform("<xform id = \"");
    xform += formName;
    xform += "\" xmlns=\"http://www.w3.org/2000/xforms\">\n";
    EmitLine(xform, false, bConvert);
    EmitLine(kXmlModel, false, bConvert);

    CGNString info("\t<instance>\n\t\t<field-info>\n");
    for (int i = 0; i < nCount; ++i) {
      const CReportColumn& column = *columns.GetItem(i);
      if (!ReportData::IsColumnTaken(column, true))
        continue;
      CGNString name = ReportData::ColumnName(column);
      ReportData::EscapeColumnName(name);
      EncodeXmlMarkup(name);
      CGNString id;
      id.sprintf(" %lu", static_cast<unsigned long>(column.m_fieldId));
      const int nType = types[size_t(i)];
      info += "\t\t\t<field>\n\t\t\t\t<name>";
      info += name;
      info += "</name>\n\t\t\t\t<id>";
      info += id;
      info += "</id>\n\t\t\t\t<type>";
      info += nType < 0 ? "" : nType == kFieldTypeNone ? "NULL" : ReportData::FieldTypeName(nType);
      info += "</type>\n\t\t\t</field>\n";
    }
    info += "\t\t</field-info>\n";
    EmitLine(info, false, bConvert);
  }

  int nExported = 0;  // numbers the exported files of this run
  const EntryStep end = ForEachReportEntry(status, progress, [&](const CZQFieldValueList& values, int j) {
    CGNString block("\t\t<entry>\n");
    for (int i = 0; i < nCount; ++i) {
      const CReportColumn& column = *columns.GetItem(i);
      if (!ReportData::IsColumnTaken(column, true))
        continue;
      const ZQInternalId id = column.m_fieldId;
      const bool bPassword = id == kPasswordFieldId || id == kEncryptedPasswordFieldId;
      const CZQFieldValueStruct* pValue = FindColumnValue(values, i, id);
      CGNString text;
      bool bExported = false;
      if (pValue && bPassword) {
        text = ReportData::PasswordText(id, pValue->GetValue());
      } else if (pValue) {
        const CZQValueStruct& value = pValue->GetValue();
        value.ToXmlText(text);
        if (value.GetDataType() == ZQDATA_TYPE_ATTACH)
          bExported = ReportData::ExportValueAttachment(*this, j, id, value, text, nExported, status) ==
                      ReportData::kExported;
      }

      block += "\t\t\t<field_value>";
      const int nType = types[size_t(i)];
      if (!text.IsEmpty()) {
        text.EncodeXMLString();
        if (nType == kFieldTypeDiary) {
          FormatXmlDiary(text, block);
        } else if (id == ReportText::kStatusHistoryId) {
          FormatXmlStatusHistory(text, block);
        } else if (nType == kFieldTypeAttach) {
          FormatXmlAttachment(bExported, text, block);
        } else if (nType == kFieldTypeCurrency) {
          FormatXmlCurrency(text, block);
        } else {
          block += "\n\t\t\t\t<value>";
          block += text;
          block += "</value>\n";
        }
      } else if ((pValue && !pValue->GetValue().IsNull()) || bPassword) {
        block += "\n\t\t\t\t<value></value>\n";
      }
      block += "\t\t\t</field_value>\n";
    }
    block += "\t\t</entry>\n";
    EmitLine(block, false, bConvert);
  });
  if (end == kEntryStop)
    return false;
  EmitLine("\t</instance>\n</xform>\n", false, bConvert);
  EmitLine("</zqsystem_xml_report>", false, bConvert);
  // A failed fetch ends the report where it is, closed; the run still fails.
  return end == kEntryReady;
}
