// A view field given an attachment by Set Fields shows a copy of it: the
// window saves the source attachment field into a new file of the
// temporary folder, named after the attachment ("name.ext", then
// "name1.ext" to "name100.ext" while a name is taken), and the value
// becomes an attachment of that file. When the assignment's field source
// read an entry of another form, the copy holds that entry's attachment,
// read from the server into the same file. The name is taken by creating the
// file, so no file that exists is ever overwritten; when all 101 names are
// taken the assignment fails (IDS_VIEW_TARGET_NO_NAME).
#pragma once

#include "genstr.h"

class CSchemaAdapter;
class CSetFieldsContext;
class CZQAssignStruct;
class CZQStatusList;
class CZQValueStruct;

// The first free name in the folder for the file part of fileName; false
// when none is free or the name has no file part. The chosen file exists,
// empty, on return.
bool ReserveViewTargetFile(const CGNString& folder, const CGNString& fileName, CGNString& path);
// Turns raw, an attachment value, into an attachment of the saved copy.
// False when no name is free or the entry's attachment could not be read
// (the reasons in status; no copy is left then).
bool PrepareViewTarget(CSetFieldsContext& context, CSchemaAdapter& window, const CZQAssignStruct& assignment,
                       CZQValueStruct& raw, CZQStatusList& status);
