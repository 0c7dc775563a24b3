// The form view's run-time class and message map.
#include "formview.h"

#include "symmain.h"
#include "zquserres.h"

IMPLEMENT_DYNCREATE(CMDIFormView, CMDISchemaView)

BEGIN_MESSAGE_MAP(CMDIFormView, CMDISchemaView)
  ON_UPDATE_COMMAND_UI(ID_FORM_SAVE, &ThisClass::OnUpdateFormCommand)  // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_FORM_SEARCH, &ThisClass::OnUpdateFormCommand)
  ON_UPDATE_COMMAND_UI(ID_FORM_SAVE_AND_NEXT, &ThisClass::OnUpdateFormCommand)
  ON_UPDATE_COMMAND_UI(ID_FORM_COPY_TO_NEW, &ThisClass::OnUpdateFormCommand)
  ON_UPDATE_COMMAND_UI(ID_FORM_SET_TO_DEFAULTS, &ThisClass::OnUpdateFormCommand)
  ON_UPDATE_COMMAND_UI(ID_FORM_NEW_REQUEST, &ThisClass::OnUpdateFormCommand)
  ON_UPDATE_COMMAND_UI(ID_FORM_NEW_SEARCH, &ThisClass::OnUpdateFormCommand)
  ON_UPDATE_COMMAND_UI(ID_FORM_NEXT, &ThisClass::OnUpdateFormCommand)
  ON_UPDATE_COMMAND_UI(ID_FORM_PREVIOUS, &ThisClass::OnUpdateFormCommand)
  ON_UPDATE_COMMAND_UI(ID_FORM_NEXT_CHUNK, &ThisClass::OnUpdateFormCommand)
  ON_UPDATE_COMMAND_UI(ID_FORM_PREVIOUS_CHUNK, &ThisClass::OnUpdateFormCommand)
  ON_UPDATE_COMMAND_UI(ID_FORM_CLEAR_ALL, &ThisClass::OnUpdateFormCommand)
  ON_MESSAGE(WM_SYMBOL_LABEL_CLICK, &ThisClass::OnFieldLabelClick)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_RBUTTONDOWN, &ThisClass::OnRButtonDown)
  ON_MESSAGE(WM_USER + 200, &ThisClass::OnArrangePanes)
  ON_COMMAND(ID_FORM_SAVE, &ThisClass::OnSave)  // void ()
  ON_COMMAND(ID_FORM_SEARCH, &ThisClass::OnSearch)
  ON_COMMAND(ID_FORM_NEW_REQUEST, &ThisClass::OnNewRequest)
  ON_COMMAND(ID_FORM_NEW_SEARCH, &ThisClass::OnNewSearch)
  ON_COMMAND(ID_FORM_COPY_TO_NEW, &ThisClass::OnCopyToNew)
  ON_COMMAND(ID_FORM_NEXT, &ThisClass::OnNext)
  ON_COMMAND(ID_FORM_PREVIOUS, &ThisClass::OnPrevious)
  ON_COMMAND(ID_FORM_MODIFY_ALL, &ThisClass::OnModifyAll)
  ON_COMMAND(ID_FORM_DELETE, &ThisClass::OnDelete)
END_MESSAGE_MAP()
