// Form defaults files (see csdefaults.h).
#include "csdefaults.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "csadapter.h"
#include "cscachefile.h"
#include "cskeptrecords.h"
#include "csfactry.h"
#include "csfldinst.h"
#include "csmsg.h"
#include "csschema.h"
#include "csvalue.h"
#include "cswfkeyword.h"
#include "csworkspace.h"
#include "osfile.h"
#include "zfcform.h"
#include "zfcmsgcat.h"
#include "zfcschma.h"

bool CFormDefaultsFile::Read(CCSSchema& form)
{
  CAppAdapter* pSession = form.GetSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CZQServer* pServer = pWorkspace ? pWorkspace->GetServer(form.GetServerName().GetName()) : nullptr;
  if (!pServer || !form.GetSchema())
    return false;
  CZQStatusList status;
  CCSSchemaFactory* pFactory = pSession->GetSchemaFactory(pServer, &status);
  CGNString folder;
  if (!pFactory ||
      !pFactory->GetFormFilePath(form.GetSchema()->m_name.GetName(), form.GetServerName().GetName(), folder))
    return false;
  m_path = folder;
  m_path += ".zqd";
  struct _stat info;
  char* pBuffer = nullptr;
  if (OSFileStat(m_path, info) != 0 || !OSGetFileContents(pBuffer, m_path))
    return false;
  const char* pRest = strchr(pBuffer, '\n');
  CGNString rest(pRest ? pRest + 1 : ""), trimmed;
  delete[] pBuffer;
  rest.LeftTrim(trimmed);
  ReadDefaultsLines(trimmed, [&form](ZQInternalId id, const CGNString& value) {
    CCSFieldInstance* pField = form.GetFieldInstances().FindField(id);
    CZQDataField* pData = pField && pField->GetField() ? pField->GetField()->AsDataField() : nullptr;
    if (!pData || pField->GetField()->GetFieldType() == kFieldTypeAttach)
      return;
    pField->SetValueFromText(value, 0);
    pData->SetDefaultValueText(value);
  });
  return true;
}

namespace {

// The file is text as the program's other files are: every line break,
// those inside a value too, is written CR LF.
std::string WithCrLf(const CGNString& line)
{
  std::string text;
  for (const char* p = line; *p; ++p) {
    if (*p == '\n')
      text += '\r';
    text += *p;
  }
  return text;
}

}  // namespace

bool CFormDefaultsFile::Write(CCSSchema& form)
{
  if (m_path.IsEmpty())
    return false;
  // The new line of every data field with a text, in the form's order; the
  // data fields without one own their old lines too, which go. Attachment
  // lines are the reader's to skip: they stay as they are.
  std::vector<CNewRecord> lines;
  std::set<ZQInternalId> owned;
  CCSFieldInstanceList& fields = form.GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& field = *fields.GetItem(i);
    CZQDataField* pData = field.GetField() ? field.GetField()->AsDataField() : nullptr;
    if (!pData || field.GetField()->GetFieldType() == kFieldTypeAttach)
      continue;
    owned.insert(field.GetFieldId());
    CCSValue& value = *field.GetValue();
    const int nType = field.GetField()->GetFieldType();
    CGNString text;
    if (value.IsNull() || nType == kFieldTypeChar || nType == kFieldTypeDiary) {
      const CZQValueStruct* pDefault = pData->GetDefaultValue();
      if (pDefault && pDefault->IsCharOrDiary())
        text = pDefault->GetCharValue();
      else if (pDefault && !pDefault->IsNull())
        CZQValueStruct(*pDefault).FormatForDisplay(text);
    } else if (value.GetDataType() == ZQDATA_TYPE_ENUM) {
      value.FormatForDisplay(text);
    } else if (value.GetDataType() == ZQDATA_TYPE_KEYWORD) {
      GetKeywordReferenceText(text, int(value.GetKeyword()));
    } else {
      value.GetSaveText(text);
    }
    if (text.IsEmpty())
      continue;
    CGNString encoded, line;
    EncodeDefaultsValue(text, encoded);
    line.sprintf("%d ", int(field.GetFieldId()));
    line += encoded;
    line += "\n";
    lines.push_back({std::to_string(field.GetFieldId()), WithCrLf(line)});
  }
  std::string old;
  if (!ReadWholeFile(m_path, old))
    old.clear();
  const size_t afterHeader = old.find('\n');
  old = afterHeader == std::string::npos ? std::string() : old.substr(afterHeader + 1);
  std::vector<CTextRecord> records;
  ForEachDefaultsRecord(old, [&](const CDefaultsRecord& record) {
    const bool bOwned = record.bField && owned.count(record.id);
    records.push_back({bOwned ? std::to_string(record.id) : std::string(), record.begin, record.end});
  });

  CCSCacheFile file(m_path);
  file.OmitEndRecord();
  CGNString header;
  GetMessageTextByNumber(GetMessageCatalog(), header, IDS_DEFAULTS_HEADER);
  header += form.GetSchema() ? form.GetSchema()->m_name.GetName() : "";
  header += "\n";
  const std::string headerLine = WithCrLf(header);
  const bool ok = file.Open() && file.Write(headerLine.data(), headerLine.size()) &&
                  WriteKeepingOtherRecords(file, old, records, lines, nullptr, "\r\n");
  return ok && file.Commit();
}
