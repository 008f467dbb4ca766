#!/usr/bin/env python3
"""Checks of the window program under Xvfb, with no window manager, one per call:

    window_check.py CHECK BUILD_DIR

  fits-1366x768, fits-1024x600, fits-scale3-1600x1000
                   the window takes the largest whole scale that fits, centred
  full-screen      F11 shows the whole frame centred and F11 again brings the window back
  keys-and-text    a menu's digit is read as a key, typed text reaches the editor: the window
                   shows exactly what dondon-replay shows for the same keys
  close-dialog     closing the window with changed text asks first: Esc goes back, Enter saves
                   and ends without a recovery file, the middle button ends without saving and
                   keeps the text in a recovery file

Screenshots go to $DONDON_WINDOW_SHOTS when it is set. Exits 77 (skipped) without Xvfb or
xdotool.
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import xvfb_session  # noqa: E402

SKIPPED = 77


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def wait_for(condition, seconds=5, what="the window"):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    fail(f"{what} did not come within {seconds} s")


class Program:
    """dondon running in a session, in a drive A: of its own."""

    def __init__(self, session, build, **variables):
        self.session = session
        self.drive = os.path.join(session.work, "drive-a")
        os.makedirs(self.drive)
        env = dict(session.env, DONDON_DRIVE_A=self.drive, **variables)
        self.process = subprocess.Popen([os.path.join(build, "dondon")], cwd=self.drive, env=env,
                                        stderr=subprocess.PIPE, text=True)
        self.window = wait_for(lambda: session.window(), what="the window")[0]
        time.sleep(0.5)

    def dialog_shown(self):
        """SDL shows its dialogs from a child process of the program."""
        children = f"/proc/{self.process.pid}/task/{self.process.pid}/children"
        try:
            with open(children) as f:
                return f.read().strip() != ""
        except OSError:
            return False

    def write_new_composition(self, text):
        """From the main menu: 2, a new composition, and `text` typed into it."""
        self.session.keys("2")
        time.sleep(0.5)
        self.session.type(text)
        time.sleep(0.5)

    def dialog(self):
        """The shown window that is not the program's."""
        others = [w for w in self.session.top_windows() if w != self.window]
        if not others:
            fail("no dialog window is shown")
        return others[-1]

    def answer_dialog(self, key):
        """Presses `key` in the dialog."""
        self.session.xdotool("windowfocus", "--sync", self.dialog())
        self.session.keys(key)

    def click_middle_button(self):
        """Clicks the middle of the dialog's three buttons, which stand in a row at its foot."""
        x, y, width, height = self.session.geometry(self.dialog())
        self.session.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height - 30))
        self.session.xdotool("click", "1")

    def shot(self, name):
        shots = os.environ.get("DONDON_WINDOW_SHOTS")
        if shots:
            os.makedirs(shots, exist_ok=True)
            self.session.screenshot(os.path.join(shots, name + ".png"))

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=5)


