// The two automation types the workflow's automation invoker names in its
// header, for native builds of the definition readers, which never invoke.
#pragma once

struct IUnknown;
struct tagVARIANT;
typedef tagVARIANT VARIANT;
