#!/usr/bin/env bash
# The built program carries the hardening a Debian package gets: a position-independent
# executable, full RELRO, a stack protector, stack-clash probes, control-flow protection on x86
# and, unless told it is a sanitizer build, fortified library calls.
#   hardening_check.sh path/to/kelvo [--no-fortify]
source "$(dirname "$0")/../../scripts/lib/failure_report.sh"
BINARY=${1:?usage: $0 path/to/kelvo [--no-fortify]}
FORTIFY=yes
[[ "${2:-}" == "--no-fortify" ]] && FORTIFY=no
for tool in readelf objdump; do
  command -v "$tool" >/dev/null || fail "$tool is missing (binutils)"
done

failures=0
check() {  # WHAT COMMAND...: the command must succeed
  local what=$1
  shift
  if "$@" >/dev/null 2>&1; then
    echo "ok: $what"
  else
    echo "FAIL: $what" >&2
    failures=$((failures + 1))
  fi
}

dynamic=$(readelf -dW "$BINARY")
symbols=$(readelf --dyn-syms -W "$BINARY")
code=$(objdump -d --no-show-raw-insn "$BINARY")

check "position-independent executable" grep -q 'Flags:.*PIE' <<<"$dynamic"
check "read-only relocations (RELRO)" grep -q GNU_RELRO <(readelf -lW "$BINARY")
check "bound at load time (BIND_NOW)" grep -qE 'BIND_NOW|Flags:.* NOW' <<<"$dynamic"
check "stack protector" grep -q '__stack_chk_fail' <<<"$symbols"
# A function with a large frame touches each page as it grows the stack.
check "stack-clash probes" grep -qE 'or[q]?[[:space:]]+\$0x0,\(%rsp\)' <<<"$code"
case $(uname -m) in
  x86_64 | i?86)
    check "control-flow protection (main starts with endbr)" \
      awk '/<main>:$/ { getline; found = /endbr/ } END { exit !found }' <<<"$code" ;;
esac
if [[ "$FORTIFY" == yes ]]; then
  check "fortified library calls" grep -qE '__[a-z]+_chk' <<<"$(grep -v __stack_chk_fail <<<"$symbols")"
fi

((failures == 0)) || { echo "hardening: $failures check(s) failed on $BINARY" >&2; exit 1; }
echo "hardening: all checks passed on $BINARY"
