#!/usr/bin/env bash
# Builds the Debian package with scripts/package.sh and checks it as a distribution would: lintian
# finds nothing, every file is at its place, it installs into a scratch root and goes again
# without a trace, and what it holds passes desktop-file-validate, appstreamcli and xmllint.
#   package_test.sh WORK_DIR VERSION   (WORK_DIR keeps the package's build between runs)
source "$(dirname "$0")/../../scripts/lib/failure_report.sh"
work=${1:?usage: $0 WORK_DIR VERSION}
version=${2:?usage: $0 WORK_DIR VERSION}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
remove_scratch() { rm -rf "$scratch"; }
at_exit remove_scratch
for tool in lintian dpkg-deb desktop-file-validate appstreamcli xmllint; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh --test)"
done

deb=$(KELVO_PACKAGE_BUILD="$work/build" "$source_dir/scripts/package.sh" "$work/dist" | tail -n1)
[[ "$deb" == "$work/dist/kelvo_${version}_amd64.deb" && -f "$deb" ]] || fail "package.sh made '$deb'"

findings=$(lintian --fail-on none "$deb" 2>&1 | grep -v '^running with root privileges' || true)
[[ -z "$findings" ]] || fail "lintian: $findings"

depends=$(dpkg-deb -f "$deb" Depends)
for dependency in fonts-dejavu-core libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libx11-6 libc6; do
  grep -q "\(^\|, \)$dependency\( \|,\|$\)" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done

expected=(usr/bin/kelvo usr/share/man/man6/kelvo.6.gz
  usr/share/applications/kelvo.desktop usr/share/applications/kelvo-settings.desktop
  usr/share/applications/screensavers/kelvo.desktop usr/libexec/xscreensaver/kelvo
  usr/share/metainfo/org.kelvo.Kelvo.metainfo.xml usr/share/xscreensaver/config/kelvo.xml
  usr/share/doc/kelvo/copyright usr/share/doc/kelvo/changelog.gz
  usr/share/icons/hicolor/scalable/apps/kelvo.svg)
for size in 16 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/kelvo.png"); done
dpkg-deb --contents "$deb" | awk '!/^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$scratch/files"
printf '%s\n' "${expected[@]}" | sort >"$scratch/expected"
diff "$scratch/expected" "$scratch/files" >"$scratch/diff" || fail "the package's files differ: $(cat "$scratch/diff")"

# A root of its own: dpkg's database there, the package's dependencies not.
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg --root="$root" --log=/dev/null --force-depends -i "$deb" >/dev/null 2>"$scratch/dpkg.log" ||
  fail "dpkg -i: $(cat "$scratch/dpkg.log")"
for file in "${expected[@]}"; do [[ -f "$root/$file" ]] || fail "$file not installed"; done
[[ "$(readlink -f "$root/usr/libexec/xscreensaver/kelvo")" == "$root/usr/bin/kelvo" ]] ||
  fail "usr/libexec/xscreensaver/kelvo does not lead to usr/bin/kelvo"
[[ "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Version}' kelvo)" == "$version" ]] ||
  fail "dpkg does not know kelvo $version"

desktop-file-validate --no-hints "$root"/usr/share/applications/*.desktop "$root"/usr/share/applications/screensavers/*.desktop ||
  fail "desktop-file-validate"
appstreamcli validate-tree --no-net "$root" >"$scratch/as.log" 2>&1 ||
  fail "appstreamcli: $(cat "$scratch/as.log")"
xmllint --noout "$root/usr/share/xscreensaver/config/kelvo.xml" || fail "kelvo.xml is not well-formed"
grep -q '<command arg="--root"/>' "$root/usr/share/xscreensaver/config/kelvo.xml" ||
  fail "kelvo.xml does not start kelvo --root"
[[ "$("$root/usr/bin/kelvo" --version)" == "kelvo $version" ]] || fail "the installed kelvo is not $version"

dpkg --root="$root" --log=/dev/null --purge kelvo >/dev/null 2>"$scratch/dpkg.log" ||
  fail "dpkg --purge: $(cat "$scratch/dpkg.log")"
left=$(cd "$root" && find . -mindepth 1 -not -path './var/lib/dpkg*' -not -path './var' -not -path './var/lib')
[[ -z "$left" ]] || fail "left after purge: $left"
echo "package: $(basename "$deb") lintian clean, ${#expected[@]} files in place, installed and purged"
