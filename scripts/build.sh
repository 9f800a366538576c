#!/usr/bin/env bash
# Configures and builds Orvalda into build/ (Release with debug info, Ninja). Warnings stop the build
# only when ORVALDA_WERROR=ON is in the environment, as the test command sets it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVALDA_WERROR="${ORVALDA_WERROR:-OFF}"
cmake --build build --parallel "$(nproc)"
