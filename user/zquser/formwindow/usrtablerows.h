// CUsrTableRows: what a form's table symbol offers the pages that show it:
// whether it has loaded its rows, and loading them. A page first shown in
// modify mode with "RefreshTablesOnLoad" set loads the rows of the form's
// tables that ask for it (display property 226), so that a table on a
// page the user never opens costs no server call.
#pragma once

class CCSFieldInstance;
class CCSSchema;

class CUsrTableRows {
public:
  virtual bool HasLoadedRows() const = 0;
  // Asks the server for the rows; the table reports its own errors.
  virtual void LoadRows() = 0;

protected:
  ~CUsrTableRows() = default;
};

// Loads the rows of every table field of the form whose display property
// 226 is set in the form's view and whose symbol has not loaded them yet.
void LoadTablesOnFirstShow(CCSSchema& form);
