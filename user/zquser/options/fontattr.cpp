// The font class records of the Display page (see fontattr.h).
#include "fontattr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "optionsres.h"
#include "optstore.h"

const FontClassEntry kFontClasses[14] = {
    {1, "Edit Field Font", 5633, 5440, 5454},          {2, "Push Button Font", 5634, 5441, 5455},
    {3, "Radio Button Font", 5360, 5442, 5456},        {4, "Option Font", 5361, 5443, 5457},
    {5, "Required Font", 5362, 5444, 5458},            {6, "System Font", 5363, 5445, 5459},
    {7, "Query List Font", 5364, 5446, 5460},          {8, "Menu List Node Font", 5365, 5447, 5461},
    {9, "Menu List Leaf Font", 5366, 5448, 5462},      {10, "Header1 Text Font", 5367, 5449, 5463},
    {11, "Header2 Text Font", 5368, 5450, 5464},       {12, "Header3 Text Font", 5369, 5451, 5465},
    {13, "Note Text Font", 5370, 5452, 5466},          {14, "Detail Text Font", 5371, 5453, 5467},
};

const FontClassEntry* FindFontClassEntry(int fontClass) {
  for (const FontClassEntry& e : kFontClasses)
    if (e.fontClass == fontClass) return &e;
  return nullptr;
}

CString CFontAttributes::GetDefaultDescription() const {
  const FontClassEntry* e = FindFontClassEntry(m_nClass);
  return e ? LoadText(e->defaultFace) + LoadText(e->defaultRest) : CString();
}

void CFontAttributes::Load(int fontClass) {
  const FontClassEntry* e = FindFontClassEntry(fontClass);
  if (!e) return;
  m_nClass = fontClass;
  CString def = GetDefaultDescription();
  CGNString value = ReadAppSetting("Fonts", e->key, def);
  m_bLoading = true;
  ParseDescription(value.IsEmpty() ? static_cast<const char*>(def) : static_cast<const char*>(value));
  m_bLoading = false;
  m_shown.Show("Fonts", e->key, GetDescription());
}

void CFontAttributes::ParseDescription(const char* text) {
  std::string s(text ? text : "");
  if (s.size() > 127) s.resize(127);
  std::string parts[4];
  int count = 0;
  for (size_t start = 0; count < 4; ++count) {
    size_t comma = s.find(',', start);
    parts[count] = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (comma == std::string::npos) {
      ++count;
      break;
    }
    start = comma + 1;
  }
  SetFace(count >= 1 && !parts[0].empty() ? parts[0].c_str() : "MS Sans Serif");
  SetSize(count >= 2 ? atoi(parts[1].c_str()) : 8);
  SetWeight(count >= 3 ? atoi(parts[2].c_str()) : 400);
  SetItalic(count >= 4 && parts[3] == "1");
}

CString CFontAttributes::GetDescription() const {
  char text[256];
  snprintf(text, sizeof text, "%s,%d,%d,%s", static_cast<const char*>(m_face), m_nSize, m_nWeight,
           m_bItalic ? "1" : "0");
  return text;
}

void CFontAttributes::Save() {
  if (const FontClassEntry* e = FindFontClassEntry(m_nClass)) m_shown.Store("Fonts", e->key, GetDescription());
  m_bModified = false;
}

void CFontAttributes::SetFace(const CString& face) {
  if (face == m_face) return;
  m_face = face;
  Changed();
}

void CFontAttributes::SetSize(int size) {
  if (size == m_nSize) return;
  m_nSize = size;
  Changed();
}

void CFontAttributes::SetWeight(int weight) {
  if (weight == m_nWeight) return;
  m_nWeight = weight;
  Changed();
}

void CFontAttributes::SetItalic(bool italic) {
  if (italic == m_bItalic) return;
  m_bItalic = italic;
  Changed();
}
