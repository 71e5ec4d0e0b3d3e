# shellcheck shell=bash
# Sourced by the benchmarks: requireFreshPackages BUILD_DIR stops the benchmark when the build has
# no package stamps or a package file is newer than its stamps. The game would then read that
# package whole from its JSON, which a built game does not do, and the figures would measure the
# slow path.
requireFreshPackages() {
  local build=$1 stamps folder newer found=0 checkout
  checkout=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null)
  for stamps in "$build"/package_stamps/*.stamps; do
    [ -f "$stamps" ] || continue
    found=1
    # The stamps' dependency file names the package folder first (builds of old have none).
    if [ -f "$stamps.d" ]; then
      folder=$(sed -n '1s/^[^:]*: *\([^ ]*\).*/\1/p' "$stamps.d")
    else
      folder=$checkout/assets/ui/$(basename "$stamps" .stamps)
    fi
    [ -d "$folder" ] || continue
    newer=$(find "$folder" -newer "$stamps" -print -quit)
    if [ -n "$newer" ]; then
      echo "$(basename "$0"): $newer is newer than the package stamps of $build: build it first" >&2
      exit 1
    fi
  done
  if [ $found -eq 0 ]; then
    echo "$(basename "$0"): $build has no package stamps: build it first" >&2
    exit 1
  fi
}
