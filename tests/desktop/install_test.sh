#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands there.
#   install_test.sh BUILD_DIR VERSION
source "$(dirname "$0")/../../scripts/lib/failure_report.sh"
build=${1:?usage: $0 BUILD_DIR VERSION}
version=${2:?usage: $0 BUILD_DIR VERSION}
prefix=$(mktemp -d)
remove_prefix() { rm -rf "$prefix"; }
at_exit remove_prefix
for tool in strings man desktop-file-validate; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps.sh --test installs it"
done

cmake --install "$build" --prefix "$prefix" >/dev/null

[[ -x "$prefix/bin/kelvo" ]] || fail "bin/kelvo missing"
strings "$prefix/bin/kelvo" >"$prefix/strings"
grep -qx "SCRNSAVE :Kelvo" "$prefix/strings" || fail "module description not in bin/kelvo"
grep -qx "KELVO" "$prefix/strings" || fail "module name not in bin/kelvo"

page="$prefix/share/man/man6/kelvo.6"
[[ -f "$page" ]] || fail "share/man/man6/kelvo.6 missing"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[[ -z "$warnings" ]] || fail "man page warnings: $warnings"
command -v mandoc >/dev/null || fail "mandoc is missing (scripts/install-deps.sh --test)"
lint=$(mandoc -T lint "$page" 2>&1) || true
[[ -z "$lint" ]] || fail "mandoc -T lint: $lint"
rendered=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
for topic in "CONTROL.INI" "Screen Saver.Kelvo" MoveSpeed Angle RotateSpeed "EXIT STATUS" \
             XSCREENSAVER_WINDOW "60 Hz" "/c" OPTIONS ENVIRONMENT FILES XDG_CONFIG_HOME DISPLAY \
             -root --help --version "SEE ALSO" "Kelvo $version"; do
  grep -qF -- "$topic" <<<"$rendered" || fail "man page says nothing of $topic"
done

apps="$prefix/share/applications"
grep -qx "Exec=kelvo" "$apps/kelvo.desktop" || fail "saver desktop entry"
grep -qx "Exec=kelvo /c" "$apps/kelvo-settings.desktop" || fail "settings desktop entry"
for entry in "$apps"/*.desktop; do
  grep -qx "Type=Application" "$entry" || fail "$entry has no Type"
  grep -qx "StartupWMClass=kelvo" "$entry" || fail "$entry does not name the windows' X class"
  said=$(desktop-file-validate "$entry" 2>&1) || fail "$entry does not validate: $said"
  [[ -z "$said" ]] || fail "desktop-file-validate on $entry: $said"
  grep -q "^Keywords=.*clock;" "$entry" || fail "$entry has no Keywords that menus search"
done

# MATE's and Xfce's daemons: the entry in applications/screensavers (a saver's category is no main
# category, which desktop-file-validate hints at), the program reached from libexec/xscreensaver.
saver="$apps/screensavers/kelvo.desktop"
for line in "Exec=kelvo -root" "TryExec=kelvo" "Categories=Screensaver;" "OnlyShowIn=MATE;XFCE;"; do
  grep -qx "$line" "$saver" || fail "$saver lacks $line"
done
said=$(desktop-file-validate --no-hints "$saver" 2>&1) || fail "$saver does not validate: $said"
[[ -z "$said" ]] || fail "desktop-file-validate on $saver: $said"
[[ "$(readlink "$prefix/libexec/xscreensaver/kelvo")" == ../../bin/kelvo ]] ||
  fail "libexec/xscreensaver/kelvo is not a link to bin/kelvo"
echo "install: all checks passed"
