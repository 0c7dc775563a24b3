// The menu, view and support-file stubs (see zqstubmenu.h).
#include "zqstubmenu.h"

#include <iterator>

#include "zqproctable.h"

ZQ_MENU_STUBS(ZQ_DEFINE_STUB)
ZQ_VUI_STUBS(ZQ_DEFINE_STUB)
ZQ_SUPPORT_FILE_STUBS(ZQ_DEFINE_STUB)

namespace zqstubmenu {
const ZQClientStub kList[] = {ZQ_MENU_STUBS(ZQ_LIST_STUB) ZQ_VUI_STUBS(ZQ_LIST_STUB)
                                  ZQ_SUPPORT_FILE_STUBS(ZQ_LIST_STUB)};
}  // namespace zqstubmenu

extern const ZQStubTable kMenuStubs{zqstubmenu::kList, std::size(zqstubmenu::kList)};