def check_fits(build, width, height, asked, scale):
    with xvfb_session.Session(width, height) as session:
        program = Program(session, build, DONDON_SCALE=str(asked))
        x, y, w, h = session.geometry(program.window)
        program.shot(f"fits-{width}x{height}")
        program.end()
    expected = (640 * scale, 400 * scale)
    if (w, h) != expected:
        fail(f"window {w}x{h} on {width}x{height}, asked scale {asked}: expected {expected}")
    if (x, y) != ((width - w) // 2, (height - h) // 2):
        fail(f"window at {x},{y}: not centred on {width}x{height}")


def check_full_screen(build):
    with xvfb_session.Session(1600, 1000) as session:
        program = Program(session, build, DONDON_SCALE="2")
        before = session.geometry(program.window)
        session.keys("F11")
        wait_for(lambda: session.geometry(program.window)[2:] == (1600, 1000), what="full screen")
        time.sleep(0.5)
        full = session.geometry(program.window)
        box = session.lit_box()
        program.shot("full-screen")
        session.keys("F11")
        wait_for(lambda: session.geometry(program.window)[2:] == before[2:], what="the window back")
        time.sleep(0.3)
        after = session.geometry(program.window)
        program.end()
    if full[:2] != (0, 0):
        fail(f"full screen at {full[:2]}, not at the corner")
    # The title screen's border of squares runs along the frame's first and last text rows.
    left, top, right, bottom = box
    if not (160 <= left < 180 and 100 <= top < 110 and 1420 < right <= 1440 and 840 < bottom <= 900):
        fail(f"the picture spans {box}; the whole frame centred spans (160, 100, 1440, 900)")
    if after != before:
        fail(f"after full screen the window is at {after}, before it was at {before}")


def check_keys_and_text(build):
    with tempfile.TemporaryDirectory(prefix="dondon-window-replay-") as replay_dir:
        script = os.path.join(replay_dir, "script.txt")
        with open(script, "w") as f:
            f.write('"2" "a" "b" "c"\n')
        drive = os.path.join(replay_dir, "drive")
        os.makedirs(drive)
        subprocess.check_call([os.path.join(build, "dondon-replay"), "--drive", f"A={drive}",
                               "--out", replay_dir, script], stdout=subprocess.DEVNULL)
        width, height, expected = xvfb_session.read_png_rgb(os.path.join(replay_dir, "final.png"))
    with xvfb_session.Session(1366, 768) as session:
        program = Program(session, build)
        program.write_new_composition("abc")
        x, y, _, _ = session.geometry(program.window)
        shown = session.rgb_rows(x, y, width, height)
        program.shot("keys-and-text")
        program.end()
    differing = sum(1 for a, b in zip(shown, expected) if a != b)
    if differing:
        fail(f"{differing} of {height} pixel rows differ from what dondon-replay shows")


def check_close_dialog(build):
    def answered(text, answers):
        """Types `text` into a new composition, closes the window and answers the dialog with
        each of `answers` in turn (a key, or None for a click on its middle button); the
        program's exit status (None while it runs on) and drive A:'s files afterwards."""
        with xvfb_session.Session(1366, 768) as session:
            program = Program(session, build)
            program.write_new_composition(text)
            for answer in answers:
                session.request_close(program.window)
                wait_for(program.dialog_shown, what="the dialog")
                time.sleep(0.5)
                program.shot("close-dialog")
                if answer is None:
                    program.click_middle_button()
                else:
                    program.answer_dialog(answer)
                time.sleep(0.5)
            try:
                status = program.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                status = None
            files = {}
            for name in os.listdir(program.drive):
                with open(os.path.join(program.drive, name), "rb") as f:
                    files[name] = f.read()
            program.end()
        return status, files

    def recovered(files):
        return [name for name in files if name.upper().startswith("RECOV")]

    # Esc goes back (the program runs on), Enter then saves and ends without a recovery file.
    status, files = answered("abc", ["Escape"])
    if status is not None:
        fail(f"Esc in the dialog ended the program with {status}")
    status, files = answered("abc", ["Escape", "Return"])
    saved = [name for name in files if name.lower().endswith(".txt")]
    if status != 0 or len(saved) != 1 or recovered(files) or not files[saved[0]].startswith(b"abc\r\n"):
        fail(f"Esc then Enter left {files} with status {status}: expected the saved text alone")
    # The middle button ends without saving and keeps the text in a recovery file.
    status, files = answered("xyz", [None])
    kept = recovered(files)
    if status != 0 or len(kept) != 1 or not files[kept[0]].startswith(b"xyz\r\n"):
        fail(f"ending without saving left {files} with status {status}")
    if any(files[name].startswith(b"xyz") for name in files if name not in kept):
        fail(f"ending without saving saved the composition: {files}")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    if xvfb_session.missing_tools():
        print("skipped:", ", ".join(xvfb_session.missing_tools()), "not installed")
        return SKIPPED
    check, build = sys.argv[1], os.path.abspath(sys.argv[2])
    checks = {
        "fits-1366x768": lambda: check_fits(build, 1366, 768, 2, 1),
        "fits-1024x600": lambda: check_fits(build, 1024, 600, 2, 1),
        "fits-scale3-1600x1000": lambda: check_fits(build, 1600, 1000, 3, 2),
        "full-screen": lambda: check_full_screen(build),
        "keys-and-text": lambda: check_keys_and_text(build),
        "close-dialog": lambda: check_close_dialog(build),
    }
    checks[check]()
    print("ok:", check)
    return 0


if __name__ == "__main__":
    sys.exit(main())
