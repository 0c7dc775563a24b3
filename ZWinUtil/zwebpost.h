// Posting form data to a web page in a browser window.
#pragma once

#include <windows.h>
#include <exdisp.h>

#include "genlist.h"
#include "genstr.h"
#include "zwutlapi.h"

// Builds the post data from "name=value" texts (values in UTF-8,
// percent-encoded; ch, when not 0, as "&CH=<ch>") and posts it.
ZWUTL_API HRESULT URLNavigateByPOST(const char* url, const CGNStringList& parameters, IWebBrowserApp* browser,
                                    DWORD ch);
// Posts ready post data, followed by "&enc=UTF-8", in the given browser or
// a new browser application object, then shows the browser.
ZWUTL_API HRESULT URLNavigateByPOST(const char* url, const char* postData, IWebBrowserApp* browser);
