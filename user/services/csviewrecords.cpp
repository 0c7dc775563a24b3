// Records of a view file's text (see csviewrecords.h).
#include "csviewrecords.h"

#include <cstring>

namespace {

const char kIdKey[] = "   id             : ";
const char kNameKey[] = "   name           : ";

bool Starts(const std::string& line, const char* pszText) { return line.compare(0, strlen(pszText), pszText) == 0; }

// Whether a line opens a record of its own: where a section that lacks its
// closing brace ends.
bool OpensRecord(const std::string& line)
{
  return Starts(line, "vui  {") || Starts(line, "field {") || Starts(line, "begin ") || line == "end" ||
         Starts(line, "#&END ");
}

}  // namespace

std::vector<CTextRecord> ViewTextRecords(const std::string& text, const std::set<std::string>* pFieldKeys)
{
  std::vector<CTextRecord> records;
  size_t pos = 0;
  // The next line without its line end; pos moves past it.
  auto nextLine = [&](std::string& line) {
    if (pos >= text.size())
      return false;
    size_t end = text.find('\n', pos);
    end = end == std::string::npos ? text.size() : end + 1;
    line = text.substr(pos, end - pos);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
      line.pop_back();
    pos = end;
    return true;
  };
  std::string line;
  while (true) {
    CTextRecord record;
    record.begin = pos;
    if (!nextLine(line))
      break;
    const bool bView = Starts(line, "vui  {");
    if (bView || Starts(line, "field {")) {
      std::string id, inner;
      // A view's section may close on its last value's line ("...\\}"); a
      // section cut short ends before the next record, which stays its own.
      for (size_t at = pos; nextLine(inner); at = pos) {
        if (OpensRecord(inner)) {
          pos = at;
          break;
        }
        if (id.empty() && Starts(inner, kIdKey))
          id = inner.substr(strlen(kIdKey));
        if (!inner.empty() && inner.back() == '}')
          break;
      }
      if (!id.empty()) {
        const std::string key = (bView ? "vui " : "field ") + id;
        if (bView || !pFieldKeys || pFieldKeys->count(key))
          record.key = key;
      }
    } else if (line == "begin schema") {
      record.key = line;
    } else if (Starts(line, "begin ")) {
      std::string inner;
      while (nextLine(inner) && !Starts(inner, "end")) {
      }
    } else if (Starts(line, kNameKey)) {
      record.key = "name";
    } else if (line == "end") {
      record.key = line;
    } else if (Starts(line, "#&END ")) {
      record.key = "#&END";
    }
    record.end = pos;
    records.push_back(record);
  }
  return records;
}
