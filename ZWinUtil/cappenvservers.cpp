// The server list file "ZQ" of a home folder: one line per server, the name
// ("#" first when switched off), a blank and the attribute text
// "ZQ;NT;<tcp port>;<further text>;<rpc number>". Writers replace the file
// through a temporary file, so a failure leaves the old list whole.
#include <share.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cappenv.h"
#include "cappenvstore.h"
#include "osfile.h"

namespace {

CGNString ServerFile(const CGNString& home) {
  CGNString path;
  path.MakeFilePath(home, CGNString("ZQ"));
  return path;
}

std::string Trim(const std::string& s) {
  size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string FirstWord(const std::string& s) { return s.substr(0, s.find(' ')); }

// One line without its line end; false at the end of the file.
bool ReadLine(FILE* f, std::string& line, bool& failed) {
  line.clear();
  char buf[512];
  while (fgets(buf, sizeof buf, f)) {
    line += buf;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      return true;
    }
  }
  failed = ferror(f) != 0;
  return !line.empty();
}

// Writes the lines to "<file>.tmp" and renames it over the file.
unsigned char ReplaceFile(const CGNString& path, const std::vector<std::string>& lines) {
  std::string temp = std::string(static_cast<const char*>(path)) + ".tmp";
  FILE* f = fopen(temp.c_str(), "wt");
  if (!f) return 0;
  bool ok = true;
  for (const std::string& line : lines) ok = fprintf(f, "%s\n", line.c_str()) >= 0 && ok;
  ok = fclose(f) == 0 && ok;
  if (ok) return OSReplaceFileWithTemp(CGNString(temp.c_str()), path) == OS_FILE_OK ? 1 : 0;
  DeleteFileA(temp.c_str());
  return 0;
}

}  // namespace

unsigned char CAppEnv::GetServerList(const CGNString& home, CZQServerNameList& list, unsigned char all,
                                     unsigned char userClient) {
  APPENV_TRACE("GetServerList");
  FILE* f = fopen(ServerFile(home), "rt");
  if (!f) return 0;
  std::string line;
  bool failed = false;
  while (ReadLine(f, line, failed)) {
    char name[65] = "", word[25] = "";
    if (sscanf(line.c_str(), "%64s %24s", name, word) < 1 || !name[0]) continue;
    bool disabled = name[0] == '#';
    if (all) {
      list.AddServerName(CZQServerNameType(disabled ? name + 1 : name));
      continue;
    }
    if (!word[0] || disabled) continue;
    if (!strstr(word, userClient ? "ZQ" : "NT")) continue;
    list.AddServerName(CZQServerNameType(name));
  }
  fclose(f);
  return 1;
}

unsigned char CAppEnv::SetZQServerList(const CGNString& home, CZQServerNameList& list) {
  APPENV_TRACE("SetZQServerList");
  std::vector<std::string> lines;
  for (int i = 0; i < list.GetCount(); ++i)
    lines.push_back(std::string(static_cast<const char*>(list.GetItem(i)->GetName())) + " ZQ");
  return ReplaceFile(ServerFile(home), lines);
}

unsigned char CAppEnv::SetServerList(const CGNString& home, CTypedPtrList<CPtrList, tagSERVERTYPE*>& records) {
  APPENV_TRACE("SetServerList");
  std::vector<std::string> lines;
  for (POSITION pos = records.GetHeadPosition(); pos;) {
    const tagSERVERTYPE* r = records.GetNext(pos);
    std::string line = r->disabled ? "#" : "";
    line += static_cast<const char*>(r->serverName.GetName());
    line += " ";
    line += r->userClient ? "ZQ;" : ";";
    line += r->alertClient ? "NT;" : ";";
    line += std::string(static_cast<const char*>(r->tcpPort)) + ";" + static_cast<const char*>(r->further) + ";" +
            static_cast<const char*>(r->rpcNumber);
    lines.push_back(line);
  }
  return ReplaceFile(ServerFile(home), lines);
}

namespace {

// The attribute text of the server's line; 0 when the file or the line is
// missing. The line's first word (without "#") is the server's name.
unsigned char FindServerLine(const CGNString& home, const CGNString& server, unsigned char& disabled,
                             std::string& attributes, bool& hasAttributes) {
  FILE* f = _fsopen(ServerFile(home), "rt", _SH_DENYWR);
  if (!f) return 0;
  std::string line;
  bool failed = false, found = false;
  while (!found && ReadLine(f, line, failed)) {
    line = Trim(line);
    if (line.empty()) continue;
    std::string name = FirstWord(line);
    if (name[0] == '#') name.erase(0, 1);
    found = name == static_cast<const char*>(server);
  }
  fclose(f);
  if (!found || failed) return 0;
  if (line[0] == '#') {
    disabled = 1;
    line = Trim(line.substr(1));
    if (line.empty()) return 0;
  }
  size_t blank = line.find(' ');
  hasAttributes = blank != std::string::npos;
  if (hasAttributes) attributes = line.substr(blank + 1);
  return 1;
}

std::string CutAtBlank(const std::string& s) { return FirstWord(Trim(s)); }

unsigned char ServerAttributes(const CGNString& home, const CGNString& server, unsigned char& disabled,
                               unsigned char& userClient, unsigned char& alertClient, CGNString& first,
                               CGNString& second, CGNString* third) {
  if (home.IsEmpty() || server.IsEmpty()) return 0;
  disabled = userClient = alertClient = 0;
  first.Empty();
  second.Empty();
  if (third) third->Empty();
  std::string attr;
  bool has = false;
  if (!FindServerLine(home, server, disabled, attr, has)) return 0;
  if (!has || attr.empty()) return 1;
  userClient = attr.find("ZQ") != std::string::npos;
  alertClient = attr.find("NT") != std::string::npos;
  std::vector<std::string> fields;
  for (size_t start = 0;;) {
    size_t cut = attr.find(';', start);
    fields.push_back(attr.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  if (fields.size() >= 4) {
    first = fields[2].c_str();
    if (!third) {
      second = CutAtBlank(fields[3]).c_str();
    } else if (fields.size() >= 5) {
      second = fields[3].c_str();
      *third = CutAtBlank(fields[4]).c_str();
    }
    return 1;
  }
  // The older form: "ZQ" and "NT" first, then the port.
  std::string rest = attr;
  for (const char* flag : {"ZQ", "NT"}) {
    if (!(flag[0] == 'Z' ? userClient : alertClient)) continue;
    rest = rest.size() > 2 ? rest.substr(2) : std::string();
    rest.erase(0, rest.find_first_not_of(' '));
    if (!rest.empty() && rest[0] == ';') rest.erase(0, 1);
    rest.erase(0, rest.find_first_not_of(' '));
  }
  rest.erase(rest.find_last_not_of(' ') + 1);
  if (!rest.empty()) first = rest.c_str();
  return 1;
}

}  // namespace

unsigned char CAppEnv::GetServerAttributes(const CGNString& home, const CGNString& server, unsigned char& disabled,
                                           unsigned char& userClient, unsigned char& alertClient, CGNString& first,
                                           CGNString& second) {
  APPENV_TRACE("GetServerAttributes");
  return ServerAttributes(home, server, disabled, userClient, alertClient, first, second, nullptr);
}

unsigned char CAppEnv::GetServerAttributes(const CGNString& home, const CGNString& server, unsigned char& disabled,
                                           unsigned char& userClient, unsigned char& alertClient, CGNString& first,
                                           CGNString& second, CGNString& third) {
  APPENV_TRACE("GetServerAttributes");
  return ServerAttributes(home, server, disabled, userClient, alertClient, first, second, &third);
}
