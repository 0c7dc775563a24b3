// xmlentrycall.h: the entry calls as documents: a push writes a call's
// arguments and results as one entryCall element, its pull reads them back
// out of the first entryCall element of that call in a document (in
// application blocks too). A pull that fails leaves its outputs empty.
#pragma once

#include <cstring>
#include <initializer_list>
#include <memory>

#include "xmlvalues.h"
#include "zqxmlutil.h"

namespace xmlentry {

// Writes one entryCall element of the call through write (false after
// adding an error).
template <typename Write>
int Push(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *call, Write write,
         ZQStatusList *status) {
  XmlWriter w;
  w.Open("entryCall", {{"call", call}});
  if (!write(w)) return ZQRETURN_ERROR;
  w.Close("entryCall");
  return WriteObject(doc, flags, appBlockName, w, status);
}

inline const XmlNode *FindCall(const XmlNode &node, const char *call) {
  for (const auto &c : node.children) {
    const std::string *name = c->Attribute("call");
    if (c->name == "entryCall" && name && *name == call) return c.get();
    if (c->name == "application")
      if (const XmlNode *found = FindCall(*c, call)) return found;
  }
  return nullptr;
}

// Reads the document and its entryCall element of the call through read;
// on failure release runs, to empty the outputs.
template <typename Read, typename Release>
int Pull(ZQXMLInputDoc *doc, const char *call, Read read, Release release, ZQStatusList *status,
         std::initializer_list<char *> names) {
  auto clear = [&] {
    for (char *name : names)
      if (name) *name = '\0';
  };
  clear();
  std::string bytes;
  std::unique_ptr<XmlNode> root;
  if (!ReadInput(doc, &bytes, status) || !(root = ParseDocument(bytes, status))) {
    release();
    return ZQRETURN_ERROR;
  }
  const XmlNode *node = FindCall(*root, call);
  if (!node) {
    release();
    return AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_NO_OBJECT, call);
  }
  if (!read(*node)) {
    // Names read before the failure are emptied too.
    clear();
    release();
    return ZQRETURN_ERROR;
  }
  return ZQRETURN_OK;
}

template <typename T>
void Set(T *out, T value) {
  if (out) *out = value;
}

}  // namespace xmlentry
