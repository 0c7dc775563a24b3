// The symbols of the fields that hold no typed value of their own: trim
// lines, boxes, pictures and texts, buttons, tables, the attachment fields
// of older servers, attachment pools, view, application-list and display
// fields. Tables and the browser-page fields come from the makers the
// program installs (symbolmakers.h).
//
// A display field's parameters are percent-encoded whole, so that a
// password or a parameter value with "&", "%", "+", "=", "," or a blank
// reaches the server as typed.
#include "attlistctrl.h"
#include "button.h"
#include "csfldinst.h"
#include "fielddisplay.h"
#include "csschema.h"
#include "formdoc.h"
#include "picwin.h"
#include "schemaview.h"
#include "staticsym.h"
#include "statictext.h"
#include "symbolmakers.h"
#include "symfonts.h"
#include "usrattach.h"
#include "usrbutton.h"
#include "zfcatt.h"
#include "zfcbytes.h"
#include "zfccoord.h"
#include "zfcpropid.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zquserres.h"
#include "zutils.h"

namespace {

constexpr uint32_t kPropStyleB = 9, kPropStyleA = 41, kPropLinkColour = 84,
                   kPropButtonBitmap = 101, kPropImageFlat = 111, kPropImagePosition = 112, kPropImageStretch = 113,
                   kPropImageAspect = 114, kPropTableFlag = 227, kPropDisplayParams = 241, kPropDisplayServer = 258;
constexpr int kTrimLine = 1, kTrimBox = 2, kTrimText = 3, kTrimImage = 4;

// The picture of a byte list of type 1 (BMP or DIB) to 5 (PCX).
std::unique_ptr<ZQDibImage> DecodeImage(const CZQByteList& bytes)
{
  const uint8_t* data = bytes.GetBytes();
  const size_t size = bytes.GetCount();
  auto image = std::make_unique<ZQDibImage>();
  if (!data || !size)
    return nullptr;
  if (bytes.GetType() == 1)
    return ZQReadDibImage(data, size, *image) == kPictureOk ? std::move(image) : nullptr;
  ZQPicture picture;
  ZQPictureStatus status = kPictureUnsupported;
  switch (bytes.GetType()) {
  case 2:
  case 3: status = ZQReadWic(data, size, picture); break;
  case 4: status = ZQReadTarga(data, size, picture); break;
  case 5: status = ZQReadPcx(data, size, picture); break;
  default: return nullptr;
  }
  if (status != kPictureOk || picture.IsEmpty())
    return nullptr;
  image->width = picture.width;
  image->height = picture.height;
  image->info = ZQPictureInfo(picture);
  image->bits = std::move(picture.pixels);
  return image;
}

int ServerMajorVersion(CMDIFormDoc* pDoc)
{
  CZQServer* pServer = pDoc ? pDoc->GetServer(0) : nullptr;
  return pServer ? pServer->GetMajorVersion() : 0;
}

}  // namespace

static void EncodeDisplayParameter(CGNString& text)
{
  CString value(static_cast<const char*>(text));
  ZEncodeURL(&value, TRUE);
  text = static_cast<const char*>(value);
}

void FormatDisplayParameters(const char* pszParams, const char* pszServer, const char* pszUser,
                             const char* pszPassword, int width, int height, CGNString& text)
{
  // The name before the first "=" stays as it is, its value is encoded.
  CGNString params(pszParams ? pszParams : "");
  if (const char* pEq = strchr(params, '=')) {
    CGNString value(pEq + 1);
    params.TruncateAt('=');
    params += "=";
    EncodeDisplayParameter(value);
    params += value;
  }
  CGNString server(pszServer ? pszServer : ""), user(pszUser ? pszUser : ""), password(pszPassword ? pszPassword : "");
  EncodeDisplayParameter(server);
  EncodeDisplayParameter(user);
  EncodeDisplayParameter(password);
  text.sprintf("%s,server=%s,username=%s,pwd=%s,width=%i,height=%i,native=1", static_cast<const char*>(params),
              static_cast<const char*>(server), static_cast<const char*>(user), static_cast<const char*>(password),
              width, height);
}

