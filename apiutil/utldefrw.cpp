// Rewriting a definition export file so that references to one named server
// become references to the current server ("@"): workflow actions, menus,
// distributed mappings and, once the schema part begins, every server line.
// The file is only rewritten when a line changed.
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "mbutil.h"
#include "utltext.h"

namespace {

constexpr size_t kLine = 1024;
constexpr size_t kKeyword = 20;
constexpr size_t kPiece = 255;

enum class Block { None, Workflow, Menu, Mapping };

const char kSetField[] = "      set-field   : ";
const char kPushField[] = "      push-field  : ";
const char kOpenInput[] = "      open-input  : ";
const char kOpenOutput[] = "      open-output : ";
const char kCommand[] = "      command     : ";
const char kMacroText[] = "      macro-text  : ";
const char kMacroParms[] = "      macro-parms : ";
const char kCharMenu[] = "   char-menu      : ";
const char kFromServer[] = "   from-server    : ";
const char kToServer[] = "   to-server      : ";
const char kCallServer[] = "      call-server : ";
const char kOpenServer[] = "      open-server : ";
const char kTableServer[] = "tablefield-server : ";
const char kDirectSql[] = "      direct-sql  : ";

bool Starts(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

size_t FindNoCase(const std::string& text, const std::string& pattern, size_t from = 0) {
  if (pattern.empty()) return std::string::npos;
  for (size_t i = from; i + pattern.size() <= text.size(); ++i)
    if (mbstrnicmp(text.c_str() + i, pattern.c_str(), pattern.size()) == 0) return i;
  return std::string::npos;
}

std::string Format(const char* format, int n, const std::string& s) {
  char buffer[kLine * 4];
  std::snprintf(buffer, sizeof buffer, format, n, s.c_str());
  return buffer;
}

class Rewriter {
 public:
  explicit Rewriter(const char* server) : server_(server) {
    const int n = int(server_.size());
    p102_ = Format("\\102\\%d\\%s", n, server_);
    p107_ = Format("\\107\\%d\\%s", n, server_);
    plain_ = Format("\\%d\\%s", n, server_);
    sql_ = Format("%d\\%s", n, server_);
  }

  // Replaces every (or the first) occurrence of pattern with replacement.
  bool Replace(std::string& text, const std::string& pattern, const std::string& replacement, bool all) {
    bool changed = false;
    for (size_t at = FindNoCase(text, pattern); at != std::string::npos;
         at = all ? FindNoCase(text, pattern, at + replacement.size()) : std::string::npos) {
      text.replace(at, pattern.size(), replacement);
      changed = true;
    }
    return changed;
  }

  // "\103\" followed by "@", blanks, the server, blanks and ":": the name
  // becomes "@" and spaces.
  bool ServerValues(std::string& text) {
    bool changed = false;
    for (size_t at = text.find("\\103\\"); at != std::string::npos; at = text.find("\\103\\", at + 5)) {
      size_t p = at + 5;
      if (p >= text.size() || text[p] != '@') continue;
      ++p;
      while (p < text.size() && text[p] == ' ') ++p;
      if (FindNoCase(text, server_, p) != p) continue;
      size_t q = p + server_.size();
      while (q < text.size() && text[q] == ' ') ++q;
      if (q >= text.size() || text[q] != ':') continue;
      text.replace(p, server_.size(), "@" + std::string(server_.size() - 1, ' '));
      changed = true;
    }
    return changed;
  }

  bool SetField(std::string& text) {
    bool changed = Replace(text, p102_, "\\102\\1\\@", true);
    changed |= Replace(text, p107_, "\\107\\1\\@", true);
    changed |= ServerValues(text);
    return changed;
  }

  bool PushField(std::string& text) {
    bool changed = Replace(text, plain_, "\\1\\@", false);
    changed |= Replace(text, p102_, "\\102\\1\\@", false);
    changed |= ServerValues(text);
    return changed;
  }

  // A value that is exactly the server name (blanks or CR may follow).
  bool IsServer(const std::string& value) const {
    if (value.size() < server_.size() || mbstrnicmp(value.c_str(), server_.c_str(), server_.size()) != 0) return false;
    for (size_t i = server_.size(); i < value.size(); ++i)
      if (value[i] != ' ' && value[i] != '\r' && value[i] != '\n') return false;
    return true;
  }

  bool Command(std::string& value) {
    size_t p = 0;
    if (value.empty() || value[0] != '@') return false;
    ++p;
    while (p < value.size() && value[p] == ' ') ++p;
    if (FindNoCase(value, server_, p) != p) return false;
    p += server_.size();
    while (p < value.size() && value[p] == ' ') ++p;
    if (p >= value.size() || value[p] != ':') return false;
    value = "@@:" + value.substr(p + 1);
    return true;
  }

  bool MacroText(std::string& value) {
    bool changed = false;
    const std::string open = "\x04" + server_;
    for (size_t at = FindNoCase(value, open); at != std::string::npos; at = FindNoCase(value, open, at + 1)) {
      const size_t after = at + open.size();
      size_t used = 0;
      std::string close;
      if (value.compare(after, 1, "\x01") == 0) used = 1, close = "\x01";
      else if (value.compare(after, 2, "\r\x01") == 0) used = 2, close = "\x01";
      else if (value.compare(after, 1, "|") == 0) used = 1, close = "|";
      else continue;
      value.replace(at, open.size() + used, "\x04$%$" + close);
      changed = true;
    }
    return changed;
  }

  bool CharMenu(std::string& value) {
    const size_t first = value.find('\\');
    if (first == std::string::npos || first + 1 >= value.size() || (value[first + 1] != '2' && value[first + 1] != '4'))
      return false;
    const size_t next = value.find('\\', first + 1);
    if (next == std::string::npos) return false;
    std::string rest = value.substr(next);
    if (!Replace(rest, plain_, "\\1\\@", false)) return false;
    value = value.substr(0, next) + rest;
    return true;
  }

  bool DirectSql(std::string& value) { return Replace(value, sql_, "1\\@", false); }

 private:
  std::string server_, p102_, p107_, plain_, sql_;
};

// The number before the first "\" of a numbered value, or -1.
int LeadingNumber(const std::string& value) {
  const size_t slash = value.find('\\');
  if (slash == std::string::npos || slash == 0) return -1;
  for (size_t i = 0; i < slash; ++i)
    if (value[i] < '0' || value[i] > '9') return -1;
  return std::atoi(value.c_str());
}

// Writes a joined value back as lines of at most 255 characters after the
// prefix; continuations start with the prefix and, when numbered, "%d\".
void WriteJoined(std::vector<std::string>& out, const std::string& prefix, const std::string& value, int number) {
  std::string rest = value;
  std::string head = prefix;
  for (bool first = true; first || !rest.empty(); first = false) {
    std::string lead = first || number < 0 ? "" : std::to_string(number) + "\\";
    const size_t room = kPiece > lead.size() ? kPiece - lead.size() : 1;
    const size_t take = rest.size() < room ? rest.size() : room;
    out.push_back(prefix + lead + rest.substr(0, take) + "\n");
    rest.erase(0, take);
  }
}

std::string Value(const std::string& line, size_t prefix) {
  std::string v = line.substr(prefix);
  while (!v.empty() && (v.back() == '\n')) v.pop_back();
  return v;
}

// Copies the rewritten lines back over the definition file and cuts it to
// its new length.
bool CopyBack(FILE* definition, FILE* work, const std::vector<std::string>& lines) {
  std::rewind(work);
  for (const std::string& line : lines)
    if (std::fwrite(line.data(), 1, line.size(), work) != line.size()) return false;
  std::fflush(work);
  std::rewind(definition);
  for (const std::string& line : lines)
    if (std::fwrite(line.data(), 1, line.size(), definition) != line.size()) return false;
  std::fflush(definition);
  const long length = std::ftell(definition);
  return length >= 0 && _chsize(_fileno(definition), length) == 0;
}

}  // namespace

extern "C" {

int UtlRewriteDefinitionServer(FILE* definition, FILE* work, const char*, const char* server) {
  if (!definition || !work || !server) return 0;
  std::vector<std::string> lines;
  char buffer[kLine];
  std::rewind(definition);
  // A piece may hold NUL bytes: it ends at the last NUL fgets wrote into a
  // buffer filled with other bytes.
  std::memset(buffer, '\n', sizeof buffer);
  while (std::fgets(buffer, sizeof buffer, definition)) {
    size_t length = sizeof buffer - 1;
    while (buffer[length] != '\0') --length;
    lines.emplace_back(buffer, length);
    std::memset(buffer, '\n', sizeof buffer);
  }

  Rewriter rw(server);
  std::vector<std::string> out;
  Block block = Block::None;
  bool schema = false, changed = false, macroChanged = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line == "begin active link\n" || line == "begin filter\n" || line == "begin escalation\n") block = Block::Workflow;
    else if (line == "begin char menu\n") block = Block::Menu;
    else if (line == "begin distributed mapping\n") block = Block::Mapping;
    else if (line == "begin schema\n") schema = true;
    else if (line == "end\n") block = Block::None;
    if (macroChanged && line == "   }\n") {
      out.push_back(std::string(kMacroParms) + "1\\%\\$-6$\n");
      macroChanged = false;
    }
    if ((block == Block::None && !schema) || line.size() < kKeyword) {
      out.push_back(line);
      continue;
    }
    const std::string key = line.substr(0, kKeyword);
    std::string value = Value(line, kKeyword);
    const size_t first = i;
    bool lineChanged = false;
    std::string single;  // the rewritten line of a one-line rule
    if (key == kSetField || key == kPushField) {
      const int number = LeadingNumber(value);
      while (number >= 0 && i + 1 < lines.size() && Starts(lines[i + 1], key.c_str()) &&
             LeadingNumber(Value(lines[i + 1], kKeyword)) == number) {
        const std::string more = Value(lines[++i], kKeyword);
        value += more.substr(more.find('\\') + 1);
      }
      lineChanged = key == kSetField ? rw.SetField(value) : rw.PushField(value);
      if (lineChanged) WriteJoined(out, key, value, number);
    } else if (key == kOpenInput || key == kOpenOutput) {
      while (i + 1 < lines.size() && Starts(lines[i + 1], key.c_str())) value += Value(lines[++i], kKeyword);
      lineChanged = rw.SetField(value);
      if (lineChanged) WriteJoined(out, key, value, -1);
    } else if (key == kCommand) {
      lineChanged = rw.Command(value);
      single = key + value + "\n";
    } else if (key == kMacroText) {
      lineChanged = rw.MacroText(value);
      macroChanged |= lineChanged;
      single = key + value + "\n";
    } else if (key == kCharMenu && block == Block::Menu) {
      lineChanged = rw.CharMenu(value);
      single = key + value + "\n";
    } else if (((key == kFromServer || key == kToServer) && block == Block::Mapping) || key == kCallServer ||
               key == kOpenServer || (key == kTableServer && schema)) {
      lineChanged = rw.IsServer(value);
      single = key + "@\n";
    } else if (key == kDirectSql) {
      lineChanged = rw.DirectSql(value);
      single = key + value + "\n";
    }
    if (lineChanged && !single.empty()) out.push_back(single);
    if (!lineChanged) out.insert(out.end(), lines.begin() + long(first), lines.begin() + long(i) + 1);
    changed |= lineChanged;
  }
  if (changed && !CopyBack(definition, work, out)) return 0;
  return 1;
}

int UtlRewriteDefinitionFile(const char* path, const char* server) {
  if (!path || !server) return 0;
  FILE* definition = std::fopen(path, "r+");
  if (!definition) return 0;
  char temp[MAX_PATH];
  if (!GetTempFileNameA(".", "EXP", 0, temp)) {
    std::fclose(definition);
    return 0;
  }
  FILE* work = std::fopen(temp, "w+t");
  if (!work) {
    std::fclose(definition);
    DeleteFileA(temp);
    return 0;
  }
  const int result = UtlRewriteDefinitionServer(definition, work, path, server);
  std::fclose(work);
  std::fclose(definition);
  DeleteFileA(temp);
  return result;
}

}  // extern "C"
