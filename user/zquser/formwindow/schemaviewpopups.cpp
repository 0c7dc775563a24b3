// Text waiting in the popup editors of a form window's character and diary
// fields: a save or search asks about it first, as what the user typed
// there is not yet in the field.
#include "csfldinst.h"
#include "csschema.h"
#include "editfield.h"
#include "formdoc.h"
#include "schemaview.h"

namespace {

// The text of the field's open popup editor when it differs from the
// field's value.
bool GetPendingPopupText(EditField& field, CGNString& text)
{
  if (!field.IsTextEditorOpen() && !field.IsDiaryEditorOpen())
    return false;
  field.GetPopupEditorText(text);
  CGNString value;
  field.GetValueText(value);
  return text != value;
}

// Calls visit(field, text) for every field with pending popup text; stops
// at the first visit that answers false.
template <class Visit>
void ForEachPendingPopup(CMDISchemaView& view, Visit visit)
{
  CMDIFormDoc* pDoc = view.GetDocument();
  if (!pDoc || !pDoc->GetSchema())
    return;
  CCSFieldInstanceList& fields = pDoc->GetSchema()->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    auto* pEdit = dynamic_cast<EditField*>(view.GetFieldSymbol(fields.GetItem(i)));
    CGNString text;
    if (pEdit && GetPendingPopupText(*pEdit, text) && !visit(*pEdit, text))
      return;
  }
}

}  // namespace

bool CMDISchemaView::DetectPopupEditorChanges()
{
  bool bFound = false;
  ForEachPendingPopup(*this, [&](EditField&, const CGNString&) { return !(bFound = true); });
  return bFound;
}

void CMDISchemaView::SavePopupEditorChanges()
{
  ForEachPendingPopup(*this, [](EditField& field, const CGNString& text) {
    field.SetTextAndNotify(text, TRUE);
    return true;
  });
}
