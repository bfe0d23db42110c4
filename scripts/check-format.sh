#!/usr/bin/env bash
# Checks that every C++ file of the tree is as clang-format (.clang-format) writes it, naming
# those that are not; with --fix, formats them in place.
#   scripts/check-format.sh          the check
#   scripts/check-format.sh --fix    the tree formatted
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i --style=file "${files[@]}"
  exit 0
fi
unformatted=()
for file in "${files[@]}"; do
  clang-format --dry-run --Werror --style=file "$file" 2>/dev/null || unformatted+=("$file")
done
if [[ ${#unformatted[@]} -gt 0 ]]; then
  printf 'not as clang-format writes it (scripts/check-format.sh --fix formats it):\n' >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "format: ${#files[@]} files as clang-format writes them"
