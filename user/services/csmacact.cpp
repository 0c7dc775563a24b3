// The macro step base, the step list and the step helpers (see csmacact.h).
#include "csmacact.h"

#include "zfcopenwnd.h"
#include "zfcstrct.h"

bool CCSMacroAction::Absorbs(CCSMacroAction&)
{
  return false;
}

CCSMacroActionList::~CCSMacroActionList()
{
  CCSMacroActionList::Free();
}

void CCSMacroActionList::Free()
{
  for (int i = 0; i < GetCount(); ++i)
    delete GetAt(i);
  CGNList::Free();
}

bool CCSMacroActionList::Add(const CCSMacroAction& step)
{
  CCSMacroAction* pClone = step.Clone();
  if (pClone && AddItem(reinterpret_cast<intptr_t>(pClone)))
    return true;
  delete pClone;
  return false;
}

bool CCSMacroActionList::InsertAt(int nIndex, const CCSMacroAction& step)
{
  CCSMacroAction* pClone = step.Clone();
  if (pClone && InsertItem(nIndex, reinterpret_cast<intptr_t>(pClone)))
    return true;
  delete pClone;
  return false;
}

void CCSMacroActionList::RemoveAt(int nIndex)
{
  if (nIndex < 0 || nIndex >= GetCount())
    return;
  delete GetAt(nIndex);
  DeleteItem(nIndex);
}

const CGNString& CCSMacroActionList::GetText()
{
  m_text.Empty();
  for (int i = 0; i < GetCount(); ++i)
    m_text += GetAt(i)->Write();
  return m_text;
}

void StripReservedFieldIds(CFieldIdTextList& values)
{
  CFieldIdTextList kept;
  for (int i = 0; i < values.GetCount(); ++i) {
    CZQInternalId id;
    CGNString text;
    values.GetAt(i, id, text);
    const ZQInternalId n = id.GetId();
    if ((n >= 1000000 && n <= 1999999) || (n >= 3000000 && n <= 3999999))
      continue;
    kept.AddItem(id, text);
  }
  values = kept;
}

bool ParameterTextToExpression(CGNString& text, bool bParens)
{
  const int d = text.Find("$");
  if (d < 0)
    return true;
  const int e = text.Find("$", d + 1);
  if (e >= 0 && e - d + 1 == int(text.GetNumChars()))
    return true;

  CGNStringList pieces;
  text.Split(pieces, '$');
  CGNString result;
  int p = 0;
  for (int i = 0; i < pieces.GetCount(); ++i) {
    const CGNString& s = *pieces.GetItem(i);
    if (s.IsEmpty())
      continue;
    CGNString reference("$");
    reference += s;
    reference += "$";
    if (text.Find(reference, p) >= 0) {
      result += reference;
      p += int(reference.GetNumChars());
    } else if (text.Find(s, p) >= 0) {
      result += "\"";
      result += s;
      result += "\"";
      p += int(s.GetNumChars());
    }
    if (i + 1 < pieces.GetCount())
      result += "+";
  }
  if (bParens) {
    CGNString wrapped("(");
    wrapped += result;
    wrapped += ")";
    result = wrapped;
  }
  text = result;
  return true;
}
