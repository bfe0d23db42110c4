#!/usr/bin/env bash
# Builds the Debian source package and, from it, the binary packages, with dpkg-buildpackage in a
# clean copy of the tree's files, into DIR: kelvo_<v>.orig.tar.xz, kelvo_<v>-<r>.debian.tar.xz and
# .dsc, kelvo_<v>-<r>_amd64.deb, kelvo-dbgsym_<v>-<r>_amd64.deb, .buildinfo and .changes. The
# last line printed is the .changes file. DEB_BUILD_OPTIONS passes on (nocheck, parallel=N); the
# build's own tests run unless nocheck says otherwise.
#   scripts/package.sh [DIR]   (DIR: dist)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
out=$(realpath -m "${1:-dist}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source=$(dpkg-parsechangelog -S Source)
full=$(dpkg-parsechangelog -S Version)
upstream=${full%-*}
# Every file's time is the release's, so that the same tree gives the same archives.
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -S Timestamp)

# The files the tree tracks, as they are now (a change not yet committed included); outside a git
# checkout, every file but the build's.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z >"$work/files"
else
  find . -type f ! -path './build*' ! -path './dist/*' ! -path './.git/*' -printf '%P\0' >"$work/files"
fi
tar_files() {  # tar_files ARCHIVE GREP-ARGUMENT...: the listed files that grep keeps, in one folder
  grep -z "${@:2}" "$work/files" | LC_ALL=C sort -z |
    tar --create --xz --file="$1" --transform="s,^,$source-$upstream/," --owner=0 --group=0 \
      --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" --mode=u+rw,go=rX,go-w --no-recursion --null --files-from=-
}
tar_files "$work/${source}_$upstream.orig.tar.xz" -v '^debian/'
tar_files "$work/tree.tar.xz" '^'
tar --extract --file="$work/tree.tar.xz" --directory="$work"
rm "$work/tree.tar.xz"

mkdir -p "$out"
(cd "$work/$source-$upstream" && dpkg-buildpackage --no-sign >"$out/build.log" 2>&1) || {
  tail -n 40 "$out/build.log" >&2
  echo "package.sh: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
}
for file in "$work"/*_"$upstream"*; do [[ -f "$file" ]] && cp "$file" "$out/"; done
ls "$out"/*"$full"*_amd64.deb >/dev/null
echo "$out/${source}_${full}_amd64.changes"
