// Writing the library's documents (see xmlwriter.h).
#include "xmlwriter.h"

#include <cstdio>
#include <cstring>

#include "xmltree.h"
#include "zqxmlutil.h"

namespace {

std::string Escape(const std::string &text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      case '\r': out += "&#13;"; break;  // kept through end-of-line handling
      default: out += c;
    }
  }
  return out;
}

std::string Attributes(std::initializer_list<std::pair<const char *, std::string>> attributes) {
  std::string out;
  for (const auto &a : attributes) out += std::string(" ") + a.first + "=\"" + Escape(a.second) + "\"";
  return out;
}

}  // namespace

void XmlWriter::Indent() { out_.append(2 * depth_, ' '); }

void XmlWriter::Open(const char *name, std::initializer_list<std::pair<const char *, std::string>> attributes) {
  Indent();
  out_ += std::string("<") + name + Attributes(attributes) + ">\n";
  depth_++;
}

void XmlWriter::Close(const char *name) {
  depth_--;
  Indent();
  out_ += std::string("</") + name + ">\n";
}

void XmlWriter::Element(const char *name, const std::string &text,
                        std::initializer_list<std::pair<const char *, std::string>> attributes) {
  Indent();
  out_ += std::string("<") + name + Attributes(attributes);
  out_ += text.empty() ? "/>\n" : ">" + Escape(text) + "</" + name + ">\n";
}

bool XmlWriter::Text(const char *name, const char *text) {
  if (!text) return true;
  std::string utf8;
  if (!AnsiToUtf8(text, &utf8)) return false;
  Element(name, utf8);
  return true;
}

std::string DocumentHeader(bool declaration) {
  return std::string(declaration ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" : "") +
         "<zqdocument version=\"1\">\n";
}

std::string DocumentFooter() { return "</zqdocument>\n"; }

bool WriteOutput(ZQXMLOutputDoc *doc, const std::string &text, ZQStatusList *status) {
  if (doc && doc->docType == ZQXML_DOC_CHAR_STRING) {
    size_t had = doc->u.charBuffer ? strlen(doc->u.charBuffer) : 0;
    auto *grown = static_cast<char *>(ZQRealloc(doc->u.charBuffer, had + text.size() + 1));
    if (!grown) {
      AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
      return false;
    }
    memcpy(grown + had, text.c_str(), text.size() + 1);
    doc->u.charBuffer = grown;
    return true;
  }
  if (doc && doc->docType == ZQXML_DOC_FILE_NAME && doc->u.fileName) {
    FILE *file = fopen(doc->u.fileName, "ab");
    bool ok = file && fwrite(text.data(), 1, text.size(), file) == text.size();
    if (file && fclose(file) != 0) ok = false;
    if (ok) return true;
  }
  AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_CANNOT_ACCESS,
                   doc && doc->docType == ZQXML_DOC_FILE_NAME && doc->u.fileName ? doc->u.fileName : "");
  return false;
}

int WriteObject(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const XmlWriter &object,
                ZQStatusList *status) {
  std::string text;
  if (flags & ZQXML_WITH_HEADER) text += DocumentHeader(true);
  if (appBlockName) {
    std::string name;
    if (!AnsiToUtf8(appBlockName, &name)) return AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_DATA_TYPE);
    XmlWriter block;
    block.Open("application", {{"name", name}});
    text += block.str() + object.str() + "</application>\n";
  } else {
    text += object.str();
  }
  if (flags & ZQXML_WITH_HEADER) text += DocumentFooter();
  return WriteOutput(doc, text, status) ? ZQRETURN_OK : ZQRETURN_ERROR;
}
