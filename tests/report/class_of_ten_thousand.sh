#!/usr/bin/env bash
# A class of 10,000 compositions (a sheet each, 2,500 children of four) reported within 64 MB of
# address space, with every page and data file written:
#   class_of_ten_thousand.sh DONDON-REPORT WORK-DIR
# Without prlimit or python3 it exits 77, which CTest reports as skipped.
set -euo pipefail
report=$1
work=$2
command -v prlimit >/dev/null && command -v python3 >/dev/null || exit 77

rm -rf "$work"
mkdir -p "$work/class"
python3 - "$work/class" <<'PY'
import os, sys
sentences = ["きのう、ぼくは友だちと公園へ行きました。", "そして、大きな木の下でお弁当を食べました。",
             "「早く来て。」と妹が言ったけど、ぼくはちょっとまっていました。", "空がとても青くて、遠くの山まで見れました。"]
for i in range(10000):
    folder = os.path.join(sys.argv[1], "child%04d" % (i // 4))
    os.makedirs(folder, exist_ok=True)
    lines = ["えんそく"] + ["　" + "".join(sentences[(i + k + j) % 4] for j in range(4)) for k in range(5)]
    with open(os.path.join(folder, "c%05d.txt" % i), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))
PY
said=$(prlimit --as=67108864 "$report" --out "$work/out" "$work/class")
echo "$said"
[[ $said == "dondon-report: 作文 10000編、読めなかったファイル 0、$work/out/index.html" ]]
pages=$(find "$work/out" -name 'composition-*.html' | wc -l)
[[ $pages -eq 10000 ]]
tail -c 3 "$work/out/report.json" | grep -q '}'
rm -rf "$work"
