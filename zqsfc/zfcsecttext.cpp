// Section texts (see zfcsecttext.h). Keys match without regard to letter
// case; a key or value may be enclosed in double quotes to keep its outer
// blanks, and inside a quoted key a doubled quote stands for one. A changed
// key moves to the end of the section as one line, whatever lines of it
// were there.
//
// Writes refuse what the text cannot hold back: an empty key, and a key or
// value holding LF (it would split into lines of other keys). Whatever else
// is written reads back whole: a key holding an equals sign or starting with
// a quote is written quoted, and so is a value with outer blanks or a
// leading quote (the reader takes one pair of quotes off every value).
#include "zfcsecttext.h"

#include <cstring>

#include "genlist.h"

namespace {

// Trimmed of blanks at both ends, and without enclosing double quotes.
CGNString SectionTrimAndUnquote(const CGNString& text)
{
  CGNString out;
  text.LeftRightTrim(out);
  if (out.GetLengthInBytes() > 1 && static_cast<const char*>(out)[0] == '"' &&
      out[out.GetLengthInBytes() - 1] == '"')
    out.SubStrInBytes(1, int(out.GetLengthInBytes()) - 2);
  return out;
}

// The key and value of one line; false for a line no key can match (it
// starts with an equals sign, or a quoted key is followed by anything but
// blanks before the equals sign). A line without an equals sign is all key.
bool SplitSectionLine(const CGNString& raw, CGNString& key, CGNString& value)
{
  CGNString line;
  raw.LeftTrim(line);
  const char* psz = line;
  if (*psz == '=')
    return false;
  const char* pEquals = nullptr;
  if (*psz == '"') {
    CGNString quoted;
    const char* p = psz + 1;
    for (; *p && !(*p == '"' && p[1] != '"'); ++p) {
      if (*p == '"')
        ++p;
      quoted += *p;
    }
    // An unbalanced quote runs to the end: the whole line is key.
    if (*p) {
      ++p;
      while (*p == ' ')
        ++p;
      if (*p != '=' && *p != '\0')
        return false;
      key = quoted;
      value = *p == '=' ? SectionTrimAndUnquote(CGNString(p + 1)) : CGNString();
      return true;
    }
  } else {
    pEquals = strchr(psz, '=');
  }
  CGNString keyPart;
  keyPart.CopyNBytes(psz, pEquals ? unsigned(pEquals - psz) : unsigned(strlen(psz)));
  key = SectionTrimAndUnquote(keyPart);
  value = pEquals ? SectionTrimAndUnquote(CGNString(pEquals + 1)) : CGNString();
  return true;
}

// The index of the first line whose key matches, -1 when none does.
int FindSectionLine(const CGNStringList& lines, const CGNString& key, CGNString* pValue)
{
  for (int i = 0; i < lines.GetCount(); ++i) {
    CGNString lineKey, lineValue;
    if (SplitSectionLine(*lines.GetItem(i), lineKey, lineValue) && lineKey.IsEqualNoCase(key)) {
      if (pValue)
        *pValue = lineValue;
      return i;
    }
  }
  return -1;
}

bool SectionHasByte(const CGNString& text, char c) { return strchr(text, c) != nullptr; }

// A value the reader would change unless quoted: outer blanks, which it
// trims, or a leading quote, of which it may take a pair off.
bool SectionValueNeedsQuotes(const CGNString& text)
{
  unsigned n = text.GetLengthInBytes();
  const char* psz = text;
  return n > 0 && (psz[0] == ' ' || psz[0] == '"' || psz[n - 1] == ' ');
}

// The key as its line starts: quoted, with its quotes doubled, when it
// holds an equals sign or starts with a quote.
CGNString SectionKeyText(const CGNString& key)
{
  const char* psz = key;
  if (*psz != '"' && !strchr(psz, '='))
    return key;
  CGNString text("\"");
  for (; *psz; ++psz) {
    if (*psz == '"')
      text += '"';
    text += *psz;
  }
  text += '"';
  return text;
}

}  // namespace

namespace zfc {

bool GetSectionTextValue(const CGNString& text, const CGNString& key, CGNString& value)
{
  value.Empty();
  CGNString trimmed;
  key.LeftRightTrim(trimmed);
  if (trimmed.IsEmpty() || text.IsEmpty())
    return false;
  CGNStringList lines;
  text.Split(lines, '\n');
  return FindSectionLine(lines, trimmed, &value) >= 0;
}

bool SetSectionTextValue(CGNString& text, const CGNString& key, const CGNString& value)
{
  CGNString trimmed;
  key.LeftRightTrim(trimmed);
  if (trimmed.IsEmpty() || SectionHasByte(trimmed, '\n') || SectionHasByte(value, '\n'))
    return false;
  CGNStringList lines;
  if (!text.IsEmpty()) {
    text.Split(lines, '\n');
    // Every line of the key goes: a second one left behind would be the
    // first found, and the new value would never read back.
    for (int i; (i = FindSectionLine(lines, trimmed, nullptr)) >= 0;)
      lines.DeleteItem(i);
  }
  CGNString line = SectionKeyText(trimmed);
  line += "=";
  if (SectionValueNeedsQuotes(value)) {
    line += "\"";
    line += value;
    line += "\"";
  } else {
    line += value;
  }
  lines.AddItem(line);
  CGNString joined;
  for (int i = 0; i < lines.GetCount(); ++i) {
    joined += *lines.GetItem(i);
    joined += '\n';
  }
  text = joined;
  return true;
}

}  // namespace zfc
