# Shared by tools/test and tools/run: build folder, Wine prefix, build step.
# Sourced, not run.

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="${QUARTEX_BUILD:-$ROOT/build}"
BIN="$BUILD/bin"
export WINEDEBUG=-all
# No prompts for Wine's .NET and HTML engines, no desktop menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
export WINEARCH=win64

qx_build() {
    if [ ! -f "$BUILD/build.ninja" ]; then
        cmake -S "$ROOT" -B "$BUILD" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-mingw32.cmake" \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    # QUARTEX_TARGETS="afx test_afx" builds only those targets.
    if [ -n "${QUARTEX_TARGETS:-}" ]; then
        # shellcheck disable=SC2086
        cmake --build "$BUILD" --target $QUARTEX_TARGETS
    else
        cmake --build "$BUILD"
    fi
}

# Starts a persistent wineserver for the prefix, detached from our pipes,
# and creates the prefix on first use.  $1: prefix, $2: graphics driver
# ("null" for headless tests, "" for the desktop driver).
qx_wine_start() {
    export WINEPREFIX="$1"
    mkdir -p "$WINEPREFIX"
    wineserver -p </dev/null >/dev/null 2>&1 || true # already running is fine
    # The graphics driver is checked at every start: a prefix whose registry
    # lost it (a run killed while Wine saved it) is repaired.
    if [ -f "$WINEPREFIX/.qx-ready" ] && [ -n "$2" ] &&
        ! grep -q "\"Graphics\"=\"$2\"" "$WINEPREFIX/user.reg" 2>/dev/null; then
        rm -f "$WINEPREFIX/.qx-ready"
    fi
    if [ ! -f "$WINEPREFIX/.qx-ready" ]; then
        wineboot -i </dev/null >/dev/null 2>&1 || true
        if [ -n "$2" ]; then
            wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$2" /f </dev/null >/dev/null 2>&1
        fi
        # Restart, so that the desktop process starts again with this driver.
        wineserver -k </dev/null >/dev/null 2>&1 || true
        sleep 1
        wineserver -p </dev/null >/dev/null 2>&1
        touch "$WINEPREFIX/.qx-ready"
    fi
    # Start Wine's own background services now, with their output going
    # nowhere, so that no later process hands them our pipes.
    wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

qx_wine_stop() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
}
