#!/usr/bin/env bash
# Builds the application and every test a second time with AddressSanitizer, UndefinedBehavior-
# Sanitizer and LeakSanitizer into build-sanitize/, then runs the suite on the offscreen platform.
# Any finding fails its test, so the script exits non-zero. Leaks inside Qt's own libraries are
# suppressed by scripts/lsan.supp, each with its reason; nothing else is.
#
#   bash scripts/sanitize.sh             # configure, build, run everything
#   JOBS=6 bash scripts/sanitize.sh      # on a shared machine
#   bash scripts/sanitize.sh -R tst_rosa # extra arguments go to ctest
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${JOBS:-$(nproc)}
build=${SANITIZE_BUILD_DIR:-build-sanitize}

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$build" --parallel "$jobs"

export QT_QPA_PLATFORM=offscreen
# halt_on_error with abort_on_error=0 makes every report end its program with exit code 1, which
# ctest counts as a failure; leaks are reported at exit the same way.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_init_order=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:report_error_type=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
# Sanitized programs run a few times slower than the normal build.
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 1200 "$@"
