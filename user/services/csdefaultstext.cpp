// The text of a form defaults file: reading its field lines back and
// escaping a value for its line (see csdefaults.h).
#include <cstdlib>
#include <string>

#include "csdefaults.h"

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

void ForEachDefaultsRecord(const std::string& text, const std::function<void(const CDefaultsRecord&)>& visit)
{
  size_t pos = 0;
  // A line without its end; only a CR right before a LF is a line end's.
  auto nextLine = [&](std::string& line) {
    if (pos >= text.size())
      return false;
    const size_t end = text.find('\n', pos);
    size_t textEnd = end == std::string::npos ? text.size() : end;
    if (end != std::string::npos && textEnd > pos && text[textEnd - 1] == '\r')
      --textEnd;
    line = text.substr(pos, textEnd - pos);
    pos = end == std::string::npos ? text.size() : end + 1;
    return true;
  };
  std::string line;
  while (true) {
    CDefaultsRecord record;
    record.begin = pos;
    if (!nextLine(line))
      break;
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
    record.bField = pEnd != idText.c_str() && id <= 0xffffffffull;
    record.id = record.bField ? ZQInternalId(id) : 0;
    record.value = value.c_str();
    record.end = pos;
    visit(record);
  }
}

void ReadDefaultsLines(const char* pszText, const std::function<void(ZQInternalId, const CGNString&)>& apply)
{
  ForEachDefaultsRecord(pszText ? pszText : "", [&apply](const CDefaultsRecord& record) {
    if (record.bField)
      apply(record.id, record.value);
  });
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
