# Shared by the scripts here and by CI. Sourcing it moves to the top of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need PACKAGE...: installs those of these Debian packages that are missing.
need() {
  local package missing=() sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}"
  # dpkg prints a few lines for every package, so its output is shown only if something fails.
  local log
  log=$(mktemp)
  { "${sudo[@]}" apt-get update &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1 ||
    { cat "$log" >&2; rm -f "$log"; return 1; }
  rm -f "$log"
}

# configure NAME [CMAKE_OPTION...]: sets up a Release build in build/NAME.
configure() {
  need g++ cmake ninja-build
  cmake -S . -B "build/$1" -G Ninja -DCMAKE_BUILD_TYPE=Release --log-level=WARNING "${@:2}"
}

# build_and_test NAME [CMAKE_OPTION...]
build_and_test() {
  configure "$@" -DPQ_WARNINGS_AS_ERRORS=ON
  cmake --build "build/$1"
  ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error
}
