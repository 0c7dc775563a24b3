// JPEG and TIFF through the Windows imaging codecs: decoding converts the
// first frame to 32-bit pixels, encoding writes 24-bit pixels into a stream
// in memory. COM is initialised for the call when the thread has not done so.
#include <wincodec.h>

#include "comptr.h"
#include "picwin.h"

namespace {

using zq::ComPtr;

class ComScope {
 public:
  ComScope() : ok_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComScope() {
    if (ok_) CoUninitialize();
  }

 private:
  bool ok_;
};

bool Factory(ComPtr<IWICImagingFactory>& f) {
  return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                    reinterpret_cast<void**>(&f)));
}

}  // namespace

ZQPictureStatus ZQReadWic(const uint8_t* data, size_t size, ZQPicture& out) {
  if (!size || size > 0x7FFFFFFF) return kPictureTruncated;
  ComScope com;
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICFormatConverter> converter;
  if (!Factory(factory) || FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(data), DWORD(size))))
    return kPictureUnsupported;
  if (FAILED(factory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
      FAILED(decoder->GetFrame(0, &frame)))
    return kPictureBadHeader;
  UINT w = 0, h = 0;
  if (FAILED(frame->GetSize(&w, &h)) || !w || !h) return kPictureBadHeader;
  if (w > UINT(kPictureMaxSide) || h > UINT(kPictureMaxSide) || int64_t(w) * h > kPictureMaxPixels)
    return kPictureTooLarge;
  if (FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom)))
    return kPictureUnsupported;
  if (!out.Allocate(int(w), int(h))) return kPictureNoMemory;
  if (FAILED(converter->CopyPixels(nullptr, w * 4, w * h * 4, reinterpret_cast<BYTE*>(out.pixels.data())))) {
    out = ZQPicture();
    return kPictureTruncated;
  }
  for (auto& v : out.pixels) v &= 0xFFFFFF;
  return kPictureOk;
}

std::vector<uint8_t> ZQWriteWic(const ZQPicture& pic, ZQCodec codec) {
  std::vector<uint8_t> bytes;
  if (pic.IsEmpty()) return bytes;
  ComScope com;
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IStream> stream;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  ComPtr<IWICBitmap> source;
  if (!Factory(factory) || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) return bytes;
  const GUID& container = codec == ZQCodec::kJpeg ? GUID_ContainerFormatJpeg : GUID_ContainerFormatTiff;
  const UINT w = UINT(pic.width), h = UINT(pic.height);
  if (FAILED(factory->CreateEncoder(container, nullptr, &encoder)) ||
      FAILED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache)) ||
      FAILED(encoder->CreateNewFrame(&frame, nullptr)) || FAILED(frame->Initialize(nullptr)) ||
      FAILED(frame->SetSize(w, h)))
    return bytes;
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (FAILED(frame->SetPixelFormat(&format)) ||
      FAILED(factory->CreateBitmapFromMemory(w, h, GUID_WICPixelFormat32bppBGR, w * 4, w * h * 4,
                                             const_cast<BYTE*>(reinterpret_cast<const BYTE*>(pic.pixels.data())),
                                             &source)))
    return bytes;
  // The frame converts the source to the format it agreed to.
  if (FAILED(frame->WriteSource(source.p, nullptr)) || FAILED(frame->Commit()) || FAILED(encoder->Commit())) return bytes;
  HGLOBAL mem = nullptr;
  STATSTG stat{};
  if (FAILED(GetHGlobalFromStream(stream.p, &mem)) || FAILED(stream->Stat(&stat, STATFLAG_NONAME))) return bytes;
  const void* p = GlobalLock(mem);
  if (!p) return bytes;
  const auto* b = static_cast<const uint8_t*>(p);
  bytes.assign(b, b + size_t(stat.cbSize.QuadPart));
  GlobalUnlock(mem);
  return bytes;
}