SymbolBase* CMDISchemaView::CreateTrimSymbol(SymbolList* pContainer, CCSFieldInstance& field)
{
  CZQBaseField& def = *field.GetField();
  const int32_t kind = def.GetFieldType() == 7 ? kTrimText : ReadDisplayNumber(field, ZQProp::kDisplayType, 0);
  StaticSymbol* pTrim = nullptr;
  if (kind == kTrimLine) {
    CZQCoordList coords;
    int32_t x = 0, y = 0, length = 0, h = 0;
    int orientation = 0;
    if (def.GetDisplayPropCoords(field.GetVui(), ZQProp::kTrimCoords, coords) != 0 ||
        !coords.GetLine(x, y, length, orientation))
      return nullptr;
    int32_t along = orientation == 0 ? length : 0;
    AdjustForScreenReader(x, y, along, h);
    if (orientation == 0)
      length = along;
    const POINT at = ScaleFormPoint(x, y), size = ScaleFormPoint(length, length);
    const int32_t pixels = orientation == 0 ? size.x : size.y;
    auto* pLine = new StaticLine(pContainer, "", RECT{at.x, at.y, at.x + pixels, at.y + pixels});
    pLine->SetOrientation(orientation == 0 ? StaticSymbol::kHorizontal : StaticSymbol::kVertical);
    pTrim = pLine;
  } else if (kind == kTrimBox || kind == kTrimImage) {
    CZQCoordList coords;
    int32_t x = 0, y = 0, w = 0, h = 0;
    if (def.GetDisplayPropCoords(field.GetVui(), ZQProp::kTrimCoords, coords) != 0 || !coords.GetBox(x, y, w, h))
      return nullptr;
    AdjustForScreenReader(x, y, w, h);
    const POINT at = ScaleFormPoint(x, y), size = ScaleFormPoint(w, h);
    const RECT box{at.x, at.y, at.x + size.x, at.y + size.y};
    CZQByteList bytes;
    StaticBox* pBox = nullptr;
    // Only bitmaps are drawn as pictures; other pictures show as boxes.
    if (kind == kTrimImage && def.GetDisplayPropBytes(field.GetVui(), ZQProp::kButtonImage, bytes) == 0 &&
        bytes.GetType() == 1 && bytes.GetCount() > 0)
      pBox = new StaticImage(pContainer, bytes.GetCount(), bytes.GetBytes(), box, RECT{}, box);
    else
      pBox = new StaticBox(pContainer, "", box, RECT{}, box);
    pBox->SetLabelStyle(2);
    CGNString whatever;
    whatever.LoadStringResource(IDS_TRIM_BOX_TEXT);
    pBox->SetLabelTextStr(whatever);
    pBox->SetBounds(box, TRUE);
    pTrim = pBox;
  } else if (kind == kTrimText) {
    RECT rect{};
    if (!GetPlacementRect(field, rect))
      return nullptr;
    const bool bAction = (ReadDisplayNumber(field, ZQProp::kDisplayFlags, 1) & 0x10) != 0;
    auto* pText = new StaticText(pContainer, "", rect, bAction && def.GetFieldType() == 7);
    // A text longer than its box is wide goes on over the lines below.
    pText->SetWordWrap(TRUE);
    CGNString text;
    if (ReadDisplayText(field, ZQProp::kTextFont, text) && !text.IsEmpty())
      pText->SetFontName(text);
    if (!ReadDisplayText(field, ZQProp::kAltText, text) || text.IsEmpty())
      ReadDisplayText(field, ZQProp::kText, text);
    text.ClientFormat();
    pText->SetTrimText(text);
    if (ReadDisplayText(field, kPropLinkColour, text) && !text.IsEmpty())
      pText->SetLinkColor(text);
    pTrim = pText;
  } else {
    return nullptr;
  }
  pTrim->SetAccessMode(m_hWnd, 2);
  pTrim->SetOpaque(ReadDisplayNumber(field, kPropTransparent, 0) == 1 ? 0 : 1);
  int32_t width = 0;
  if (def.GetDisplayPropNumber(field.GetVui(), kPropStyleA, width) == 0)
    pTrim->SetLineWidth(width);
  else if (kind == kTrimLine)
    // A line stands on the square of its length until it is given its
    // width: without one it takes the trims' default, not the square's.
    pTrim->SetLineWidth(pTrim->StaticSymbol::GetLineWidth());
  pTrim->SetStyle3D(ReadDisplayNumber(field, kPropStyleB, StaticSymbol::kFlat));
  return pTrim;
}

SymbolBase* CMDISchemaView::CreateButtonSymbol(SymbolList* pContainer, CCSFieldInstance& field, const RECT& bounds)
{
  if (!(ReadDisplayNumber(field, ZQProp::kDisplayFlags, 1) & 0x1))
    return nullptr;
  CGNString label;
  if (!ReadDisplayText(field, ZQProp::kControlLabel, label) && !field.ReadViewLabel(label))
    label.sprintf("%ld", long(field.GetFieldId()));
  CZQByteList bytes;
  std::unique_ptr<ZQDibImage> image;
  if (field.GetField()->GetDisplayPropBytes(field.GetVui(), kPropButtonBitmap, bytes) == 0)
    image = DecodeImage(bytes);
  BOOL flat = FALSE, stretch = FALSE, aspect = FALSE;
  int position = 4;
  if (image) {
    flat = ReadDisplayNumber(field, kPropImageFlat, 0) != 0;
    stretch = ReadDisplayNumber(field, kPropImageStretch, 0) != 0;
    aspect = ReadDisplayNumber(field, kPropImageAspect, 0) != 0;
    const int32_t n112 = ReadDisplayNumber(field, kPropImagePosition, 0);
    position = n112 >= 1 && n112 <= 4 ? n112 - 1 : 4;
  }
  auto* pButton = new CUsrButton(pContainer, label, bounds, std::move(image), position, flat, stretch, aspect);
  CZQCoordList coords;
  if (field.GetField()->GetDisplayPropCoords(field.GetVui(), ZQProp::kLabelRect, coords) != 0)
    pButton->AutoSize(FALSE);
  CGNString font;
  if (ReadDisplayText(field, ZQProp::kLabelFont, font) && !font.IsEmpty())
    pButton->SetFontClass(SymbolFontTable::FindFontClass(font));
  return pButton;
}

