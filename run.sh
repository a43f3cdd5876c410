#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. The options are the game's: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    source scripts/setup.sh
    install_packages game
    build release assets launcher orbitune-server orbitune-drive
)
exec "$root/build/release/bin/orbitune" "$@"
