#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and test, when they
# are missing. Safe to run again: it installs nothing that is present.
set -euo pipefail

packages=(
  build-essential
  cmake
  ninja-build
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  pkg-config
  ccache                # compiles of a fresh clone come from the cache
  libsodium-dev
  libcurl4-openssl-dev  # the mail companion: SMTP with TLS
  libzip-dev            # the compression companion
  qt6-base-dev
  qt6-multimedia-dev
  libfontconfig1
  fonts-dejavu-core
  clang                 # the fuzz targets of tests/fuzz: clang with libFuzzer
  libclang-rt-14-dev    # and the sanitizer runtimes
  python3-aiosmtpd      # the mail companion's tests: a mail server on the loopback
  openssl               # and its self-signed certificate
  zip                   # the compression companion's tests: archives made and
  unzip                 # read by the common tools
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
