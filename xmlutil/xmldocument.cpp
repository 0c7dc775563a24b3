// The parser and the document as a whole: the parser handle, parsing into
// the library's tree, the list of the objects a document holds, the
// header and footer, and the Free functions.
#include <cstring>

#include "xmltree.h"
#include "xmlwriter.h"
#include "zqxmlutil.h"

struct ZQXMLParser {
  int unused;
};

namespace {

const struct {
  const char *element;
  uint32_t type;
} kObjects[] = {
    {"form", ZQXML_OBJECT_SCHEMA},         {"filter", ZQXML_OBJECT_FILTER},
    {"activeLink", ZQXML_OBJECT_ACTIVE_LINK}, {"menu", ZQXML_OBJECT_CHAR_MENU},
    {"escalation", ZQXML_OBJECT_ESCALATION}, {"container", ZQXML_OBJECT_CONTAINER},
    {"vui", ZQXML_OBJECT_VUI},             {"field", ZQXML_OBJECT_FIELD},
    {"entryCall", ZQXML_OBJECT_ENTRY_CALL},
};

struct Found {
  uint32_t type;
  std::string name;
};

// The objects under node, in document order, inside application blocks
// too (only the named block's when appBlock is given).
void FindObjects(const XmlNode &node, const std::string *appBlock, bool inBlock, std::vector<Found> *out) {
  for (const auto &c : node.children) {
    if (c->name == "application") {
      const std::string *name = c->Attribute("name");
      if (!appBlock || (name && *name == *appBlock)) FindObjects(*c, appBlock, true, out);
      continue;
    }
    if (appBlock && !inBlock) continue;
    for (const auto &o : kObjects)
      if (c->name == o.element) {
        const std::string *name = c->Attribute(o.type == ZQXML_OBJECT_ENTRY_CALL ? "call" : "name");
        out->push_back({o.type, name ? *name : ""});
      }
  }
}

bool Wanted(const ZQStructItemList *wanted, uint32_t type) {
  if (!wanted || !wanted->numItems) return true;
  for (uint32_t i = 0; i < wanted->numItems; i++)
    if (wanted->items[i].type == type) return true;
  return false;
}

// The found objects as an API list; false after adding an error.
bool ListObjects(const std::vector<Found> &found, const ZQStructItemList *wanted, ZQStructItemList *out,
                 ZQStatusList *status) {
  *out = {};
  if (found.empty()) return true;
  out->items = static_cast<ZQStructItemStruct *>(ZQCalloc(found.size(), sizeof(ZQStructItemStruct)));
  if (!out->items) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return false;
  }
  for (const Found &f : found) {
    if (!Wanted(wanted, f.type)) continue;
    ZQStructItemStruct &item = out->items[out->numItems++];
    item.type = f.type;
    std::string name;
    Utf8ToAnsi(f.name, &name);
    strncpy(item.name, name.c_str(), ZQ_MAX_NAME_SIZE);
  }
  return true;
}

std::unique_ptr<XmlNode> ReadDocument(ZQXMLParserHandle *parser, ZQXMLInputDoc *doc, ZQStatusList *status) {
  if (!parser || !*parser) {
    AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_CANNOT_ACCESS, "no parser");
    return nullptr;
  }
  std::string bytes;
  if (!ReadInput(doc, &bytes, status)) return nullptr;
  return ParseDocument(bytes, status);
}

}  // namespace

ZQXMLUTIL_API int InitXMLParser(ZQStatusList *status) {
  return StartCom(status) ? ZQRETURN_OK : ZQRETURN_ERROR;
}

ZQXMLUTIL_API int CreateXMLParserHandle(ZQXMLParserHandle *parser, ZQStatusList *status) {
  if (!parser) return AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_CANNOT_ACCESS, "no parser");
  *parser = new (std::nothrow) ZQXMLParser{};
  return *parser ? ZQRETURN_OK : AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
}

