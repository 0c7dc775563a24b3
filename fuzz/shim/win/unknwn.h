// The COM interface the workflow engine keeps its automation objects by,
// for native builds of the definition readers, which never create one.
#pragma once

struct IUnknown;
