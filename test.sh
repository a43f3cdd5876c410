#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. The options are ctest's.
# PRESET=asan or PRESET=tsan runs them under the sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/setup.sh

install_packages tests
build "${PRESET:-release}"
ctest --preset "${PRESET:-release}" --parallel "$(nproc)" "$@"
