// The form's attachment symbols. UsrAttachPoolSymbol fills a pool with the
// form's attachment fields that show in it; UsrAttachSymbol is one
// attachment field of an older server's form, its value read and written
// through the form view's shared attachment list, taking the focus under
// the form's "On Lose Focus" rules.
#pragma once

#include "attachpool.h"
#include "attachsym.h"

class CCSFieldInstance;
class CMDISchemaView;

class UsrAttachPoolSymbol : public AttachPoolSymbol {
 public:
  UsrAttachPoolSymbol(CMDISchemaView* view, SymbolList* root, const RECT& bounds, const char* addLabel,
                      const char* deleteLabel, const char* openLabel, const char* saveLabel,
                      const char* labelColumnTitle, const char* fileColumnTitle, const char* sizeColumnTitle);
  ~UsrAttachPoolSymbol() override;

  // The seven labels of a pool field's display (add, delete, open, save,
  // label, file and size column titles, properties 232 to 238). A command
  // label the display does not name is the client's own text; one it
  // names empty switches the command off.
  static void ReadLabels(CCSFieldInstance* pool, CGNString (&labels)[7]);

  // One slot per attachment field of the pool's form that is not hidden
  // and whose display parent (property 170) is the pool, ordered by
  // display property 143 (unsigned; fields without it last); each field
  // is listed in the pool field and learns its pool. False when the
  // instance is no attachment pool.
  BOOL FillFromForm(CCSFieldInstance* pool);

 private:
  CMDISchemaView* m_pView;
};

class UsrAttachSymbol : public AttachSymbol {
 public:
  UsrAttachSymbol(CMDISchemaView* view, SymbolList* root, const RECT& bounds, int fieldId);
  ~UsrAttachSymbol() override;

  int GetFieldId() const { return m_fieldId; }
  // The value is the path of the field's slot in the shared list: setting
  // it checks the file (false when it cannot be read).
  BOOL SetValueText(const char* text) override;
  int GetValueText(CGNString& text) override;
  // The symbol has a window of its own (the list): any difference counts.
  BOOL TextDiffers(const char* text) override;
  // The field being left may keep the focus ("On Lose Focus").
  BOOL Activate(HWND window, BOOL backward) override;

 private:
  CMDISchemaView* m_pView;
  int m_fieldId;
};
