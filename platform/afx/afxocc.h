// Thin control containment: a control site that hosts one OLE control
// in place in a container window, and the container manager that makes the
// sites. A program installs its own manager with AfxEnableControlContainer
// to hand out sites of its own class (with more interfaces in their map).
//
// The site answers IOleClientSite and IOleInPlaceSite; it offers no frame
// or document window to the control (no menus, no toolbars), so the control
// keeps its user interface inside its own window. Its interfaces come from
// an interface map: a table per class of IIDs and the nested object that
// answers each, walked from the class to its bases, as message maps are.
#pragma once

#include <ole2.h>

#include "afxmsg.h"

class COleControlSite;
class CWnd;

struct AFX_INTERFACEMAP_ENTRY {
  const IID* piid;  // null ends the table
  IUnknown* (*pfnGet)(COleControlSite* site);
};

struct AFX_INTERFACEMAP {
  const AFX_INTERFACEMAP* (*pfnGetBaseMap)();
  const AFX_INTERFACEMAP_ENTRY* pEntries;
};

#define DECLARE_INTERFACE_MAP()                   \
 public:                                          \
  static const AFX_INTERFACEMAP* GetThisInterfaceMap(); \
  const AFX_INTERFACEMAP* GetInterfaceMap() const override { return GetThisInterfaceMap(); }

#define BEGIN_INTERFACE_MAP(cls, base)                  \
  const AFX_INTERFACEMAP* cls::GetThisInterfaceMap() {  \
    using ThisClass = cls;                              \
    using TheBaseClass = base;                          \
    static const AFX_INTERFACEMAP_ENTRY entries[] = {
// `member` is the nested object (a COleControlSite::XPart) of ThisClass.
#define INTERFACE_PART(iid, member) \
  {&iid, [](COleControlSite* s) -> IUnknown* { return &static_cast<ThisClass*>(s)->member; }},
#define END_INTERFACE_MAP()                                                      \
  {nullptr, nullptr}};                                                           \
  static const AFX_INTERFACEMAP map{&TheBaseClass::GetThisInterfaceMap, entries}; \
  return &map;                                                                   \
  }

class AFX_API COleControlSite : public CCmdTarget {
  DECLARE_DYNAMIC(COleControlSite)
 public:
  explicit COleControlSite(CWnd* container);
  ~COleControlSite() override;
  COleControlSite(const COleControlSite&) = delete;
  COleControlSite& operator=(const COleControlSite&) = delete;

  // Makes the control of `clsid`, gives it this site and activates it in
  // place over `rect` of the container. On failure nothing is left.
  HRESULT CreateControl(REFCLSID clsid, const RECT& rect);
  // Deactivates, closes and releases the control (the site stays).
  void DestroyControl();
  // Moves the control's window over `rect` of the container.
  void MoveControl(const RECT& rect);
  IOleObject* GetObject() const { return m_pObject; }
  HWND GetControlWindow() const;
  CWnd* GetContainer() const { return m_pCtrlCont; }

  // The interfaces of the map, walked from this class to the base's.
  static const AFX_INTERFACEMAP* GetThisInterfaceMap();
  virtual const AFX_INTERFACEMAP* GetInterfaceMap() const { return GetThisInterfaceMap(); }
  HRESULT InternalQueryInterface(REFIID iid, void** out);
  // The site's count; the container owns the site, so it never deletes it.
  ULONG InternalAddRef() { return ULONG(InterlockedIncrement(&m_refs)); }
  ULONG InternalRelease() { return ULONG(InterlockedDecrement(&m_refs)); }

  // A nested interface object: IUnknown goes to the site.
  template <class I>
  class XPart : public I {
   public:
    explicit XPart(COleControlSite* site) : m_pSite(site) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
      return m_pSite->InternalQueryInterface(iid, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return m_pSite->InternalAddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return m_pSite->InternalRelease(); }

   protected:
    COleControlSite* m_pSite;
  };

  class XOleClientSite : public XPart<IOleClientSite> {
   public:
    using XPart::XPart;
    HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** out) override;
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** out) override;
    HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }
  } m_xOleClientSite{this};

  class XOleIPSite : public XPart<IOleInPlaceSite> {
   public:
    using XPart::XPart;
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, RECT* pos,
                                               RECT* clip, OLEINPLACEFRAMEINFO* info) override;
    HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnPosRectChange(const RECT* rect) override;
  } m_xOleIPSite{this};

 protected:
  CWnd* m_pCtrlCont;
  IOleObject* m_pObject = nullptr;
  RECT m_rect{};
  LONG m_refs = 0;
};

// Makes the sites of a container's controls.
class AFX_API COccManager {
 public:
  virtual ~COccManager() = default;
  virtual COleControlSite* CreateSite(CWnd* container);
};

// Installs `manager` (the layer's own when null) as the module's control
// container manager; the caller keeps ownership of its manager and must
// install another before it deletes it.
AFX_API void AfxEnableControlContainer(COccManager* manager = nullptr);
// The installed manager, null until control containment is enabled.
AFX_API COccManager* AfxGetOccManager();
