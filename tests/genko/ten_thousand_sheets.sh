#!/usr/bin/env bash
# A composition as long as the editor allows, 10,001 sheets, drawn as SVG within 64 MB of address
# space, one file per sheet:
#   ten_thousand_sheets.sh DONDON-GENKO WORK-DIR
# Without prlimit or python3 it exits 77, which CTest reports as skipped.
set -euo pipefail
genko=$1
work=$2
command -v prlimit >/dev/null && command -v python3 >/dev/null || exit 77

rm -rf "$work"
mkdir -p "$work/out"
python3 - "$work/long.txt" <<'PY'
import sys
paragraph = "　" + "きのう、ぼくは友だちと公園へ行きました。" * 20000
lines = ["ながいさくぶん"] + [paragraph] * 10
with open(sys.argv[1], "wb") as f:
    f.write(("\r\n".join(lines) + "\r\n").encode("cp932") + b"\x1a")
PY
said=$(prlimit --as=67108864 "$genko" --svg --out "$work/out" "$work/long.txt")
echo "$said"
[[ $said == "$work/long.txt: 原稿用紙 10001枚、$work/out/long-1.svg …" ]]
sheets=$(find "$work/out" -name 'long-*.svg' | wc -l)
[[ $sheets -eq 10001 ]]
grep -q '</svg>' "$work/out/long-10001.svg"
rm -rf "$work"
