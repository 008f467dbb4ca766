#!/usr/bin/env bash
# Types a word through a real Japanese input method into the window program under Xvfb and
# takes screenshots: the start screen, the new composition, the word being composed (drawn at
# the cursor, with the input method's candidate list beside it after a second conversion) and
# the word committed. Optional, not part of CI: it needs a large install (ibus, ibus-mozc) and
# a user other than root with a HOME of its own.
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
kill "$pid"
wait "$pid" || true
ibus exit || true
SESSION
chmod 755 "$out/session.sh"
chown -R "$user" "$out" "$home/.config"
su "$user" -c "HOME='$home' timeout 120 xvfb-run -a -s '-screen 0 1400x900x24' '$out/session.sh' '$out'"
ls "$out"/*.png
