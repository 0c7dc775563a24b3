// CUsrPrintDelegate: a symbol that prints in place of its form. While the
// form's main symbol list names it as its print delegate, the form view
// hands its printing steps to it: preparing (false stops the job), the
// first page's begin, each page's device context and page, and the end
// after its last page, when the form prints itself again.
#pragma once

#include <windows.h>

class CDC;
struct CPrintInfo;
class SymbolMainList;

class CUsrPrintDelegate {
public:
  virtual BOOL PreparePrinting(CPrintInfo* pInfo) = 0;
  virtual void BeginPrintJob(CDC* pDC, CPrintInfo* pInfo) = 0;
  virtual void PreparePrintDC(CDC* pDC, CPrintInfo* pInfo) = 0;
  // Clears the print information's continue flag after the last page.
  virtual void PrintPage(CDC* pDC, CPrintInfo* pInfo) = 0;
  virtual void EndPrintJob(CDC* pDC, CPrintInfo* pInfo) = 0;

protected:
  ~CUsrPrintDelegate() = default;
};

// The list's print delegate; null without one.
CUsrPrintDelegate* GetPrintDelegate(SymbolMainList* pList);
