// The text of task files, parsed and formatted (see taskfile.h); the files
// themselves are opened and closed in taskfile.cpp.
#include "taskfile.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

CString TrimBlanks(const std::string& text, size_t first, size_t last)
{
  while (first < last && strchr(" \t\r", text[first]))
    ++first;
  while (last > first && strchr(" \t\r", text[last - 1]))
    --last;
  return CString(text.substr(first, last - first));
}

// A value the line form cannot carry as it stands (a line break, blanks the
// reader trims, a leading quote) is written as a quoted text with C escapes.
bool NeedsQuotes(const CString& value)
{
  const char* p = value;
  const size_t n = strlen(p);
  return n && (strpbrk(p, "\r\n") || strchr(" \t", p[0]) || strchr(" \t", p[n - 1]) || p[0] == '"');
}

CString QuoteValue(const CString& value)
{
  if (!NeedsQuotes(value))
    return value;
  std::string quoted = "\"";
  for (const char* p = value; *p; ++p) {
    switch (*p) {
    case '\\': quoted += "\\\\"; break;
    case '"': quoted += "\\\""; break;
    case '\n': quoted += "\\n"; break;
    case '\r': quoted += "\\r"; break;
    default: quoted += *p;
    }
  }
  quoted += '"';
  return CString(quoted.c_str());
}

// The quoted form back; any other value, or a quoted one that the writer
// could not have written (a bare quote or an unknown escape inside), as it
// stands.
CString UnquoteValue(const CString& value)
{
  const std::string text = static_cast<const char*>(value);
  if (text.size() < 2 || text.front() != '"' || text.back() != '"')
    return value;
  std::string plain;
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    char c = text[i];
    if (c == '"')
      return value;
    if (c == '\\') {
      if (i + 2 >= text.size())
        return value;
      switch (text[++i]) {
      case '\\': c = '\\'; break;
      case '"': c = '"'; break;
      case 'n': c = '\n'; break;
      case 'r': c = '\r'; break;
      default: return value;
      }
    }
    plain += c;
  }
  return CString(plain.c_str());
}

}  // namespace

bool TaskFileRecord::ParseTaskFileText(const std::string& text)
{
  // A NUL byte would cut a name or a server where it stands: no task file
  // holds one.
  if (text.find('\0') != std::string::npos)
    return false;
  bool bSection = false;
  for (size_t start = 0; !text.empty() && start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    if (!bSection) {
      bSection = TrimBlanks(text, start, end).CompareNoCase("[Shortcut]") == 0;
    } else {
      const size_t equals = text.find('=', start);
      if (equals < end)
        ParseTaskFileLine(TrimBlanks(text, start, equals), UnquoteValue(TrimBlanks(text, equals + 1, end)));
    }
    start = end + 1;
  }
  return bSection && IsValidTaskFile();
}

void TaskFileRecord::ParseTaskFileLine(const CString& key, const CString& value)
{
  using namespace taskfilekey;
  if (key.CompareNoCase(kType) == 0) {
    m_type = atoi(value);
    return;
  }
  if (key.CompareNoCase(kJoin) == 0) {
    m_join = atoi(value);
    return;
  }
  const struct {
    const char* key;
    CString& field;
  } kTexts[] = {{kName, m_name},       {kServer, m_server},         {kTicket, m_ticket},
                {kQbeData, m_qbeData}, {kQbeString, m_qbeString},   {kSearchString, m_searchString},
                {kLabel, m_label}};
  for (const auto& text : kTexts)
    if (key.CompareNoCase(text.key) == 0)
      text.field = value;
}

bool TaskFileRecord::IsValidTaskFile() const
{
  return !m_name.IsEmpty() && !m_server.IsEmpty() && m_type >= kTaskForm && m_type <= kTaskGuide;
}

std::string WriteTaskFile::FormatTaskFile() const
{
  std::string text = "[Shortcut]\n";
  const std::string type = std::to_string(m_type), join = std::to_string(m_join);
  using namespace taskfilekey;
  const struct {
    const char* key;
    const char* value;
  } kLines[] = {{kName, m_name},      {kType, type.c_str()},  {kServer, m_server},    {kLabel, m_label},
                {kJoin, join.c_str()}, {kTicket, m_entryId},  {kQbeData, m_qbe},      {kSearchString, m_search}};
  for (const auto& line : kLines) {
    text += line.key;
    text += " = ";
    text += static_cast<const char*>(QuoteValue(line.value));
    text += '\n';
  }
  return text;
}
