#!/usr/bin/env python3
"""Checks of the window program under Xvfb, with no window manager unless one says so, one per call:

    window_check.py CHECK BUILD_DIR

  fits-1366x768, fits-1024x600, fits-800x600, fits-scale3-1366x768, fits-scale2-1600x1000
                   the window takes the screen's size in the screen's shape, or the scale asked
                   for as far as it fits, centred
  full-screen      F11 fills the display with the whole frame and F11 again brings the window back
  keys-and-text    a menu's digit is read as a key, typed text reaches the editor: the window
                   shows exactly what dondon-replay shows for the same keys
  compose-key      on a keyboard with a Compose key, Compose + - types the ± it composes
  close-dialog     closing the window with changed text asks over the window first: Esc and 3
                   go back; Enter, 1 and the first answer save and end without a recovery file;
                   the second (by the arrows or a click) ends without saving and keeps the text
                   in a recovery file, and says where before the window goes (the terminal by
                   its host path); a save that would replace another's file asks a name in the
                   window, saves under it and ends, or Esc there asks the question again, and
                   the other file is kept; a termination signal while asking keeps the text
                   and ends
  close-unchanged  closing the window on a composition its file holds, or a termination signal
                   then, ends at once and writes no recovery file anywhere, and says nothing of
                   one
  kept-copy        text typed and left alone is kept in the state folder (mode 0600) within
                   5 s; after a SIGKILL the next start moves it into drive A: and says so,
                   after a SIGTERM it says where the recovery file is
  close-dialog-text
                   the question is drawn with the program's own glyphs, exactly as
                   window-question-frame draws it, and going back shows the screen again
  lost-display     the X server going away under the window, while the child types or while
                   the closing question is asked, keeps the text in a recovery file as a
                   termination signal does, says where, and ends with status 0

Screenshots go to $DONDON_WINDOW_SHOTS when it is set. Exits 77 (skipped) without Xvfb or
xdotool.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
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

    def __init__(self, session, build, files=None, **variables):
        self.session = session
        self.drive = os.path.join(session.work, "drive-a")
        os.makedirs(self.drive)
        for name, data in (files or {}).items():
            with open(os.path.join(self.drive, name), "wb") as f:
                f.write(data)
        # The user's state folder, where kept copies of the text go, is the session's own.
        state_home = os.path.join(session.work, "state")
        self.state = os.path.join(state_home, "dondon")
        # At scale 1 unless a check asks otherwise: its pictures are compared pixel for pixel
        # with the replay's.
        variables.setdefault("DONDON_SCALE", "1")
        env = dict(session.env, DONDON_DRIVE_A=self.drive, XDG_STATE_HOME=state_home,
                   **{name: value for name, value in variables.items() if value is not None})
        self.process = subprocess.Popen([os.path.join(build, "dondon")], cwd=self.drive, env=env,
                                        stderr=subprocess.PIPE, text=True)
        self.window = wait_for(lambda: session.window(), what="the window")[0]
        time.sleep(0.5)

    def write_new_composition(self, text):
        """From the main menu: 2, a new composition, and `text` typed into it."""
        self.session.keys("2")
        time.sleep(0.5)
        self.session.type(text)
        time.sleep(0.5)

    def open_composition(self, name):
        """From the main menu: 1, and the composition `name` of drive A: opened."""
        self.session.keys("1")
        time.sleep(0.5)
        self.session.type(f"a:{name}")
        self.session.keys("Return", "Return")
        time.sleep(0.5)

    def picture(self):
        """The window's 640x400 picture (at scale 1), as rows of RGB bytes."""
        x, y, _, _ = self.session.geometry(self.window)
        return self.session.rgb_rows(x, y, 640, 400)

    def click(self, x, y):
        """Clicks the screen pixel (x, y) of the window's picture (at scale 1)."""
        left, top, _, _ = self.session.geometry(self.window)
        self.session.xdotool("mousemove", "--sync", str(left + x), str(top + y))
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


