// xmltree.h: a parsed document as a tree of our own (elements with their
// attributes, text and children; names and texts in UTF-8), made from
// MSXML's DOM once, so that the readers never touch COM; and the texts of
// the library's messages.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "zqapi.h"

struct XmlNode {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // the element's own character data, joined
  std::vector<std::unique_ptr<XmlNode>> children;

  // The first child element of that name, or null.
  const XmlNode *Child(const char *childName) const;
  // The attribute's value, or null.
  const std::string *Attribute(const char *attribute) const;
};

// What ZQXMLParsedStream.document points to.
struct XmlDocument {
  std::unique_ptr<XmlNode> root;
};

// Makes COM usable on the calling thread (once per thread). False after
// adding an error when it cannot be.
bool StartCom(ZQStatusList *status);

// The bytes of an input document: its text, or a file's contents. False
// after adding an error.
bool ReadInput(const ZQXMLInputDoc *doc, std::string *bytes, ZQStatusList *status);

// Parses a document's bytes, decoded by the library (xmltext.h). A
// document type declaration is refused before MSXML sees the text. Null
// after adding an error.
std::unique_ptr<XmlNode> ParseDocument(const std::string &bytes, ZQStatusList *status);

// Adds a library message (zqxmlutil.h) with its text; returns the list's
// highest type.
int AddLibraryStatus(ZQStatusList *status, uint32_t type, int32_t number, const std::string &appended = "");

// The same as an error, for readers and writers that answer false; and
// the API's 154 for memory that runs out.
bool Fail(ZQStatusList *status, int32_t number, const std::string &appended = "");
bool NoMemory(ZQStatusList *status);

// UTF-16 text in a code page's bytes; empty for null.
std::string Narrow(const wchar_t *text, UINT codePage);

// API texts (ANSI code page) to UTF-8 and back; false when a character has
// no form in the target.
bool AnsiToUtf8(const char *text, std::string *out);
bool Utf8ToAnsi(const std::string &text, std::string *out);
