// Form defaults files (see csdefaults.h).
#include "csdefaults.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "csadapter.h"
#include "cscachefile.h"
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

namespace {

// Trailing backslashes of a line: an odd count ends in the continuation
// mark, the pairs before it are escaped backslashes of the value.
size_t TrailingBackslashes(const std::string& line)
{
  size_t n = 0;
  while (n < line.size() && line[line.size() - 1 - n] == '\\')
    ++n;
  return n;
}

// The line's value part with its escaped backslashes read back as one;
// bContinues when the value goes on on the next line.
std::string Unescape(const std::string& line, bool& bContinues)
{
  const size_t n = TrailingBackslashes(line);
  bContinues = (n % 2) == 1;
  return line.substr(0, line.size() - n) + std::string(n / 2, '\\');
}

void AppendDoubled(std::string& out, const std::string& run) { out += run + run; }

}  // namespace

void ReadDefaultsLines(const char* pszText, const std::function<void(ZQInternalId, const CGNString&)>& apply)
{
  std::string text(pszText ? pszText : "");
  // Only a CR right before a LF is a line end's.
  std::string lf;
  lf.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
      lf += text[i];
  size_t pos = 0;
  auto nextLine = [&](std::string& line) {
    if (pos >= lf.size())
      return false;
    const size_t end = lf.find('\n', pos);
    line = lf.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end == std::string::npos ? lf.size() : end + 1;
    return true;
  };
  std::string line;
  while (nextLine(line)) {
    const size_t blank = line.find(' ');
    const std::string idText = line.substr(0, blank);
    char* pEnd = nullptr;
    const unsigned long long id = strtoull(idText.c_str(), &pEnd, 10);
    bool bContinues = false;
    std::string value = Unescape(blank == std::string::npos ? std::string() : line.substr(blank + 1), bContinues);
    if (bContinues) {
      // A value that is the mark alone starts with a blank.
      if (value.empty())
        value = " ";
      value += '\n';
      std::string next;
      while (nextLine(next) && !next.empty()) {
        value += Unescape(next, bContinues);
        if (!bContinues)
          break;
        value += '\n';
      }
    }
    if (pEnd != idText.c_str() && id <= 0xffffffffull)
      apply(ZQInternalId(id), CGNString(value.c_str()));
  }
}

void EncodeDefaultsValue(const CGNString& value, CGNString& line)
{
  std::string text(static_cast<const char*>(value));
  std::string out, run;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      run += c;
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      continue;  // the break keeps only its LF
    if (c == '\n') {
      AppendDoubled(out, run);
      out += "\\\n";
    } else {
      out += run;
      out += c;
    }
    run.clear();
  }
  AppendDoubled(out, run);
  line = out.c_str();
}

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

bool CFormDefaultsFile::Write(CCSSchema& form)
{
  if (m_path.IsEmpty())
    return false;
  CCSCacheFile file(m_path);
  file.OmitEndRecord();
  CGNString header;
  GetMessageTextByNumber(GetMessageCatalog(), header, IDS_DEFAULTS_HEADER);
  header += form.GetSchema() ? form.GetSchema()->m_name.GetName() : "";
  header += "\n";
  if (!file.Open() || !file.WriteText(header))
    return false;
  CCSFieldInstanceList& fields = form.GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& field = *fields.GetItem(i);
    CZQDataField* pData = field.GetField() ? field.GetField()->AsDataField() : nullptr;
    if (!pData)
      continue;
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
    if (!file.WriteText(line))
      return false;
  }
  return file.Commit();
}
