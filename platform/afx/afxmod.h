// The process-wide state of the layer: the one application object, the
// current resource handle and the chain of extension DLLs whose resources are
// searched after the program's (and before the layer's own). Because the
// layer is one DLL, every module of a process sees the same state.
#pragma once

#include <windows.h>

#include "afxapi.h"
#include "afxstr.h"

class CWinApp;
class CWnd;

AFX_API CWinApp* AfxGetApp();
AFX_API CWnd* AfxGetMainWnd();
AFX_API HINSTANCE AfxGetInstanceHandle();
// The module whose resources are searched first; programs switch it to a
// language resource DLL and back.
AFX_API HINSTANCE AfxGetResourceHandle();
AFX_API void AfxSetResourceHandle(HINSTANCE inst);
// An extension DLL joins the chain when it is loaded and leaves it when it is
// unloaded (call both from its DllMain).
AFX_API void AfxAddExtensionModule(HINSTANCE inst);
AFX_API void AfxRemoveExtensionModule(HINSTANCE inst);
// Names the module the chain searches for an extension DLL's resources (its
// language resource library); null gives the DLL itself back.
AFX_API void AfxSetExtensionResourceHandle(HINSTANCE inst, HINSTANCE resources);
// The first module of the chain that holds the resource, or null.
AFX_API HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);
AFX_API HINSTANCE AfxFindStringHandle(UINT id);

// Message boxes go through the application (CWinApp::DoMessageBox) so that a
// program or a test can take them over.
AFX_API int AfxMessageBox(const char* text, UINT type = MB_OK, UINT help_id = 0);
AFX_API int AfxMessageBox(UINT id, UINT type = MB_OK, UINT help_id = UINT(-1));
// String `id` with "%1" replaced by `s1`.
AFX_API CString AfxFormatString1(UINT id, const char* s1);
// String `id` with "%1" and "%2" replaced by the two texts.
AFX_API CString AfxFormatString2(UINT id, const char* s1, const char* s2);
// `fmt` with "%1" replaced by `s1`.
AFX_API CString AfxFormatText1(const char* fmt, const char* s1);

namespace afx_internal {
// Called by CWinApp's constructor and destructor.
AFX_API void SetApp(CWinApp* app);
}  // namespace afx_internal
