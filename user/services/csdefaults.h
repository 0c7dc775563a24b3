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

#include "genstr.h"
#include "zqapi.h"

class CCSSchema;

// The field lines of a defaults file's text (its first line already
// dropped): apply gets each id and value, lines joined and CR LF read as
// LF. Lines whose id is no 32-bit number are skipped.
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
  // temporary file: a failed write leaves the old file whole. Uses the
  // path of the last Read; false without one.
  bool Write(CCSSchema& form);
  const CGNString& GetPath() const { return m_path; }

private:
  CGNString m_path;
};
