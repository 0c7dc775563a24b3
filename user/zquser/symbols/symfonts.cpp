// The font table: built-in defaults per language, loading from the profile
// or the preference set, font descriptions, saving and the text indent.
#include "symfonts.h"
#include "symprefs.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <memory>

#include "afxapp.h"
#include "afxmod.h"
#include "mbos.h"
#include "mbutil.h"
#include "osconfig.h"
#include "zquserres.h"

namespace {

struct FontClassInfo {
  const char* name;
  const char* key;
  const char* display;
  const char* spec1;  // the default
  const char* spec2;
};

// The spaces inside the descriptions belong to the stored defaults.
const FontClassInfo kClasses[SymbolFontTable::kClassCount] = {
    {"Default", "", "", "", ""},
    {"Editor", "Edit Field Font", "Edit Field", "MS Sans Serif, 8,400,0", "ZQ Sans Serif,10,400,0"},
    {"PushButton", "Push Button Font", "Push Button", "MS Sans Serif, 8,400,0", "ZQ Sans Serif,10,400,0"},
    {"RadioButton", "Radio Button Font", "Radio Button", "MS Sans Serif, 8,400,0", "ZQ Sans Serif,10,400,0"},
    {"Optional", "Option Font", "Optional Field", "MS Sans Serif, 8,400,0", "ZQ Sans Serif,10,400,0"},
    {"Required", "Required Font", "Required Field", "MS Sans Serif, 8,700,0", "ZQ Sans Serif,10,700,0"},
    {"System", "System Font", "System Field", "MS Sans Serif, 8,400,1", "ZQ Sans Serif,10,400,1"},
    {"ResultsPane", "Query List Font", "Results Pane", "MS Sans Serif, 8,400,0", "Courier New,  10,400,0"},
    {"MenuNode", "Menu List Node Font", "Menu List Node", "MS Sans Serif, 8,700,1", "ZQ Sans Serif,10,400,1"},
    {"MenuLeaf", "Menu List Leaf Font", "Menu List Leaf", "MS Sans Serif, 8,400,0", "ZQ Sans Serif,10,400,0"},
    {"Header1", "Header1 Text Font", "Header Text (I)", "MS Sans Serif,12,700,0", "ZQ Sans Serif,14,700,0"},
    {"Header2", "Header2 Text Font", "Header Text (II)", "MS Sans Serif,10,700,1", "ZQ Sans Serif,12,700,1"},
    {"Header3", "Header3 Text Font", "Header Text (III)", "MS Sans Serif,10,700,0", "ZQ Sans Serif,12,700,0"},
    {"Note", "Note Text Font", "Note Text", "MS Sans Serif, 8,400,0", "ZQ Sans Serif,10,400,0"},
    {"Detail", "Detail Text Font", "Detail Text", "Arial,         7,400,0", "ZQ Sans Serif, 8,400,0"},
    {"LabelNoVision", "No Vision Text Font", "No Vision Text", "Arial,         5,400,0", "ZQ Sans Serif, 6,400,0"},
};

// Far East languages: the national face (bytes in the national code page)
// and the sizes of both descriptions; weights and italic flags are those of
// the default table.
struct NationalDefaults {
  int primaryLanguage;
  const char* face;
  int size1[SymbolFontTable::kClassCount];
};

const int kNationalSize2[SymbolFontTable::kClassCount] = {0, 10, 10, 10, 10, 10, 10, 10, 10, 10, 14, 12, 12, 10, 8, 6};

const NationalDefaults kNational[] = {
    {LANG_CHINESE, "\xCB\xCE\xCC\xE5", {0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 13, 11, 11, 9, 8, 5}},
    {LANG_JAPANESE,
     "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E",
     {0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 12, 10, 10, 8, 7, 5}},
    {LANG_KOREAN, "\xB1\xBC\xB8\xB2", {0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 12, 10, 10, 9, 8, 5}},
};

const NationalDefaults* UserNational() {
  int primary = GetUserDefaultLangID() & 0x3FF;
  for (const NationalDefaults& n : kNational)
    if (n.primaryLanguage == primary) return &n;
  return nullptr;
}

bool ValidClass(int c) { return c >= 0 && c < SymbolFontTable::kClassCount; }

// The default description of a class in the user's language (which 1 or 2).
CGNString DefaultSpec(int c, int which) {
  const char* base = which == 1 ? kClasses[c].spec1 : kClasses[c].spec2;
  const NationalDefaults* n = UserNational();
  if (!n || c == 0) return CGNString(base);
  const char* weight = strchr(strchr(base, ',') + 1, ',') + 1;  // "weight,italic"
  char spec[96];
  snprintf(spec, sizeof spec, "%s,%d,%s", n->face, which == 1 ? n->size1[c] : kNationalSize2[c], weight);
  return CGNString(spec);
}

int DisplayDpi() {
  HDC ic = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
  int dpi = GetDeviceCaps(ic, LOGPIXELSY);
  DeleteDC(ic);
  return dpi;
}

char* CopyText(const char* text) {
  size_t n = strlen(text) + 1;
  return static_cast<char*>(memcpy(new char[n], text, n));
}

const char* SkipBlanks(const char* p) {
  while (*p == ' ') ++p;
  return p;
}

// The field after the comma at `comma`, at most `max` bytes, blanks skipped.
int FieldNumber(const char* comma, size_t max) {
  char field[33] = {};
  mbstrncpy(field, SkipBlanks(comma + 1), max);
  field[max] = '\0';
  if (char* end = strchr(field, ',')) *end = '\0';
  return atoi(field);
}

}  // namespace