ZQXMLUTIL_API int ParseXMLDocument(ZQXMLParserHandle *parser, ZQXMLInputDoc *doc, ZQStructItemList *wanted,
                                   const char *appBlockName, ZQXMLParsedStream *stream,
                                   ZQStructItemList *parsedObjects, ZQStatusList *status) {
  if (stream) *stream = {};
  if (parsedObjects) *parsedObjects = {};
  std::unique_ptr<XmlNode> root = ReadDocument(parser, doc, status);
  if (!root) return ZQRETURN_ERROR;
  std::string block;
  if (appBlockName && !AnsiToUtf8(appBlockName, &block))
    return AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_DATA_TYPE);
  std::vector<Found> found;
  FindObjects(*root, appBlockName ? &block : nullptr, false, &found);
  if (parsedObjects && !ListObjects(found, wanted, parsedObjects, status)) return ZQRETURN_ERROR;
  if (stream) stream->document = new XmlDocument{std::move(root)};
  return ZQRETURN_OK;
}

ZQXMLUTIL_API int GetListXMLObjects(ZQXMLParserHandle *parser, ZQXMLInputDoc *doc, ZQStructItemList *objects,
                                    ZQNameList *appBlockNames, char *docName, uint32_t *docVersion,
                                    ZQStatusList *status) {
  if (objects) *objects = {};
  if (appBlockNames) *appBlockNames = {};
  if (docName) *docName = '\0';
  if (docVersion) *docVersion = 0;
  std::unique_ptr<XmlNode> root = ReadDocument(parser, doc, status);
  if (!root) return ZQRETURN_ERROR;
  std::vector<Found> found;
  FindObjects(*root, nullptr, false, &found);
  if (objects && !ListObjects(found, nullptr, objects, status)) return ZQRETURN_ERROR;
  if (docName) {
    std::string name;
    Utf8ToAnsi(root->name, &name);
    strncpy(docName, name.c_str(), ZQ_MAX_NAME_SIZE);
    docName[ZQ_MAX_NAME_SIZE] = '\0';
  }
  if (docVersion)
    if (const std::string *v = root->Attribute("version")) *docVersion = strtoul(v->c_str(), nullptr, 10);
  if (appBlockNames) {
    std::vector<std::string> names;
    for (const auto &c : root->children)
      if (c->name == "application")
        if (const std::string *n = c->Attribute("name")) names.push_back(*n);
    if (!names.empty()) {
      appBlockNames->items = static_cast<ZQNameType *>(ZQCalloc(names.size(), sizeof(ZQNameType)));
      if (!appBlockNames->items) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
      for (const std::string &n : names) {
        std::string name;
        Utf8ToAnsi(n, &name);
        strncpy(appBlockNames->items[appBlockNames->numItems++], name.c_str(), ZQ_MAX_NAME_SIZE);
      }
    }
  }
  return ZQRETURN_OK;
}

ZQXMLUTIL_API int SetDocHeaderToXML(ZQXMLOutputDoc *doc, uint32_t declaration, ZQStatusList *status) {
  return WriteOutput(doc, DocumentHeader(declaration != 0), status) ? ZQRETURN_OK : ZQRETURN_ERROR;
}

ZQXMLUTIL_API int SetDocFooterToXML(ZQXMLOutputDoc *doc, uint32_t, ZQStatusList *status) {
  return WriteOutput(doc, DocumentFooter(), status) ? ZQRETURN_OK : ZQRETURN_ERROR;
}

ZQXMLUTIL_API void FreeZQXMLInputDocInternal(ZQXMLInputDoc *doc, ZQBoolean freeStruct) {
  if (!doc) return;
  ZQFree(doc->u.charBuffer);
  if (freeStruct) ZQFree(doc);
}

ZQXMLUTIL_API void FreeZQXMLOutputDocInternal(ZQXMLOutputDoc *doc, ZQBoolean freeStruct) {
  if (!doc) return;
  ZQFree(doc->u.charBuffer);
  doc->u.charBuffer = nullptr;
  if (freeStruct) ZQFree(doc);
}

ZQXMLUTIL_API void FreeZQXMLParsedStreamInternal(ZQXMLParsedStream *stream, ZQBoolean freeStruct) {
  if (!stream) return;
  delete static_cast<XmlDocument *>(stream->document);
  stream->document = nullptr;
  if (freeStruct) ZQFree(stream);
}

ZQXMLUTIL_API void FreeZQXMLParserHandleInternal(ZQXMLParserHandle *parser, ZQBoolean freeStruct) {
  if (!parser) return;
  delete *parser;
  *parser = nullptr;
  if (freeStruct) ZQFree(parser);
}
