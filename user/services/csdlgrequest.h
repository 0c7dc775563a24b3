// CDialogWindowRequest: what a workflow's Open Dialog asks of its host
// (CAppAdapter::RunDialogWindow): the dialog form and its server, the
// window whose workflow opens it, the values that go into the dialog when
// it opens and come back when it is committed, the opener's text that the
// host's window registry keeps for the dialog, and the open context: the
// guide call of the entry point whose start link opens the dialog, which
// the dialog runs in its own window. A value on the caller's stack; the
// objects behind its pointers stay the caller's and live until the dialog
// has closed.
#pragma once

#include "genstr.h"
#include "zfcassign.h"

class CSchemaAdapter;
class CZQCallGuideStruct;
class CZQNameType;

class CDialogWindowRequest {
public:
  // The window whose workflow opens the dialog; the dialog runs modally
  // over it.
  CSchemaAdapter* pCaller = nullptr;
  CGNString server;
  CGNString form;
  // The view to show; null or empty: the form's default view.
  const CZQNameType* pViewName = nullptr;
  // Target field in the dialog, value read from the caller; target field
  // in the caller, value read from the dialog.
  CZQFieldAssignList input;
  CZQFieldAssignList output;
  bool bCloseBox = false;
  CGNString title;
  // The guide the dialog runs once open; null for an Open Dialog outside
  // an entry point's start link.
  CZQCallGuideStruct* pOpenContext = nullptr;
};
