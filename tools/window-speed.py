#!/usr/bin/env python3
"""Measures the window program under Xvfb, each figure beside its limit, and keeps screenshots.

    python3 tools/window-speed.py [BUILD_DIR] [OUT_DIR]

- first frame: wall time from starting `dondon` until its first frame shows in Xvfb's frame
  buffer (read from the file Xvfb keeps it in), and the processor time it took until then, the
  median of nine starts (the first also starts the session's message bus);
- idle: the processor share of the program's threads (/proc/PID/task/*/schedstat) over a few
  seconds at a screen where nothing moves, and at one with blinking text;
- key: processor time per key while xdotool types into the editor.

Needs Xvfb and xdotool (tools/setup-debian.sh --tests installs both).
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from xvfb_session import Session, cpu_seconds  # noqa: E402

STARTS = 9
LIMITS = {"first_frame_ms": 50.0, "first_frame_cpu_ms": 50.0, "idle_still_percent": 0.1, "idle_blinking_percent": 0.5,
          "key_cpu_ms": 1.0}


USAGE = "usage: window-speed.py [BUILD_DIR] [OUT_DIR]   (BUILD_DIR holds dondon; default build)"


def main():
    arguments = sys.argv[1:]
    if len(arguments) > 2 or any(a.startswith("-") for a in arguments):
        print(USAGE, file=sys.stderr)
        return 0 if arguments in (["-h"], ["--help"]) else 2
    build = os.path.abspath(arguments[0] if arguments else "build")
    out = os.path.abspath(arguments[1] if len(arguments) > 1 else "/tmp/dondon-window-speed")
    if not os.access(os.path.join(build, "dondon"), os.X_OK):
        print(f"window-speed.py: no dondon in {build}\n{USAGE}", file=sys.stderr)
        return 2
    os.makedirs(out, exist_ok=True)
    with Session(1366, 768) as session:
        drive = os.path.join(session.work, "drive-a")
        os.makedirs(drive)
        env = dict(session.env, DONDON_DRIVE_A=drive)
        errors = open(os.path.join(out, "dondon.err"), "w")

        def start():
            """Starts the program; returns it, with the wall and processor milliseconds until its
            first frame showed (None when none showed within five seconds)."""
            before = session.sample()
            started = time.monotonic()
            program = subprocess.Popen([os.path.join(build, "dondon")], cwd=drive, env=env,
                                       stderr=errors)
            while time.monotonic() - started < 5:
                now = session.sample()
                if now != before and any(now):
                    return (program, (time.monotonic() - started) * 1000,
                            cpu_seconds(program.pid) * 1000)
                # A watcher that never sleeps slows the start it watches by some milliseconds.
                time.sleep(0.0005)
            return program, None, None

        first_frames = []
        for _ in range(STARTS):
            program, wall_ms, cpu_ms = start()
            first_frames.append((wall_ms, cpu_ms))
            program.terminate()
            program.wait(timeout=5)
            time.sleep(0.2)
        shown = [f for f in first_frames if f[0] is not None]
        first_frame_ms = sorted(f[0] for f in shown)[len(shown) // 2] if shown else None
        first_frame_cpu_ms = sorted(f[1] for f in shown)[len(shown) // 2] if shown else None
        program, _, _ = start()
        time.sleep(1)
        session.screenshot(os.path.join(out, "1-menu.png"))

        def idle_share(seconds):
            cpu = cpu_seconds(program.pid)
            wall = time.monotonic()
            time.sleep(seconds)
            return 100 * (cpu_seconds(program.pid) - cpu) / (time.monotonic() - wall)

        # The main menu: nothing moves.
        idle_still = idle_share(5)
        # A new composition; F5 on a text without endings tells it with a blinking face.
        session.keys("2")
        time.sleep(0.5)
        typed = 100
        cpu = cpu_seconds(program.pid)
        session.xdotool("type", "--delay", "15", "a" * typed)
        time.sleep(0.3)
        key_cpu_ms = 1000 * (cpu_seconds(program.pid) - cpu) / typed
        session.screenshot(os.path.join(out, "2-typed.png"))
        session.keys("F5")
        time.sleep(0.5)
        session.screenshot(os.path.join(out, "3-blinking.png"))
        idle_blinking = idle_share(5)
        program.terminate()
        program.wait(timeout=5)

    figures = {"first_frame_ms": first_frame_ms, "first_frame_cpu_ms": first_frame_cpu_ms, "idle_still_percent": idle_still,
               "idle_blinking_percent": idle_blinking, "key_cpu_ms": key_cpu_ms}
    print(f"{'figure':24} {'measured':>10} {'limit':>8}")
    for name, value in figures.items():
        shown = "none" if value is None else f"{value:.3f}"
        verdict = "" if value is None else ("ok" if value <= LIMITS[name] else "OVER")
        print(f"{name:24} {shown:>10} {LIMITS[name]:>8} {verdict}")
    print(f"first frames (wall ms, processor ms): " +
          ", ".join("none" if w is None else f"({w:.1f}, {c:.1f})" for w, c in first_frames))
    with open("/proc/loadavg") as f:
        print(f"load average: {f.read().split()[0]} on {os.cpu_count()} processors")
    print(f"screenshots in {out}")


if __name__ == "__main__":
    sys.exit(main())