SymbolBase* CMDISchemaView::CreateTableSymbol(SymbolList* pContainer, CCSFieldInstance& field)
{
  RECT rect{};
  const FieldSymbolMakers& makers = GetFieldSymbolMakers();
  if (!field.GetField()->AsTableField() || !GetPlacementRect(field, rect) || !makers.table)
    return nullptr;
  return makers.table(*this, *pContainer, rect, ReadDisplayNumber(field, kPropTableFlag, 0) != 0, IsScreenReaderMode(),
                      field);
}

SymbolBase* CMDISchemaView::CreateAttachSymbol(SymbolList*, CCSFieldInstance& field)
{
  RECT rect{};
  CZQAttachField* pAttach = field.GetField()->AsAttachField();
  if (!pAttach || ServerMajorVersion(GetDocument()) >= 5 || !GetPlacementRect(field, rect))
    return nullptr;
  const int id = int(field.GetFieldId());
  auto* pSymbol = new UsrAttachSymbol(this, m_pSymbolList.get(), rect, id);
  const ZQFieldLimitStruct& limit = pAttach->GetFieldLimit().GetLimitStruct();
  const bool bLimited = limit.dataType == ZQDATA_TYPE_ATTACH;
  if ((m_pAttachList = pSymbol->GetSharedList()) != nullptr)
    m_pAttachList->AddSlot(id, bLimited ? limit.u.attachLimits.maxSize : 0,
                           bLimited ? int(limit.u.attachLimits.attachType) : 0);
  return pSymbol;
}

SymbolBase* CMDISchemaView::CreateAttachPoolSymbol(SymbolList*, CCSFieldInstance& field)
{
  RECT rect{};
  if (!field.GetField()->AsAttachPoolField() || !GetPlacementRect(field, rect))
    return nullptr;
  CGNString labels[7];
  UsrAttachPoolSymbol::ReadLabels(&field, labels);
  auto* pPool = new UsrAttachPoolSymbol(this, m_pSymbolList.get(), rect, labels[0], labels[1], labels[2], labels[3],
                                        labels[4], labels[5], labels[6]);
  if (!pPool->FillFromForm(&field)) {
    delete pPool;
    return nullptr;
  }
  return pPool;
}

SymbolBase* CMDISchemaView::CreateViewSymbol(SymbolList*, CCSFieldInstance& field)
{
  RECT rect{};
  if (!field.GetField()->AsViewField() || !GetPlacementRect(field, rect))
    return nullptr;
  const int border = ReadDisplayNumber(field, ZQProp::kViewBorder, 0), scroll = ReadDisplayNumber(field, ZQProp::kViewScroll, 0);
  const FieldSymbolMakers& makers = GetFieldSymbolMakers();
  auto make = field.GetFieldId() == 1575 ? makers.appList : makers.view;
  return make ? make(*this, *m_pSymbolList, rect, border, scroll) : nullptr;
}

SymbolBase* CMDISchemaView::CreateDisplaySymbol(SymbolList*, CCSFieldInstance& field)
{
  RECT rect{};
  const FieldSymbolMakers& makers = GetFieldSymbolMakers();
  CMDIFormDoc* pDoc = GetDocument();
  CZQServer* pServer = pDoc ? pDoc->GetServer(0) : nullptr;
  if (field.GetField()->GetFieldType() != 18 || !GetPlacementRect(field, rect) || !makers.display)
    return nullptr;
  SymbolBase* pSymbol =
      makers.display(*this, *m_pSymbolList, rect, pServer ? pServer->GetDefaultWebPath() : CGNString(),
                     ReadDisplayNumber(field, ZQProp::kViewBorder, 0), ReadDisplayNumber(field, ZQProp::kViewScroll, 0));
  if (!pSymbol)
    return nullptr;
  CGNString server, params, text;
  if (!ReadDisplayText(field, kPropDisplayServer, server) || server.IsEmpty() || server == "@")
    server = pDoc->GetServerName().GetName();
  ReadDisplayText(field, kPropDisplayParams, params);
  FormatDisplayParameters(params, server, pServer ? pServer->GetUserName() : "", pServer ? pServer->GetPassword() : "",
                          int(rect.right - rect.left), int(rect.bottom - rect.top), text);
  CGNString own;
  if (ReadDisplayText(field, ZQProp::kText, own) && !own.IsEmpty())
    text = own;
  pSymbol->SetValueText(text);
  return pSymbol;
}
