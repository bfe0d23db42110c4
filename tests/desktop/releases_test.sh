#!/usr/bin/env bash
# Release notes item for item: each bullet of a CHANGELOG.md, whatever it holds, becomes exactly
# one item with the same text (code marks dropped, lines joined) in the AppStream metadata and in
# the package's changelog, as desktop/releases.cmake writes them.
#   releases_test.sh
source "$(dirname "$0")/../../scripts/lib/failure_report.sh"
scratch=$(mktemp -d)
remove_scratch() { rm -rf "$scratch"; }
at_exit remove_scratch
command -v xmllint >/dev/null || fail "xmllint is missing (scripts/install-deps.sh --test)"
releases=$(cd "$(dirname "$0")/../../desktop" && pwd)/releases.cmake

# Each case: the bullet as CHANGELOG.md has it (\n a further line) | the item's text.
cases=(
  'stored in CONTROL.INI; its boxes take the clipboard|stored in CONTROL.INI; its boxes take the clipboard'
  'drift & tilt < 90 degrees > 0|drift & tilt < 90 degrees > 0'
  'kelvo `--help` and `kelvo /c`|kelvo --help and kelvo /c'
  'the saver: HH:MM:SS that\n  drifts; and ends\n  at the first key|the saver: HH:MM:SS that drifts; and ends at the first key'
)
{
  printf '# Changelog\n\nText before the releases; - not an item.\n\n## 2.0 - 2027-03-01\n\n'
  for case in "${cases[@]}"; do printf -- '- %b\n' "${case%%|*}"; done
  printf '\n## 1.0 - 2026-12-20\n\n- The first release.\n'
} >"$scratch/CHANGELOG.md"
cat >"$scratch/write.cmake" <<EOF
set(PROJECT_NAME kelvo)
set(PROJECT_VERSION 2.0)
include("$releases")
kelvo_read_releases("$scratch/CHANGELOG.md" "A Maintainer <a@example.org>")
file(WRITE "$scratch/releases.xml" "<releases>\n\${KELVO_APPSTREAM_RELEASES}</releases>\n")
file(WRITE "$scratch/changelog" "\${KELVO_DEBIAN_CHANGELOG}")
EOF
cmake -P "$scratch/write.cmake" || fail "releases.cmake failed"

# The items of release 2.0: the AppStream file's, and the changelog's, a "  * " line each with its
# further lines indented by four blanks joined to it.
xmllint --noout "$scratch/releases.xml" || fail "the AppStream releases are not well-formed XML"
count=$(xmllint --xpath 'count(//release[@version="2.0"]//li)' "$scratch/releases.xml")
for ((i = 1; i <= count; i++)); do
  xmllint --xpath "string((//release[@version=\"2.0\"]//li)[$i])" "$scratch/releases.xml"  # and a newline
done >"$scratch/appstream-items"
awk '/^kelvo \(/ { release = $2 } release != "(2.0)" { next }
     /^  \* / { if (item != "") print item; item = substr($0, 5); next }
     /^    [^ ]/ { item = item " " substr($0, 5); next }
     { if (item != "") print item; item = "" }
     END { if (item != "") print item }' "$scratch/changelog" >"$scratch/changelog-items"
for case in "${cases[@]}"; do echo "${case#*|}"; done >"$scratch/expected"
diff "$scratch/expected" "$scratch/appstream-items" >"$scratch/diff" ||
  fail "the AppStream items differ from the bullets: $(cat "$scratch/diff")"
diff "$scratch/expected" "$scratch/changelog-items" >"$scratch/diff" ||
  fail "the changelog's items differ from the bullets: $(cat "$scratch/diff")"
grep -q '^kelvo (1.0) unstable; urgency=medium$' "$scratch/changelog" || fail "release 1.0 is missing"
grep -qx ' -- A Maintainer <a@example.org>  Mon, 01 Mar 2027 12:00:00 +0000' "$scratch/changelog" ||
  fail "release 2.0's trailer: $(grep '^ --' "$scratch/changelog")"
echo "releases: ${#cases[@]} bullets, one item each with the same text, in AppStream and the changelog"
