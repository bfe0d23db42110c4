#!/usr/bin/env bash
# Builds the Debian source package and its binary packages with scripts/package.sh, twice (without
# the package's own test step: this suite runs the tests anyway), and checks them as a
# distribution would: lintian on the .changes, source and binaries, finds nothing above info even
# when pedantic; the version is the project's; every file is at its place, the program stripped
# of its .comment section; it installs into a scratch root and goes again without a trace; what
# it holds passes desktop-file-validate, appstreamcli and xmllint; the two builds' .deb files are
# identical byte for byte. Says how long each build took.
#   package_test.sh WORK_DIR VERSION   (WORK_DIR keeps the last packages)
source "$(dirname "$0")/../../scripts/lib/failure_report.sh"
work=${1:?usage: $0 WORK_DIR VERSION}
version=${2:?usage: $0 WORK_DIR VERSION}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
remove_scratch() { rm -rf "$scratch"; }
at_exit remove_scratch
for tool in dpkg-buildpackage lintian dpkg-deb desktop-file-validate appstreamcli xmllint objdump; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh --test)"
done
full=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
[[ "$full" == "$version-"* ]] || fail "debian/changelog is at $full, the project at $version"

# build NAME: the packages into WORK_DIR/NAME; the seconds taken in BUILD_SECONDS.
build() {
  local started=$SECONDS changes
  rm -rf "${work:?}/$1"
  changes=$(DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" "$source_dir/scripts/package.sh" "$work/$1" | tail -n1)
  [[ "$changes" == "$work/$1/kelvo_${full}_amd64.changes" && -f "$changes" ]] || fail "package.sh made '$changes'"
  BUILD_SECONDS=$((SECONDS - started))
}
build first
first_seconds=$BUILD_SECONDS
dist="$work/first"
for file in "kelvo_$version.orig.tar.xz" "kelvo_$full.debian.tar.xz" "kelvo_$full.dsc" \
            "kelvo_${full}_amd64.deb" "kelvo-dbgsym_${full}_amd64.deb" "kelvo_${full}_amd64.buildinfo"; do
  [[ -f "$dist/$file" ]] || fail "$file was not made"
done
deb="$dist/kelvo_${full}_amd64.deb"

lintian --pedantic --info --fail-on none "$dist/kelvo_${full}_amd64.changes" >"$scratch/lintian" 2>&1
findings=$(grep -E '^[EWP]:' "$scratch/lintian" || true)
[[ -z "$findings" ]] || fail "lintian: $findings"

depends=$(dpkg-deb -f "$deb" Depends)
for dependency in fonts-dejavu-core libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libx11-6 libwayland-client0 libxkbcommon0 libc6; do
  grep -q "\(^\|, \)$dependency\( \|,\|$\)" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done
[[ "$(dpkg-deb -f "$deb" Enhances)" == *mate-screensaver* && "$(dpkg-deb -f "$deb" Enhances)" == *xscreensaver* ]] ||
  fail "the package does not enhance the daemons: $(dpkg-deb -f "$deb" Enhances)"

expected=(usr/bin/kelvo usr/share/man/man6/kelvo.6.gz
  usr/share/applications/kelvo.desktop usr/share/applications/kelvo-settings.desktop
  usr/share/applications/screensavers/kelvo.desktop usr/libexec/xscreensaver/kelvo
  usr/share/metainfo/org.kelvo.Kelvo.metainfo.xml usr/share/xscreensaver/config/kelvo.xml
  usr/share/doc/kelvo/copyright usr/share/doc/kelvo/changelog.gz usr/share/doc/kelvo/changelog.Debian.gz
  usr/share/lintian/overrides/kelvo usr/share/icons/hicolor/scalable/apps/kelvo.svg)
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
for file in "${expected[@]}"; do [[ -e "$root/$file" ]] || fail "$file not installed"; done
[[ "$(readlink -f "$root/usr/libexec/xscreensaver/kelvo")" == "$root/usr/bin/kelvo" ]] ||
  fail "usr/libexec/xscreensaver/kelvo does not lead to usr/bin/kelvo"
[[ "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Version}' kelvo)" == "$full" ]] ||
  fail "dpkg does not know kelvo $full"
objdump -h "$root/usr/bin/kelvo" >"$scratch/sections"
grep -q ' \.comment ' "$scratch/sections" && fail "usr/bin/kelvo keeps its .comment section"
cmp -s "$root/usr/share/doc/kelvo/copyright" "$source_dir/debian/copyright" || fail "the copyright is not debian/copyright"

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

build second
for file in "kelvo_${full}_amd64.deb" "kelvo-dbgsym_${full}_amd64.deb"; do
  cmp "$work/first/$file" "$work/second/$file" || fail "two builds made different $file"
done
echo "package: source and binary packages lintian clean, ${#expected[@]} files in place, installed and purged;" \
  "two builds ($first_seconds s and $BUILD_SECONDS s) made identical .deb files"
