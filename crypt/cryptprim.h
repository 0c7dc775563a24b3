// The cryptographic primitives of the helpers, over OpenSSL libcrypto in a
// library context of their own (default and legacy providers: single DES
// lives in the legacy one), so that the process's default context is left
// as the host program configured it.
//
// Results are the helpers' status numbers: 0, 9005 when a primitive fails.
// Also the few internals that several of the helpers' files share.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <initializer_list>
#include <utility>

#include <openssl/types.h>

#include "zqcrypt.h"

namespace zqcrypt {

// Bytes that held or hold a clear secret: allocated with malloc, wiped before
// they are freed. Handed out with Release as a malloc buffer.
class SecretBytes {
 public:
  SecretBytes() = default;
  explicit SecretBytes(size_t size);
  SecretBytes(SecretBytes &&o) noexcept : data_(o.data_), size_(o.size_), capacity_(o.capacity_) {
    o.data_ = nullptr, o.size_ = o.capacity_ = 0;
  }
  SecretBytes &operator=(SecretBytes &&o) noexcept;
  SecretBytes(const SecretBytes &) = delete;
  SecretBytes &operator=(const SecretBytes &) = delete;
  ~SecretBytes() { Clear(); }

  bool ok() const { return data_ != nullptr; }
  unsigned char *data() const { return data_; }
  size_t size() const { return size_; }
  // Shortens the logical size; the bytes after it stay until they are wiped.
  void Shrink(size_t size) { if (size < size_) size_ = size; }
  unsigned char *Release() {
    unsigned char *d = data_;
    data_ = nullptr, size_ = capacity_ = 0;
    return d;
  }
  void Clear();

 private:
  unsigned char *data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

struct Span {
  const unsigned char *data;
  size_t size;
};

// The helpers' library context; null when libcrypto could not provide it.
OSSL_LIB_CTX *LibraryContext();

int RandomBytes(unsigned char *out, size_t count);

// DES in CBC mode with the standard block padding. out must hold size + 8
// bytes; outSize receives the count written. Decrypting bytes that do not end
// in valid padding gives 9004.
int DesCbc(bool encrypt, const unsigned char key[8], const unsigned char iv[8],
           const unsigned char *in, size_t size, unsigned char *out, size_t *outSize);

// Digests of the concatenated parts: MD5 (16 bytes), SHA-1 (20 bytes).
int Md5(std::initializer_list<Span> parts, unsigned char out[16]);
int Sha1(std::initializer_list<Span> parts, unsigned char out[20]);
int HmacMd5(const unsigned char key[8], const unsigned char *data, size_t size, unsigned char out[16]);

// A key context over a key blob with the fixed authentication key, wiped when
// it goes out of scope.
struct BlobKeyContext : ZQKeyContext {
  explicit BlobKeyContext(const ZQCryptBuffer &blob);
  ~BlobKeyContext();
  BlobKeyContext(const BlobKeyContext &) = delete;
  BlobKeyContext &operator=(const BlobKeyContext &) = delete;
};

// Constant-time comparison for authentication codes and digests.
bool SameBytes(const unsigned char *a, const unsigned char *b, size_t size);

}  // namespace zqcrypt
