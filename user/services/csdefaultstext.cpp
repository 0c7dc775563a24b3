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
