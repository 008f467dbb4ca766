"""A virtual display for checking and measuring the window program: Xvfb with its screen kept
in a file, xdotool for keys, the window manager's close request sent by hand, and /proc for the
processor time the program takes."""
import ctypes
import glob
import mmap
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import png_file  # noqa: E402


def missing_tools():
    """The programs a session needs that are not installed."""
    return [tool for tool in ("Xvfb", "xdotool", "xwininfo") if shutil.which(tool) is None]


def cpu_seconds(pid):
    """Processor time of every thread of the process, from the scheduler's nanoseconds."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended meanwhile
    return total / 1e9


class Session:
    """Xvfb on a display of its own, its screen `width` x `height`, removed on exit."""

    def __init__(self, width, height):
        self.work = tempfile.mkdtemp(prefix="dondon-xvfb-")
        fbdir = os.path.join(self.work, "fb")
        os.makedirs(fbdir)
        self.display = f":{200 + (os.getpid() * 7 + width) % 700}"
        # -noreset: like a desktop's, the server goes on as it is when its last client leaves,
        # instead of resetting (the keymap back to its default, and the next program to start
        # waiting some hundred milliseconds for the reset to end).
        self.xvfb = subprocess.Popen(
            ["Xvfb", self.display, "-screen", "0", f"{width}x{height}x24", "-fbdir", fbdir,
             "-nolisten", "tcp", "-noreset"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A sanitizer build reports only its own leaks, not the system libraries' it loads.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan-suppressions.txt")
        self.env = dict(os.environ, DISPLAY=self.display, LSAN_OPTIONS=f"suppressions={suppressions}")
        self.env.pop("SDL_VIDEODRIVER", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.screen_file = os.path.join(fbdir, "Xvfb_screen0")
        for _ in range(200):
            if os.path.exists(self.screen_file) and self.xdotool("getmouselocation") is not None:
                break
            time.sleep(0.05)
        with open(self.screen_file, "rb") as f:
            fields = struct.unpack(">25I", f.read(100))
        self.width, self.height = fields[4], fields[5]
        self.bytes_per_line = fields[12]
        self.offset = fields[0] + fields[19] * 12
        self._mapped = None

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self._mapped is not None:
            self._mapped.close()
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def xdotool(self, *arguments):
        """xdotool's output, or None when it failed."""
        done = subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True, text=True)
        return done.stdout if done.returncode == 0 else None

    def keys(self, *names):
        self.xdotool("key", "--delay", "30", *names)

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)

    def window(self, name="DonDon Jr."):
        """The ids of the windows named `name`."""
        found = self.xdotool("search", "--name", "^" + name.replace(".", "\\.") + "$")
        return found.split() if found else []

    def top_windows(self):
        """The ids of the shown top-level windows."""
        out = subprocess.run(["xwininfo", "-root", "-children"], env=self.env, capture_output=True,
                             text=True).stdout
        ids = [line.split()[0] for line in out.splitlines() if line.strip().startswith("0x")]
        return [str(int(i, 16)) for i in ids
                if "IsViewable" in subprocess.run(["xwininfo", "-id", i], env=self.env,
                                                  capture_output=True, text=True).stdout]

    def geometry(self, window):
        """(x, y, width, height) of a window."""
        out = self.xdotool("getwindowgeometry", "--shell", window) or ""
        values = dict(line.split("=") for line in out.split() if "=" in line)
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def pixels(self):
        with open(self.screen_file, "rb") as f:
            f.seek(self.offset)
            return f.read(self.bytes_per_line * self.height)

    def sample(self):
        """Every 4096th byte of the screen's pixels: cheap enough to watch for a change without
        slowing what runs meanwhile, as reading all 4 MB again and again does."""
        if self._mapped is None:
            with open(self.screen_file, "rb") as f:
                self._mapped = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)
        return self._mapped[self.offset::4096]

    def rgb_rows(self, x, y, width, height):
        """Rows of RGB bytes of a part of the screen."""
        data = self.pixels()
        rows = []
        for row in range(y, y + height):
            line = data[row * self.bytes_per_line + x * 4:row * self.bytes_per_line + (x + width) * 4]
            rows.append(bytes(b for i in range(width) for b in (line[4 * i + 2], line[4 * i + 1], line[4 * i])))
        return rows

    def lit_box(self):
        """(left, top, right, bottom) around every pixel that is not black, or None."""
        data = self.pixels()
        box = None
        for y in range(self.height):
            line = data[y * self.bytes_per_line:y * self.bytes_per_line + self.width * 4]
            lit = [x for x in range(0, self.width) if line[4 * x] | line[4 * x + 1] | line[4 * x + 2]]
            if lit:
                left, right = lit[0], lit[-1] + 1
                box = (left, y, right, y + 1) if box is None else (
                    min(box[0], left), box[1], max(box[2], right), y + 1)
        return box

    def screenshot(self, path):
        png_file.write_rgb(path, self.width, self.height, self.rgb_rows(0, 0, self.width, self.height))

    def bind_keysym(self, name):
        """Puts the keysym `name` on a key that has none, as a keyboard layout would."""
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                            ctypes.POINTER(ctypes.c_int)]
        x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                               ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        for function in (x11.XDisplayKeycodes, x11.XFree, x11.XSync, x11.XCloseDisplay):
            function.argtypes = None
        display = x11.XOpenDisplay(self.display.encode())
        first, last, per = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        x11.XDisplayKeycodes(ctypes.c_void_p(display), ctypes.byref(first), ctypes.byref(last))
        count = last.value - first.value + 1
        syms = x11.XGetKeyboardMapping(display, first.value, count, ctypes.byref(per))
        # Keycode 8, the first, stands for no key in XKB keymaps: a change to it does not hold.
        free = next(first.value + k for k in range(1, count)
                    if not any(syms[k * per.value + i] for i in range(per.value)))
        x11.XFree(syms)
        keysym = (ctypes.c_ulong * 1)(x11.XStringToKeysym(name.encode()))
        x11.XChangeKeyboardMapping(display, free, 1, keysym, 1)
        x11.XSync(ctypes.c_void_p(display), 0)
        x11.XCloseDisplay(ctypes.c_void_p(display))

    def request_close(self, window):
        """What a window manager sends when the window's close button is pressed."""
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(self.display.encode())
        protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        delete = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        # XClientMessageEvent: type, serial, send_event, display, window, message_type, format,
        # then five longs of data.
        event = (ctypes.c_long * 24)()
        words = [33, 0, 1, display, int(window), protocols, 32, delete, 0]
        for i, word in enumerate(words):
            event[i] = word
        x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))
        x11.XFlush(display)
        x11.XCloseDisplay(display)
