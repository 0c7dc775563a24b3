// Attributes of grid cells and their composition.
#include "gxstyle.h"

#include <cstdio>
#include <cstring>

CGXFont::CGXFont() {
  m_lf.lfHeight = -11;
  m_lf.lfWeight = FW_NORMAL;
  m_lf.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(m_lf.lfFaceName, "MS Sans Serif", LF_FACESIZE);
}

CGXFont& CGXFont::SetLogFont(const LOGFONTA& lf) {
  m_lf = lf;
  return *this;
}

CGXFont& CGXFont::SetFaceName(const char* face) {
  lstrcpynA(m_lf.lfFaceName, face, LF_FACESIZE);
  return *this;
}

CGXFont& CGXFont::SetItalic(BOOL on) {
  m_lf.lfItalic = on ? 1 : 0;
  return *this;
}

CGXFont& CGXFont::SetBold(BOOL on) {
  m_lf.lfWeight = on ? FW_BOLD : FW_NORMAL;
  return *this;
}

bool CGXFont::operator==(const CGXFont& other) const { return memcmp(&m_lf, &other.m_lf, sizeof m_lf) == 0; }

CGXStyle& CGXStyle::SetControl(UINT id) {
  m_control = id;
  m_included |= kControl;
  return *this;
}

CGXStyle& CGXStyle::SetValue(const char* text) {
  m_value = text;
  m_included |= kValue;
  return *this;
}

CGXStyle& CGXStyle::SetValue(long number) {
  char text[24];
  snprintf(text, sizeof text, "%ld", number);
  return SetValue(text);
}

CGXStyle& CGXStyle::SetIncludeValue(BOOL on) {
  if (on) {
    m_included |= kValue;
  } else {
    m_included &= ~kValue;
    m_value.Empty();
  }
  return *this;
}

CGXStyle& CGXStyle::SetChoiceList(const char* lines) {
  m_choices = lines;
  m_included |= kChoices;
  return *this;
}

CGXStyle& CGXStyle::SetFont(const CGXFont& font) {
  m_font = font;
  m_included |= kFont;
  return *this;
}

CGXStyle& CGXStyle::SetHorizontalAlignment(UINT dt) {
  m_hAlign = dt;
  m_included |= kHAlign;
  return *this;
}

CGXStyle& CGXStyle::SetVerticalAlignment(UINT dt) {
  m_vAlign = dt;
  m_included |= kVAlign;
  return *this;
}

CGXStyle& CGXStyle::SetTextColor(COLORREF colour) {
  m_textColour = colour;
  m_included |= kTextColour;
  return *this;
}

CGXStyle& CGXStyle::SetWrapText(BOOL on) {
  m_wrap = on;
  m_included |= kWrap;
  return *this;
}

CGXStyle& CGXStyle::SetReadOnly(BOOL on) {
  m_readOnly = on;
  m_included |= kReadOnly;
  return *this;
}

CGXStyle& CGXStyle::SetUserAttribute(UINT id, const char* text) {
  for (auto& [key, value] : m_user)
    if (key == id) {
      value = text;
      return *this;
    }
  m_user.emplace_back(id, text);
  return *this;
}

CString CGXStyle::GetUserAttribute(UINT id) const {
  for (const auto& [key, value] : m_user)
    if (key == id) return value;
  return CString();
}

CGXStyle& CGXStyle::ChangeStyle(const CGXStyle& other) {
  if (other.Has(kControl)) m_control = other.m_control;
  if (other.Has(kValue)) m_value = other.m_value;
  if (other.Has(kChoices)) m_choices = other.m_choices;
  if (other.Has(kFont)) m_font = other.m_font;
  if (other.Has(kHAlign)) m_hAlign = other.m_hAlign;
  if (other.Has(kVAlign)) m_vAlign = other.m_vAlign;
  if (other.Has(kTextColour)) m_textColour = other.m_textColour;
  if (other.Has(kWrap)) m_wrap = other.m_wrap;
  if (other.Has(kReadOnly)) m_readOnly = other.m_readOnly;
  m_included |= other.m_included;
  for (const auto& [key, value] : other.m_user) SetUserAttribute(key, value);
  return *this;
}

CString CGXStyle::GetChoice(int index) const {
  const char* p = m_choices;
  for (int i = 0; i < index && p; ++i) {
    p = strchr(p, '\n');
    if (p) ++p;
  }
  if (index < 0 || !p) return CString();
  const char* end = strchr(p, '\n');
  return end ? CString(p, int(end - p)) : CString(p);
}

int CGXStyle::GetChoiceCount() const {
  if (m_choices.IsEmpty()) return 0;
  int n = 1;
  for (const char* p = m_choices; *p; ++p)
    if (*p == '\n') ++n;
  return n;
}
