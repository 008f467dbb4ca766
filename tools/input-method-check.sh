#!/usr/bin/env bash
# Types through a real Japanese input method, left on, into the window program under Xvfb and
# takes screenshots: the start screen, the new composition, the word being composed (drawn at
# the cursor, the segment being converted in reverse, with the input method's candidate list
# beside it after a second conversion) and the word committed; then the keys that must mean
# themselves with the input method on: 4 in the closing dialogue goes back, y and n answer F4's
# question, a word typed into F6's question is converted, 3 in the main menu goes back to the
# composition; a word converted in the middle of a line; 3 in the closing dialogue discards the
# composition, 1 in the main menu asks a name, a: typed with the input method on lists drive A:,
# Esc twice goes back to the main menu, and 3 there ends.
# Optional, not part of CI: it needs a large install (ibus, ibus-mozc) and a user other than
# root with a HOME of its own. The last lines say what each step showed.
#
#   sudo bash tools/input-method-check.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-/tmp/dondon-input-method}")
user=dondon-ime

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --no-install-recommends ibus ibus-mozc dbus-x11 xdotool imagemagick \
  xvfb xauth >/dev/null
id "$user" >/dev/null 2>&1 || useradd -m -s /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
mkdir -p "$out/work" "$home/.config/mozc"
printf 'x\r\n\x1a' >"$out/work/SAKU.TXT"  # drive A:'s one composition, for the name's listing
cp "$build/dondon" "$out/dondon"
cat > "$home/.config/mozc/ibus_config.textproto" <<'CONFIG'
engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: True
CONFIG
cat > "$out/session.sh" <<'SESSION'
#!/usr/bin/env bash
out=$1
cd "$out/work"
eval "$(dbus-launch --sh-syntax)"
ibus-daemon --xim --daemonize --replace
sleep 3
ibus engine mozc-jp
SDL_IM_MODULE=ibus "$out/dondon" 2>"$out/dondon.err" &
pid=$!
xdotool search --sync --name "DonDon" windowfocus
sleep 1
import -window root "$out/1-start.png"
xdotool key Down && sleep 0.3 && xdotool key Return && sleep 1.5
import -window root "$out/2-new-composition.png"
xdotool type --delay 150 sakubun && xdotool key space && sleep 0.5 && xdotool key space && sleep 1.5
import -window root "$out/3-composing.png"
xdotool key Return && sleep 1
import -window root "$out/4-committed.png"
# The closing dialogue: 4 (もどる) at once, back in the editor.
xdotool key F1 && sleep 1 && xdotool key 4 && sleep 1
import -window root "$out/5-closing-4-goes-back.png"
# F4's question: y shows the paragraphs again, n goes back to the editor.
xdotool key F4 && sleep 1.5 && xdotool key y && sleep 1
import -window root "$out/6-paragraphs-y-again.png"
xdotool key n && sleep 1
import -window root "$out/7-paragraphs-n-back.png"
# F6's question takes a converted word.
xdotool key F6 && sleep 1 && xdotool type --delay 150 sakubun && xdotool key space && sleep 1
xdotool key Return && sleep 0.5 && xdotool key Return && sleep 1
import -window root "$out/8-word-counted.png"
xdotool key space && sleep 1
# Ctrl+T: the main menu, whose 3 goes back to the composition from the editor; F1 and 3
# (すてる) leave it for the main menu, where 3 ends the program.
xdotool key ctrl+t && sleep 1 && xdotool key 3 && sleep 1
import -window root "$out/9-menu-3-back-to-the-editor.png"
# A word converted in the middle of a line: the rest of the line moves along behind it.
xdotool key Left && xdotool type --delay 150 neko && xdotool key space && sleep 1.5
import -window root "$out/10-composing-mid-line.png"
xdotool key Return && sleep 1
# F1 and 3 (すてる), then 1 in the main menu: the name typed with the input method on, a: as
# あ：, lists drive A:; Esc in the list goes back to the typing, Esc there to the main menu.
xdotool key F1 && sleep 1 && xdotool key 3 && sleep 1 && xdotool key 1 && sleep 1
xdotool type --delay 150 'a:' && xdotool key Return && sleep 0.5 && xdotool key Return && sleep 1
import -window root "$out/11-name-a-colon-lists-drive-a.png"
xdotool key Escape && sleep 0.5 && xdotool key Escape && sleep 1
import -window root "$out/12-name-left-with-esc.png"
xdotool key 3 && sleep 2
if kill -0 "$pid" 2>/dev/null; then
  echo "closing dialogue 3, name left, main menu 3: the program did not end" >"$out/ended.txt"
  kill "$pid"
else
  echo "closing dialogue 3, name left, main menu 3: the program ended" >"$out/ended.txt"
fi
wait "$pid" || true
ibus exit || true
SESSION
chmod 755 "$out/session.sh"
chown -R "$user" "$out" "$home/.config"
su "$user" -c "HOME='$home' timeout 120 xvfb-run -a -s '-screen 0 1400x900x24' '$out/session.sh' '$out'"
ls "$out"/*.png
cat "$out/ended.txt"
