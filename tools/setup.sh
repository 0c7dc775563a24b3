#!/bin/bash
# Installs what the build and the tests need on a fresh Debian 12 machine
# (as root) and builds OpenSSL's libcrypto for the target into a cache
# outside the repo. Safe to run again: it only does what is missing.
set -euo pipefail

packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev
          wine wine64 fonts-wine  # Wine's own fonts (linked into the prefixes by tools/wine-env.sh)
          xvfb x11-apps imagemagick cmake ninja-build ccache
          g++ libtirpc-dev libssl-dev pkg-config python3 perl make
          clang libclang-rt-14-dev
          ghostscript  # the test printer's pages as pictures (tools/testprinter.sh)
          poppler-utils  # and their text (pdftotext)
          libsqlite3-dev)  # the SQL engine's results compared with SQLite's

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  exec 9>/var/lock/zq-apt.lock; flock 9
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  exec 9>&-
fi

# OpenSSL libcrypto for x86_64-w64-mingw32, from Debian's source package,
# cached outside the repo and keyed by the source version.
cache_root=/var/cache/zq
mkdir -p "$cache_root"
src_list=/etc/apt/sources.list.d/zq-deb-src.sources
if [ ! -f "$src_list" ]; then
  exec 9>/var/lock/zq-apt.lock; flock 9
  uri="$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)"
  printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "${uri:-http://deb.debian.org/debian}" > "$src_list.tmp"
  mv "$src_list.tmp" "$src_list"
  apt-get update -qq
  exec 9>&-
fi
ver="$(apt-cache showsrc openssl | awk '/^Version:/ {print $2}' | sort -V | tail -1)"
ssl="$cache_root/openssl-${ver//[:~]/_}"
if [ ! -f "$ssl/lib/libcrypto.a" ]; then
  exec 8>"$cache_root/openssl.lock"; flock 8
  if [ ! -f "$ssl/lib/libcrypto.a" ]; then
    echo "setup: building OpenSSL $ver for the target into $ssl"
    work="$(mktemp -d)"
    (cd "$work" && apt-get source --download-only -qq "openssl=$ver" >/dev/null 2>&1)
    tar -C "$work" -xf "$(ls "$work"/openssl_*.orig.tar.* | head -1)"
    cd "$work"/openssl-*/
    ./Configure mingw64 no-shared no-tests no-engine no-module \
      --cross-compile-prefix=x86_64-w64-mingw32- --prefix="$ssl" --libdir=lib >/dev/null
    make -j"$(nproc)" build_libs >/dev/null 2>&1
    make install_dev >/dev/null 2>&1
    cd / && rm -rf "$work"
  fi
  exec 8>&-
fi
echo "$ssl" > "$cache_root/openssl.current"
