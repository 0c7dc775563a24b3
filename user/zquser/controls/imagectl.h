// CImage: one picture in one of five formats (Windows bitmap, JPEG, TIFF,
// Targa, PCX), loaded from a byte-list property or a file, cropped, turned
// into a GDI bitmap, drawn with or without a 3-D border or stretched, and
// written back as a property value in its own format or as a 24-bit bitmap
// file. The pictures are read and written by the picture layer.
//
// The application's palette is not selected while drawing: the program has
// none yet (the splash screen that makes it is still to come).
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "picture.h"

class CZQByteList;
class CZQDispInstList;
class CZQPropList;

// Format codes, also the types of the byte-list values that hold pictures.
enum ImageFormat : BYTE { kImageBitmap = 1, kImageJpeg = 2, kImageTiff = 3, kImageTarga = 4, kImagePcx = 5 };

// Result codes of the operations.
enum ImageResult {
  kImageOk = 0,
  kImageNothingToSave = 1,
  kImageUnknownType = 2,
  kImageNoMemory = 3,
  kImageNotLoaded = 6,
  kImageNothing = 8,
  kImageNotSaved = 11,
};

class CImage {
 public:
  CImage(int width = 0, int height = 0, BOOL saveAsBitmap = FALSE);
  CImage(const CImage& src);
  CImage& operator=(const CImage& src);
  ~CImage() = default;

  // An empty Windows-bitmap picture.
  int Reset();
  // A copy of the picture, or null without one.
  std::unique_ptr<ZQPicture> ClonePicture() const;

  int LoadFromPropList(CZQPropList* list, uint32_t id);
  int LoadFromDispInst(CZQDispInstList* list, uint32_t id);
  // By the extension after the last "." (any case); 6 for another one.
  int LoadFile(const char* path);
  int LoadBitmapFile(const char* path) { return LoadFormatFile(path, kImageBitmap); }
  int LoadJpegFile(const char* path) { return LoadFormatFile(path, kImageJpeg); }
  int LoadTiffFile(const char* path) { return LoadFormatFile(path, kImageTiff); }
  int LoadTargaFile(const char* path) { return LoadFormatFile(path, kImageTarga); }
  int LoadPcxFile(const char* path) { return LoadFormatFile(path, kImagePcx); }

  int SaveToPropList(CZQPropList* list, uint32_t id);
  int SaveToDispInst(CZQDispInstList* list, uint32_t id);
  int SaveToFile(const char* path);
  // The picture as a 24-bit bitmap file of the width and height members
  // (0: the picture's own); the file's size, or 8, 6 or 3. The buffer
  // stays the image's until the next call.
  long MakeBitmapFile(const BYTE** out);
  static BOOL MakeEmptyBitmapBytes(CZQByteList* bytes);
  static HBITMAP CreateBitmapFromFile(const BYTE* file, size_t size);

  int GetWidth() const { return m_picture ? m_picture->width : 0; }
  int GetHeight() const { return m_picture ? m_picture->height : 0; }
  BYTE GetFormat() const { return m_format; }
  bool HasPicture() const { return m_picture != nullptr; }
  BOOL Crop(int x, int y, int cx, int cy);
  // A bitmap of the picture for `dc` (the caller deletes it), or null.
  HBITMAP CreateBitmap(HDC dc) const;
  // Border 0 none, 1 and 3 raised, 2 sunken, others the outline alone.
  void Draw(HDC dc, int x, int y, int cx, int cy, int border, BOOL focus) const;
  void Stretch(HDC dc, const RECT& rc) const;

  int m_nWidth;
  int m_nHeight;
  BOOL m_bSaveAsBitmap;

 private:
  int LoadFormatFile(const char* path, BYTE format);
  // Decodes `bytes` as `format` into a new picture (empty when they do not).
  int Decode(const uint8_t* bytes, size_t size, BYTE format);
  std::vector<uint8_t> Encode() const;

  std::unique_ptr<ZQPicture> m_picture;
  BYTE m_format = kImageBitmap;
  std::vector<BYTE> m_bitmapFile;
};
