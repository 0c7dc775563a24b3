// Form defaults files: a user's own default values for the fields of a
// form, "<form folder>.zqd" beside the definition cache (the file the form
// factory reads when it builds a form's fields). Line 1 names the form and
// is skipped by readers; every further line is "<field id> <text>", each
// ending in CR LF (readers take LF alone too). A
// value's line breaks are written as a backslash before the break, and
// backslashes that would stand right before a break or at the value's end
// are doubled, so that "a\" and a value that goes on stay apart.
#pragma once

#include <functional>
#include <string>

#include "genstr.h"
#include "zqapi.h"

class CCSSchema;

// One record of a defaults file's text: a line and the lines its value
// goes on over, the bytes [begin, end) of the text, line ends included.
// bField when the line starts with a 32-bit id; the value's lines are
// joined, CR LF read as LF.
struct CDefaultsRecord {
  bool bField = false;
  ZQInternalId id = 0;
  CGNString value;
  size_t begin = 0, end = 0;
};
// Every record of the text (its first line already dropped), in order:
// together they cover the text byte for byte.
void ForEachDefaultsRecord(const std::string& text, const std::function<void(const CDefaultsRecord&)>& visit);
// The field records' ids and values; the other lines are skipped.
void ReadDefaultsLines(const char* pszText, const std::function<void(ZQInternalId, const CGNString&)>& apply);
// A value as its line holds it: line breaks and the backslashes before
// them escaped.
void EncodeDefaultsValue(const CGNString& value, CGNString& line);

class CFormDefaultsFile {
public:
  CFormDefaultsFile() = default;
  virtual ~CFormDefaultsFile() = default;

  // Reads the form's defaults file into the window's fields and their
  // definitions' default values; false without a server connection, a
  // file or its text.
  bool Read(CCSSchema& form);
  // Writes the default of every data field with a text, through a
  // temporary file: a failed write leaves the old file whole. The old
  // file's other lines (of fields the form does not have, lines it cannot
  // read) keep their bytes and places; a field's line takes the place of
  // its old one, new ones follow at the end. Uses the path of the last
  // Read; false without one.
  bool Write(CCSSchema& form);
  const CGNString& GetPath() const { return m_path; }

private:
  CGNString m_path;
};