HFONT CreateFontFromSpec(const char* spec, int* size) {
  int points = 10;
  int commas = 0;
  const char* comma[3] = {};
  for (const char* p = spec; *p; ++p)
    if (*p == ',') {
      if (commas < 3) comma[commas] = p;
      ++commas;
    }
  const char* faceStart = SkipBlanks(spec);
  size_t faceLen = commas ? size_t(comma[0] - faceStart) : strlen(faceStart);
  char face[LF_FACESIZE] = {};
  mbstrncpy(face, faceStart, faceLen < LF_FACESIZE - 1 ? faceLen : LF_FACESIZE - 1);
  bool zqSans = strcmp(face, "ZQ Sans Serif") == 0;
  int dpi = zqSans ? 96 : DisplayDpi();
  if (commas >= 1) points = FieldNumber(comma[0], 32);
  LOGFONTA lf{};
  lf.lfHeight = -MulDiv(points, dpi, 72);
  lf.lfWeight = commas >= 2 ? FieldNumber(comma[1], 8) : 400;
  lf.lfItalic = BYTE(commas >= 3 ? FieldNumber(comma[2], 8) : 0);
  lf.lfQuality = PROOF_QUALITY;
  int charset = LangIDToFontCharSet(GetUserDefaultLangID());
  lf.lfCharSet = BYTE(charset ? charset : DEFAULT_CHARSET);
  if (zqSans) {
    lf.lfWidth = -lf.lfHeight / 2;
    if (lf.lfWidth < 6) lf.lfWidth = 6;
    lf.lfOutPrecision = OUT_RASTER_PRECIS;
  }
  const NationalDefaults* n = UserNational();
  if (n && strcmp(face, "MS Sans Serif") == 0) {
    CString localized;
    localized.LoadString(IDS_FONT_FACE);
    mbstrncpy(lf.lfFaceName, localized.IsEmpty() ? n->face : static_cast<const char*>(localized), LF_FACESIZE - 1);
  } else {
    memcpy(lf.lfFaceName, face, sizeof face);
  }
  if (size) *size = points;
  HFONT font = CreateFontIndirectA(&lf);
  return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

SymbolFontTable::SymbolFontTable(const char* section, const char* file)
    : m_section(CopyText(section ? section : "")), m_file(CopyText(file ? file : "")) {
  IZQPreferenceSet* prefs = AppPreferences();
  for (int c = 0; c < kClassCount; ++c) {
    const char* key = kClasses[c].key;
    CGNString def = DefaultSpec(c, 1);
    CGNString value;
    if (prefs) {
      prefs->GetPreferenceValue(key, value, def, m_section, m_file);
      if (value.IsEmpty()) value = def;
    } else {
      OSGetConfig(value, def, CGNString(m_section), CGNString(key), CGNString(m_file));
    }
    if (*m_section && *key && !def.IsEmpty() && *m_file && !value.IsEmpty())
      m_fonts[c] = CreateFontFromSpec(value, nullptr);
  }
  const NationalDefaults* n = UserNational();
  LOGFONTA lf{};
  lf.lfHeight = -MulDiv(10, DisplayDpi(), 72);
  mbstrncpy(lf.lfFaceName, n ? n->face : "Courier New", LF_FACESIZE - 1);
  m_fixedFont.CreateFontIndirect(&lf);
}

SymbolFontTable::~SymbolFontTable() {
  for (HFONT f : m_fonts)
    if (f) DeleteObject(f);
  delete[] m_section;
  delete[] m_file;
}

HFONT SymbolFontTable::GetFont(int c) const {
  return ValidClass(c) ? m_fonts[c] : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

CFont* SymbolFontTable::GetCFont(int c) const { return CFont::FromHandle(GetFont(c)); }

int SymbolFontTable::FindFontClass(const char* className) {
  if (!className) return 0;
  for (int c = 0; c < kClassCount; ++c)
    if (mbstricmp(kClasses[c].name, className) == 0) return c;
  return 0;
}

const char* SymbolFontTable::GetFontClassName(int c) { return ValidClass(c) ? kClasses[c].name : nullptr; }

const char* SymbolFontTable::GetDisplayName(int c) { return ValidClass(c) ? kClasses[c].display : ""; }

CGNString SymbolFontTable::GetDefaultFace(int c, CGNString* rest) {
  if (!ValidClass(c)) return CGNString("");
  CGNString spec = DefaultSpec(c, 1);
  const char* comma = strchr(spec, ',');
  if (rest) *rest = comma ? comma + 1 : "";
  if (!comma) return spec;
  std::unique_ptr<char[]> face(new char[comma - spec + 1]);
  memcpy(face.get(), spec, size_t(comma - spec));
  face[comma - spec] = '\0';
  return CGNString(face.get());
}

int SymbolFontTable::GetDefaultSize(int c, CGNString* rest) {
  if (GetDefaultFace(c).IsEmpty()) return 0;
  CGNString spec = DefaultSpec(c, 1);
  const char* first = strchr(spec, ',');
  const char* second = first ? strchr(first + 1, ',') : nullptr;
  if (!second) return 0;
  if (rest) *rest = second + 1;
  return atoi(first + 1);
}

HFONT SymbolFontTable::CreateDefaultFont(int c, int which, int* size) {
  if (!ValidClass(c) || (which != 1 && which != 2)) return nullptr;
  return CreateFontFromSpec(DefaultSpec(c, which), size);
}

void SymbolFontTable::SaveFont(int c, HFONT font, int size) {
  if (!ValidClass(c) || !*kClasses[c].key) return;
  LOGFONTA lf{};
  GetObjectA(font, sizeof lf, &lf);
  char value[LF_FACESIZE + 48];
  snprintf(value, sizeof value, "%s,%d,%d,%s", lf.lfFaceName, size, int(lf.lfWeight), lf.lfItalic ? "1" : "0");
  if (IZQPreferenceSet* prefs = AppPreferences())
    prefs->SetPreferenceValue(kClasses[c].key, CGNString(value), m_section, m_file);
  else
    OSSetConfig(CGNString(value), CGNString(m_section), CGNString(kClasses[c].key), CGNString(m_file));
}

int SymbolFontTable::TextIndentFor(const char* face, int dpi) {
  static const char* const kFlush[] = {"ZQ Sans Serif", "MS Sans Serif", "Courier", "System",
                                       "Terminal",      "Small Fonts",   "Fixedsys"};
  auto starts = [face](const char* prefix) { return strncmp(face, prefix, strlen(prefix)) == 0; };
  if (starts("Arial")) return dpi < 97 ? 2 : 4;
  if (starts("MS Outlook")) return dpi < 97 ? 3 : 4;
  for (const char* prefix : kFlush)
    if (starts(prefix)) return 0;
  return dpi <= 96 ? 2 : 3;
}

int SymbolFontTable::GetTextIndent(BOOL recompute) {
  if (m_textIndent < 0 || recompute) {
    LOGFONTA lf{};
    if (m_fonts[1]) GetObjectA(m_fonts[1], sizeof lf, &lf);
    m_textIndent = TextIndentFor(lf.lfFaceName, DisplayDpi());
  }
  return m_textIndent;
}
