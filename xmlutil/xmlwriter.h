// xmlwriter.h: writing the library's documents: elements and escaped texts
// into a string, and the string onto the caller's output document.
#pragma once

#include <string>

#include "zqapi.h"

class XmlWriter {
 public:
  // Starts an element; attributes are name/value pairs (values in UTF-8).
  void Open(const char *name, std::initializer_list<std::pair<const char *, std::string>> attributes = {});
  void Close(const char *name);
  // An element with text (UTF-8); an empty text writes an empty element.
  void Element(const char *name, const std::string &text,
               std::initializer_list<std::pair<const char *, std::string>> attributes = {});
  // An element with an API text (ANSI); nothing for a null text. False when
  // the text has no UTF-8 form.
  bool Text(const char *name, const char *text);
  void Number(const char *name, long long value) { Element(name, std::to_string(value)); }
  const std::string &str() const { return out_; }

 private:
  void Indent();
  std::string out_;
  int depth_ = 0;
};

// The declaration and the document's root element, and the root's end.
std::string DocumentHeader(bool declaration);
std::string DocumentFooter();

// Appends text to the output document (its text on the API's heap, or its
// file). False after adding an error.
bool WriteOutput(ZQXMLOutputDoc *doc, const std::string &text, ZQStatusList *status);

// One object written by a writing call: with the header and footer when
// flags ask for them, inside the application block when one is named.
int WriteObject(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const XmlWriter &object,
                ZQStatusList *status);
