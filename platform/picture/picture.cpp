// The pixel grid: sizing within the limits and cropping.
#include "picture.h"

#include <algorithm>
#include <new>

bool ZQPicture::Allocate(int w, int h) {
  if (w <= 0 || h <= 0 || w > kPictureMaxSide || h > kPictureMaxSide || int64_t(w) * h > kPictureMaxPixels) return false;
  try {
    pixels.assign(size_t(w) * size_t(h), 0);
  } catch (const std::bad_alloc&) {
    pixels.clear();
    width = height = 0;
    return false;
  }
  width = w;
  height = h;
  return true;
}

void ZQPicture::Crop(int x, int y, int cx, int cy) {
  x = std::clamp(x, 0, width);
  y = std::clamp(y, 0, height);
  cx = std::clamp(cx, 0, width - x);
  cy = std::clamp(cy, 0, height - y);
  if (x == 0 && y == 0 && cx == width && cy == height) return;
  std::vector<uint32_t> kept(size_t(cx) * size_t(cy));
  for (int row = 0; row < cy; ++row)
    std::copy_n(&pixels[size_t(y + row) * size_t(width) + size_t(x)], cx, &kept[size_t(row) * size_t(cx)]);
  pixels.swap(kept);
  width = cx;
  height = cy;
}