class CloseQuestion:
    """The closing question as the program draws it with its own font, from
    window-question-frame: the box's place and its pixels with the first answer chosen."""

    ROW_HEIGHT = 20
    ANSWERS = 3

    def __init__(self, build, work):
        path = os.path.join(work, "question.ppm")
        box = subprocess.check_output([os.path.join(build, "window-question-frame"), path], text=True)
        self.x, self.y, self.width, self.height = (int(v) for v in box.split())
        with open(path, "rb") as f:
            data = f.read()
        pixels = data[len(b"P6\n640 400\n255\n"):]
        self.rows = [pixels[y * 640 * 3:(y + 1) * 640 * 3] for y in range(400)]

    def box(self, picture):
        """The part of a picture where the box stands."""
        return [row[self.x * 3:(self.x + self.width) * 3] for row in picture[self.y:self.y + self.height]]

    def shown(self, program):
        """True once the box's lines (above the answers, which the pointer may choose) show."""
        lines = self.height - (self.ANSWERS + 1) * self.ROW_HEIGHT
        return self.box(program.picture())[:lines] == self.box(self.rows)[:lines]

    def answer_middle(self, answer):
        """The screen pixel in the middle of answer `answer` (from 0)."""
        below = (self.ANSWERS - answer) * self.ROW_HEIGHT + self.ROW_HEIGHT // 2
        return self.x + self.width // 2, self.y + self.height - below


def check_fits(build, width, height, asked, expected):
    """The window opens at `expected` (width, height) on a screen of that size, centred: the
    whole screen's size in the screen's shape, or the scale asked for as far as it fits."""
    with xvfb_session.Session(width, height) as session:
        program = Program(session, build, DONDON_SCALE=asked)
        x, y, w, h = session.geometry(program.window)
        program.shot(f"fits-{width}x{height}")
        program.end()
    if (w, h) != expected:
        fail(f"window {w}x{h} on {width}x{height}, asked scale {asked}: expected {expected}")
    if asked is None and w < 0.9 * width and h < 0.9 * height:
        fail(f"window {w}x{h} fills less than 90 % of a {width}x{height} screen either way")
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
    # Full screen the picture fills the 1600x1000 display, 2.5 window pixels a screen pixel.
    if not (0 <= left < 25 and 0 <= top < 13 and 1550 < right <= 1600 and 925 < bottom <= 1000):
        fail(f"the picture spans {box}; the whole frame spans (0, 0, 1600, 1000)")
    if after != before:
        fail(f"after full screen the window is at {after}, before it was at {before}")


def check_full_screen_managed(build):
    """Under a window manager, F11 and F11 again bring the window back where it stood, time
    after time."""
    if shutil.which("openbox") is None:
        print("skipped: openbox not installed")
        sys.exit(SKIPPED)
    with xvfb_session.Session(1366, 768) as session:
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=session.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(1)
            program = Program(session, build)
            wait_for(lambda: session.geometry(program.window)[1] > 0, what="the window framed")
            time.sleep(0.5)
            before = session.geometry(program.window)
            places = []
            for _ in range(3):
                session.keys("F11")
                wait_for(lambda: session.geometry(program.window)[2:] == (1366, 768),
                         what="full screen")
                time.sleep(0.5)
                session.keys("F11")
                wait_for(lambda: session.geometry(program.window)[2:] == before[2:],
                         what="the window back")
                time.sleep(1)
                places.append(session.geometry(program.window))
            program.end()
        finally:
            manager.terminate()
            manager.wait(timeout=5)
    if any(place != before for place in places):
        fail(f"the window stood at {before}; after each F11 round trip at {places}")


