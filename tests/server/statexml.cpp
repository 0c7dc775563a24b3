// The XML entry calls (119 to 122) of the stateful mode, alone and as the
// calls of types 5 to 7 of a bulk transaction. The state keeps no XML
// entries: create, set and get answer with a document that holds the texts
// the call sent, in order, declared as UTF-8 (the bytes are passed as they
// came):
//   <?xml version="1.0" encoding="UTF-8"?>
//   <call procedure="119"><text>first</text><text/>...</call>
// with <, >, &, " and ' written as character references and an empty text
// as an empty element. Delete answers with an empty status list.
#include "state.h"

namespace testserver {

namespace {

// The texts each XML call sends, by procedure.
int TextCount(uint32_t proc) { return proc == 120 ? 6 : proc == 122 ? 5 : 4; }

std::string Escaped(const char *text) {
  std::string out;
  for (const char *p = text; p && *p; p++) {
    switch (*p) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += *p;
    }
  }
  return out;
}

}  // namespace

bool XMLCallBody(Request &r, uint32_t proc, Bytes *body) {
  std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<call procedure=\"" +
                    std::to_string(proc) + "\">";
  for (int i = 0; i < TextCount(proc); i++) {
    char **text = r.Text();
    if (!text) return false;
    std::string escaped = Escaped(*text);
    doc += escaped.empty() ? "<text/>" : "<text>" + escaped + "</text>";
  }
  doc += "</call>";
  body->clear();
  if (proc != 122) *body = Counted(reinterpret_cast<const uint8_t *>(doc.c_str()), doc.size() + 1);
  return true;
}

bool State::XMLEntry(Request &r, uint32_t proc, Answer *a) {
  Bytes body;
  if (!XMLCallBody(r, proc, &body)) return false;
  Append(&body, StatusBytes({}));
  a->parts.push_back(std::move(body));
  return true;
}

bool State::XMLCreateEntry(Request &r, const ZQControlPart &, Answer *a) { return XMLEntry(r, 119, a); }
bool State::XMLSetEntry(Request &r, const ZQControlPart &, Answer *a) { return XMLEntry(r, 120, a); }
bool State::XMLGetEntry(Request &r, const ZQControlPart &, Answer *a) { return XMLEntry(r, 121, a); }
bool State::XMLDeleteEntry(Request &r, const ZQControlPart &, Answer *a) { return XMLEntry(r, 122, a); }

}  // namespace testserver
