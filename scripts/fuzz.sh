#!/usr/bin/env bash
# scripts/fuzz.sh replies|socket|files|scripts|decoders|server [SECONDS]
# Needs clang-16 and libclang-rt-16-dev. The corpus and any finds stay in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
build fuzz orbitune-fuzz

export FUZZ_TARGET=$1 FUZZ_CORPUS=build/fuzz/corpus/$1
mkdir -p "$FUZZ_CORPUS"
# Every member name on the wire and in the files is a word of the dictionary.
grep -rhoE '"[A-Za-z_]{2,20}"' Classes/{network,repository,foundation} server | sort -u >"$FUZZ_CORPUS.dict"
exec build/fuzz/bin/orbitune-fuzz -max_total_time="${2:-300}" -timeout=10 -close_fd_mask=2 -dict="$FUZZ_CORPUS.dict" \
    -artifact_prefix="build/fuzz/$1-" "$FUZZ_CORPUS"
