// Resource ids of the view fields' script (view.rc).
#pragma once

// The application-list field's page: the XSL style sheet that makes it and
// the default "appfield.css" (type "TEXT").
#define IDR_APPFIELD_XSL 5589
#define IDR_APPFIELD_CSS 5590
