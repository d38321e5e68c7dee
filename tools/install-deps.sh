#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# With the argument "bench" it also installs what the benchmarks compare
# against and measure with, with "lint" the checkers of make lint; the tests
# need neither; with "web" what the page is built and tested with: the
# WebAssembly compiler, the headless browser, Java for the HTML checker,
# poppler's pdftotext to read back the worked solution's page printed to PDF,
# and the npm packages of tests/web, from its lock file.
# As root it installs them; otherwise it says what to install.
set -euo pipefail

packages=(
  g++ cmake ninja-build make
  clang libclang-rt-dev
  libncurses-dev
  ncurses-base ncurses-bin
  libgtest-dev libgmock-dev
  tmux
  libglpk-dev
  cmark-gfm
)

if [ "${1:-}" = "lint" ]; then
  packages+=(clang-format clang-tidy cppcheck)
fi

if [ "${1:-}" = "web" ]; then
  packages+=(emscripten chromium-headless-shell default-jre-headless fonts-dejavu-core
    poppler-utils)
  # Any node of version 18 or later does; Debian's only where there is none.
  if ! command -v npm >/dev/null 2>&1; then
    packages+=(nodejs npm)
  fi
fi

if [ "${1:-}" = "bench" ]; then
  packages+=(
    liblemon-dev
    valgrind
    bsdutils
    procps
  )
fi

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

web_modules() {
  [ "${1:-}" = "web" ] || return 0
  local dir
  dir="$(dirname "$0")/../tests/web"
  # Installed again only when the lock file has changed since. No install
  # scripts: the checker runs on Debian's Java.
  if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.installed-lock.json"; then
    (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund &&
      cp package-lock.json node_modules/.installed-lock.json)
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  web_modules "${1:-}"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "transport: missing packages: ${missing[*]}" >&2
  echo "install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
web_modules "${1:-}"
