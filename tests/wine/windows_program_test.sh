#!/usr/bin/env bash
# kelvo.scr as a Windows program of today: under 400 KB and stripped; a manifest with per-monitor
# DPI awareness (v2), the supported systems and UTF-8 as the code page; an icon of four sizes; a
# version resource of the release (the version of project(), the copyright of LICENSE) that keeps
# the module description.
#   windows_program_test.sh kelvo.scr VERSION LICENSE WINDRES
source "$(dirname "$0")/../../scripts/lib/failure_report.sh"
scr=${1:?usage: $0 kelvo.scr VERSION LICENSE WINDRES}
version=${2:?} license=${3:?} windres=${4:?}

size=$(stat -c %s "$scr")
((size < 400000)) || fail "kelvo.scr has $size bytes"
echo "kelvo.scr: $size bytes"
sections=$("${windres%windres}objdump" -h "$scr")
[[ "$sections" != *.debug* ]] || fail "kelvo.scr carries debugging sections"
symbols=$("${windres%windres}nm" "$scr" 2>&1 || true)
[[ "$symbols" == *"no symbols"* ]] || fail "kelvo.scr is not stripped"

rc=$("$windres" -i "$scr" -J coff -O rc)
has() { [[ "$rc" == *"$1"* ]] || fail "no $2 in kelvo.scr's resources"; }
has '<dpiAwareness xmlns=""http://schemas.microsoft.com/SMI/2016/WindowsSettings"">PerMonitorV2' "per-monitor DPI awareness (v2)"
has '<activeCodePage xmlns=""http://schemas.microsoft.com/SMI/2019/WindowsSettings"">UTF-8</activeCodePage>' "UTF-8 code page"
has '<supportedOS Id=""{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}""/>' "Windows 10 among the supported systems"
has '1 24 /* RT_MANIFEST */' "manifest of the program"
has '1 14 /* RT_GROUP_ICON */' "icon"
icons=$(grep -c 'RT_ICON \*/' <<<"$rc")
((icons == 4)) || fail "$icons icon images, not 16, 32, 48 and 256 pixels"
copyright=$(grep -m1 '^Copyright' "$license")
for value in "FileDescription\", \"SCRNSAVE :Kelvo" "ProductName\", \"Kelvo" "FileVersion\", \"$version" \
             "ProductVersion\", \"$version" "LegalCopyright\", \"$copyright" "OriginalFilename\", \"kelvo.scr"; do
  has "VALUE \"$value\"" "version value $value"
done
echo "windows program: all cases passed"
