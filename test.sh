#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. The options are ctest's.
# PRESET=asan or PRESET=tsan runs them under the sanitizers; PARALLEL=N runs N at a time rather than one a core.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/setup.sh

install_packages tests
build "${PRESET:-release}"
ctest --preset "${PRESET:-release}" --parallel "${PARALLEL:-$(nproc)}" "$@"
