// CDialogTemplate: the font of a dialog template resource, read from the
// stored form (the classic DLGTEMPLATE and the extended DLGTEMPLATEEX).
#include "afxdlg.h"

#include "afxmod.h"

namespace {

// Skips a "sz_Or_Ord" field: 0, 0xFFFF and an ordinal, or a string.
const WORD* SkipSzOrOrd(const WORD* p) {
  if (*p == 0xFFFF) return p + 2;
  while (*p) ++p;
  return p + 1;
}

}  // namespace

BOOL CDialogTemplate::Load(LPCSTR name) {
  HINSTANCE inst = AfxFindResourceHandle(name, RT_DIALOG);
  HRSRC res = inst ? FindResourceA(inst, name, RT_DIALOG) : nullptr;
  HGLOBAL data = res ? LoadResource(inst, res) : nullptr;
  m_hTemplate = data ? static_cast<const DLGTEMPLATE*>(LockResource(data)) : nullptr;
  return m_hTemplate != nullptr;
}

BOOL CDialogTemplate::GetFont(CString& face, WORD& points) const {
  return m_hTemplate && GetFont(m_hTemplate, face, points);
}

BOOL CDialogTemplate::GetFont(const DLGTEMPLATE* tmpl, CString& face, WORD& points) {
  const WORD* w = reinterpret_cast<const WORD*>(tmpl);
  bool ex = w[0] == 1 && w[1] == 0xFFFF;
  // The extended form: version, signature, help id, extended style, style.
  DWORD style = ex ? *reinterpret_cast<const DWORD*>(w + 6) : tmpl->style;
  if (!(style & DS_SETFONT)) return FALSE;
  const WORD* p = w + (ex ? 13 : 9);  // past the item count and x, y, cx, cy
  p = SkipSzOrOrd(p);                 // menu
  p = SkipSzOrOrd(p);                 // class
  while (*p) ++p;                     // title
  ++p;
  points = *p++;
  if (ex) p += 2;  // weight, italic and character set
  char buf[LF_FACESIZE] = "";
  WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const wchar_t*>(p), -1, buf, sizeof buf, nullptr, nullptr);
  buf[sizeof buf - 1] = '\0';
  face = buf;
  return TRUE;
}