def replayed(build, script_text):
    """What dondon-replay shows after the keys of `script_text`: (width, height, RGB rows)."""
    with tempfile.TemporaryDirectory(prefix="dondon-window-replay-") as replay_dir:
        script = os.path.join(replay_dir, "script.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write(script_text)
        drive = os.path.join(replay_dir, "drive")
        os.makedirs(drive)
        subprocess.check_call([os.path.join(build, "dondon-replay"), "--drive", f"A={drive}",
                               "--out", replay_dir, script], stdout=subprocess.DEVNULL)
        return xvfb_session.png_file.read_rgb(os.path.join(replay_dir, "final.png"))


def check_shows_as_replayed(build, script_text, keys, shot, bound_keysym=None):
    """From the main menu, 2 and `keys` typed into a new composition show in the window exactly
    what dondon-replay shows for `script_text`; `bound_keysym` is put on a key first."""
    width, height, expected = replayed(build, script_text)
    with xvfb_session.Session(1366, 768) as session:
        if bound_keysym:
            session.bind_keysym(bound_keysym)
        program = Program(session, build)
        session.keys("2")
        time.sleep(0.5)
        keys(session)
        time.sleep(0.5)
        x, y, _, _ = session.geometry(program.window)
        shown = session.rgb_rows(x, y, width, height)
        program.shot(shot)
        program.end()
    differing = sum(1 for a, b in zip(shown, expected) if a != b)
    if differing:
        fail(f"{differing} of {height} pixel rows differ from what dondon-replay shows")


CLICK_MIDDLE = "click"  # an answer: a click on the dialog's middle answer
NEW_NAME = "named"  # 1, whose save would replace another's file: the name asked is typed
NAME_LEFT = "left"  # 1 as above, Esc at the name, and 2 at the question that comes again
TERMINATE = "SIGTERM"  # a termination signal while the question is asked
WHERE_KEPT = "kept"  # Enter on the notice of where the text was kept, which holds the window


def check_close_dialog(build):
    def answered(session, question, existing, text, answers):
        """In a drive A: holding `existing`, types `text` into a new composition, closes the
        window and answers the dialog with each of `answers` in turn (a key, or CLICK_MIDDLE);
        the program's exit status and drive A:'s files afterwards."""
        program = Program(session, build, existing)
        session.xdotool("mousemove", "0", "0")  # the pointer off the answers: the first is chosen
        program.write_new_composition(text)
        for answer in answers:
            if answer is WHERE_KEPT:
                if program.process.poll() is not None:
                    fail(f"answers {answers}: the program ended without saying where the text went")
                session.keys("Return")
                continue
            session.request_close(program.window)
            wait_for(lambda: question.shown(program), what="the question")
            if answer is NEW_NAME:
                session.keys("1")
                time.sleep(0.5)
                session.type("a:NIBAN.TXT")
                session.keys("Return")
            elif answer is NAME_LEFT:
                session.keys("1")
                time.sleep(0.5)
                session.keys("Escape")
                wait_for(lambda: question.shown(program), what="the question again")
                session.keys("2")
            elif answer is TERMINATE:
                program.process.terminate()
            elif answer is CLICK_MIDDLE:
                program.click(*question.answer_middle(1))
            else:
                session.keys(answer)
            time.sleep(0.5)
        try:
            status = program.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            status = None
            program.process.kill()
        said = program.process.stderr.read()
        files = {}
        for name in os.listdir(program.drive):
            with open(os.path.join(program.drive, name), "rb") as f:
                files[name] = f.read()
        program.end()
        return status, files, (said, program.drive)

    def recovered(files):
        return [name for name in files if name.upper().startswith("RECOV")]

    # Each answer goes back first (the question comes again only if the program ran on), then
    # saves and ends ("saved", with no recovery file) or ends without saving ("kept": the text in
    # a recovery file alone).
    # A file of the new composition's name is another child's: saving over it is refused, and
    # a new name is asked.
    others = {"ｱﾀﾗｼｲ.txt": b"first\r\n\x1a"}
    cases = [
        ({}, ["Escape", "Return"], "saved"),      # Esc goes back; Enter takes the first answer
        ({}, ["3", "1"], "saved"),                # the answers' numbers
        ({}, ["3", "Down", "Return", WHERE_KEPT], "kept"),    # the arrows choose
        ({}, ["Escape", CLICK_MIDDLE, WHERE_KEPT], "kept"),   # a click answers
        (others, [NEW_NAME], "saved"),
        (others, [NAME_LEFT, WHERE_KEPT], "kept"),
        ({}, [TERMINATE], "kept"),                # a signal does not wait for an answer
    ]
    for existing, answers, outcome in cases:
        with xvfb_session.Session(1366, 768) as session:
            question = CloseQuestion(build, session.work)
            status, files, (said, drive) = answered(session, question, existing, "abc", answers)
        if any(files.get(name) != data for name, data in existing.items()):
            fail(f"answers {answers} changed a file that was there before: {files}")
        kept = recovered(files)
        texts = [n for n in files if n.lower().endswith(".txt") and n not in kept + list(existing)]
        if outcome == "saved":
            right = len(texts) == 1 and not kept and files[texts[0]].startswith(b"abc\r\n")
        else:
            right = len(kept) == 1 and files[kept[0]].startswith(b"abc\r\n") and not texts
            # The terminal names the file where it lies, not by its name on the drive.
            if right and f"kept in {os.path.join(drive, kept[0])}\n" not in said:
                fail(f"answers {answers}: the terminal said {said!r}, not where {kept[0]} lies")
        if status != 0 or not right:
            fail(f"answers {answers} left {files} with status {status}: expected it {outcome}; "
                 f"it said {said!r}")


def check_close_unchanged(build):
    saved = b"abc\r\n\x1a"
    for ending in ("close", "SIGTERM"):
        with xvfb_session.Session(1366, 768) as session:
            program = Program(session, build, {"SAKU.TXT": saved})
            program.open_composition("SAKU.TXT")
            if ending == "close":
                session.request_close(program.window)
            else:
                program.process.terminate()
            try:
                status = program.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                status = None  # still running: a notice holds the window
                program.process.kill()
            said = program.process.stderr.read()
            drive = sorted(os.listdir(program.drive))
            state = sorted(os.listdir(program.state)) if os.path.isdir(program.state) else []
            program.end()
        if status != 0 or drive != ["SAKU.TXT"] or state or "kept" in said:
            fail(f"{ending} of unchanged text: status {status}, drive A: {drive}, state folder "
                 f"{state}, said {said!r}")


def check_kept_copy(build):
    """Text typed and left alone is kept in the state folder within 5 s, the user's alone; a
    program killed then leaves it, and the next start moves it into drive A: and says so. A
    termination signal keeps the text in a recovery file and tells nobody: the next start
    says where it is."""
    for ending in ("SIGKILL", "SIGTERM"):
        with xvfb_session.Session(1366, 768) as session:
            program = Program(session, build)
            program.write_new_composition("abc")
            time.sleep(6)
            copies = os.listdir(program.state) if os.path.isdir(program.state) else []
            if len(copies) != 1:
                fail(f"after 6 s the state folder holds {copies}, not one copy")
            copy = os.path.join(program.state, copies[0])
            mode = os.stat(copy).st_mode & 0o777
            with open(copy, "rb") as f:
                kept = f.read()
            if not kept.startswith(b"abc\r\n") or mode != 0o600:
                fail(f"the copy holds {kept[:20]!r} with mode {mode:o}")
            if ending == "SIGKILL":
                program.process.kill()
            else:
                program.process.terminate()
            program.process.wait(timeout=5)
            # The next start, in the same drive A: and state folder.
            env = dict(session.env, DONDON_DRIVE_A=program.drive,
                       XDG_STATE_HOME=os.path.dirname(program.state))
            again = subprocess.Popen([os.path.join(build, "dondon")], cwd=program.drive, env=env,
                                     stderr=subprocess.PIPE, text=True)
            program.window = wait_for(lambda: session.window(), what="the window again")[0]
            time.sleep(1.5)
            program.shot(f"kept-copy-next-start-{ending}")
            told = program.picture()
            recovered = os.path.join(program.drive, "RECOV001.TXT")
            moved = os.path.exists(recovered) and open(recovered, "rb").read() == kept
            left = os.listdir(program.state)
            session.keys("Return")  # the notice goes, the program starts
            time.sleep(0.5)
            started = program.picture()
            running = again.poll() is None
            again.terminate()
            again.wait(timeout=5)
            said = again.stderr.read()
        if not moved or left:
            fail(f"{ending}: the next start left the state folder {left}, drive A: "
                 f"{os.listdir(program.drive)}")
        if f"left is in {recovered}\n" not in said or not running:
            fail(f"{ending}: the next start said {said!r}, running after the notice: {running}")
        # The notice stands over a blank screen until it is answered.
        lit = sum(1 for row in told for i in range(0, len(row), 3) if row[i:i + 3] != b"\0\0\0")
        if lit == 0 or started == told:
            fail(f"{ending}: the notice showed {lit} lit pixels, and answering it changed the "
                 f"window: {started != told}")


def check_close_dialog_text(build):
    """The question is drawn over the window with the program's own glyphs, pixel for pixel,
    the screen around it left as it was; going back shows the screen again whole."""
    with xvfb_session.Session(1366, 768) as session:
        question = CloseQuestion(build, session.work)
        program = Program(session, build)
        session.xdotool("mousemove", "0", "0")
        program.write_new_composition("abc")
        before = program.picture()
        session.request_close(program.window)
        wait_for(lambda: question.shown(program), what="the question")
        time.sleep(0.3)
        asked = program.picture()
        program.shot("close-dialog")
        session.keys("Escape")
        time.sleep(0.5)
        after = program.picture()
        program.end()
    if question.box(asked) != question.box(question.rows):
        fail("the question's box differs from the program's own drawing of it")
    inked = {row[i:i + 3] for row in question.box(question.rows) for i in range(0, len(row), 3)}
    if len(inked) < 2:
        fail("the program's own drawing of the question is one colour")
    outside = [(y, x) for y in range(400) for x in range(640)
               if not (question.x <= x < question.x + question.width and
                       question.y <= y < question.y + question.height)
               and asked[y][x * 3:x * 3 + 3] != before[y][x * 3:x * 3 + 3]]
    if outside:
        fail(f"{len(outside)} pixels around the question changed, the first at {outside[0]}")
    if after != before:
        fail("after going back the window does not show the screen as it was")


def check_lost_display(build):
    for asking in (False, True):
        with xvfb_session.Session(1366, 768) as session:
            program = Program(session, build)
            program.write_new_composition("abc")
            if asking:
                question = CloseQuestion(build, session.work)
                session.request_close(program.window)
                wait_for(lambda: question.shown(program), what="the question")
            session.xvfb.kill()
            session.xvfb.wait()
            try:
                status = program.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                status = None
            said = program.process.stderr.read()
            program.end()
            files = {}
            for name in os.listdir(program.drive):
                with open(os.path.join(program.drive, name), "rb") as f:
                    files[name] = f.read()
        when = "while the question was asked" if asking else "while typing"
        kept = files.get("RECOV001.TXT", b"")
        if status != 0 or list(files) != ["RECOV001.TXT"] or not kept.startswith(b"abc\r\n"):
            fail(f"the display lost {when} left {files} with status {status}: {said!r}")
        if "the composition was kept in" not in said:
            fail(f"the display lost {when}: nothing said of where the text went: {said!r}")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    if xvfb_session.missing_tools():
        print("skipped:", ", ".join(xvfb_session.missing_tools()), "not installed")
        return SKIPPED
    check, build = sys.argv[1], os.path.abspath(sys.argv[2])
    checks = {
        "fits-1366x768": lambda: check_fits(build, 1366, 768, None, (1228, 768)),
        "fits-1024x600": lambda: check_fits(build, 1024, 600, None, (960, 600)),
        "fits-800x600": lambda: check_fits(build, 800, 600, None, (800, 500)),
        "fits-scale3-1366x768": lambda: check_fits(build, 1366, 768, "3", (1228, 768)),
        "fits-scale2-1600x1000": lambda: check_fits(build, 1600, 1000, "2", (1280, 800)),
        "full-screen": lambda: check_full_screen(build),
        "full-screen-managed": lambda: check_full_screen_managed(build),
        "keys-and-text": lambda: check_shows_as_replayed(
            build, '"2" "a" "b" "c"', lambda session: session.type("abc"), "keys-and-text"),
        # The Compose key, where there is one, composes as ever: ± from Compose, +, -.
        "compose-key": lambda: check_shows_as_replayed(
            build, '"2" "\u00b1" "a"',
            lambda session: session.keys("Multi_key", "plus", "minus", "a"), "compose-key",
            bound_keysym="Multi_key"),
        "close-dialog": lambda: check_close_dialog(build),
        "close-dialog-text": lambda: check_close_dialog_text(build),
        "lost-display": lambda: check_lost_display(build),
        "close-unchanged": lambda: check_close_unchanged(build),
        "kept-copy": lambda: check_kept_copy(build),
    }
    checks[check]()
    print("ok:", check)
    return 0


if __name__ == "__main__":
    sys.exit(main())
