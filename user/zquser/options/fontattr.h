// CFontAttributes: the Display page's record of one font class: face,
// point size, weight and italic flag, read from and written to the class's
// key of section "Fonts" as "face,size,weight,italic". A setter marks the
// record modified when the value changes, except while it loads.
#pragma once

#include "afxstr.h"
#include "optstore.h"

// One font class the page lists: its number, its key in "Fonts", its label
// and the two texts that joined make its default description.
struct FontClassEntry {
  int fontClass;
  const char* key;
  unsigned label;
  unsigned defaultFace;
  unsigned defaultRest;
};

// Classes 1 to 14 in list order; class 0 (no label, no key) is not listed.
extern const FontClassEntry kFontClasses[14];
const FontClassEntry* FindFontClassEntry(int fontClass);

class CFontAttributes {
 public:
  CFontAttributes() = default;

  // The stored description of the class (or its default); a class the
  // table lacks reads nothing.
  void Load(int fontClass);
  // Writes the description under the class's key unless it is the one
  // loaded (a font changed and changed back leaves the file as another
  // program on the same profile may have written it); clears the modified
  // flag.
  void Save();
  // A description: at most 127 bytes are read; face (default "MS Sans
  // Serif"), size (8), weight (400) and italic (only "1") from the parts
  // between ",", blanks kept.
  void ParseDescription(const char* text);
  CString GetDescription() const;
  CString GetDefaultDescription() const;

  void SetFace(const CString& face);
  void SetSize(int size);
  void SetWeight(int weight);
  void SetItalic(bool italic);
  bool IsModified() const { return m_bModified; }

  int m_nClass = 0;
  CString m_face;
  int m_nSize = 8, m_nWeight = 400;
  bool m_bItalic = false;

 private:
  void Changed() {
    if (!m_bLoading) m_bModified = true;
  }
  bool m_bModified = false, m_bLoading = false;
  CShownSettings m_shown;
};
