#!/usr/bin/env bash
# Installs what is missing, builds Kelvo and runs it. Arguments go to kelvo: none for the saver,
# /c for its settings.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVO_TESTS=OFF -DKELVO_BENCH=OFF >/dev/null
cmake --build build --target kelvo
exec build/shell/kelvo "$@"
