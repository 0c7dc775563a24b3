// Name rewritings that make form and field names usable as SQL identifiers.
#include "odbcnames.h"

#include <string.h>

#include "odbcutil.h"

bool UtilReplaceNameSeparators(char *name, bool nameReplace) {
  if (!nameReplace) return false;
  bool changed = false;
  for (char *c = name; *c; ++c) {
    if (*c == '.' || *c == ' ') {
      *c = '-';
      changed = true;
    }
  }
  return changed;
}

bool UtilMakeUnderscoreName(char *name) {
  static const char kPunctuation[] = " \"%&'()*+,-./:;<=>?|!";
  bool changed = false;
  size_t length = strlen(name);
  for (size_t at = 0; at < length;) {
    // Punctuation is single-byte: a multibyte character's lead byte never is.
    size_t step = CharStep(name + at, length - at);
    if (strchr(kPunctuation, name[at])) {
      name[at] = '_';
      changed = true;
    }
    at += step;
  }
  if (name[0] == '_' || (name[0] >= '0' && name[0] <= '9')) name[0] = 'A';
  return changed;
}
