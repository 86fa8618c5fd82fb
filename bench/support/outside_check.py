#!/usr/bin/env python3
"""A check of the desktop benchmarks from outside them: the same waits of the real program, timed with code
of its own (the X server's test extension and screen through ctypes, the sound server's sink monitor through
parec, the program started as a plain process), so that the benchmarks' figures can be compared with it. It
prints min/median/max in milliseconds for:

  launch_to_lookup_answered   startup_bench LaunchToLookupAnswered
  click_to_lesson_painted     reader_open_bench ClickToLessonPainted/big50/warm
  point_to_word_answered      reader_open_bench PointToWordAnswered/big50/top (and heard, its heard_ms)
  find_all_count_shown        reader_open_bench FindAllCountShown/big50/read_whole
  tone_heard                  speech_latency_bench baseline/ToneHeard/warm (a pacat already running)

Run it alone in a test environment of its own, after a build (with the names of some of the waits above
after it, only those):
  bash -c 'source scripts/test-env.sh; start_test_env; trap stop_test_env EXIT; python3 bench/support/outside_check.py'
"""

import array
import ctypes
import ctypes.util
import math
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROGRAM = os.path.join(ROOT, "build", "Zendrel")

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int)]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_ulong)]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no display: run it under scripts/test-env.sh")
root = x11.XDefaultRootWindow(display)


def now():
    return time.monotonic()


def grab(x, y, w, h):
    """The screen's pixels in the area, as bytes of BGRX."""
    pointer = x11.XGetImage(display, root, x, y, w, h, 0xFFFFFFFF, 2)
    image = XImage.from_address(pointer)
    rows = [ctypes.string_at(image.data + row * image.bytes_per_line, w * 4) for row in range(h)]
    x11.XDestroyImage(pointer)
    return b"".join(rows)


def pixels(data):
    for i in range(0, len(data), 4):
        yield data[i + 2], data[i + 1], data[i]


def count(data, colour):
    return sum(1 for p in pixels(data) if colour(*p))


def dark(r, g, b):
    return r < 110 and g < 110 and b < 110


def orange(r, g, b):
    return r > 200 and 90 < g < 190 and b < 90


def move(x, y):
    t = now()
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    x11.XSync(display, 0)
    return t


def click(x, y, button=1):
    move(x, y)
    xtst.XTestFakeButtonEvent(display, button, 1, 0)
    x11.XSync(display, 0)
    time.sleep(0.03)
    t = now()
    xtst.XTestFakeButtonEvent(display, button, 0, 0)
    x11.XSync(display, 0)
    return t


def keys(names, control=False):
    t = now()
    ctrl = x11.XKeysymToKeycode(display, x11.XStringToKeysym(b"Control_L"))
    if control:
        xtst.XTestFakeKeyEvent(display, ctrl, 1, 0)
    for name in names:
        code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
    if control:
        xtst.XTestFakeKeyEvent(display, ctrl, 0, 0)
    x11.XSync(display, 0)
    return t


def focused_name():
    """The name of the top-level window holding the keyboard, and where it is."""
    focus = ctypes.c_ulong()
    revert = ctypes.c_int()
    x11.XGetInputFocus(display, ctypes.byref(focus), ctypes.byref(revert))
    window = focus.value
    while window > 1 and window != root:
        name = ctypes.c_char_p()
        if x11.XFetchName(display, window, ctypes.byref(name)) and name.value:
            title = name.value.decode(errors="replace")
            x11.XFree(name)
            x_, y_, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
            x11.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(x_), ctypes.byref(y_),
                                      ctypes.byref(child))
            return title, (x_.value, y_.value)
        parent, root_, children, n = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p(), ctypes.c_uint()
        if not x11.XQueryTree(display, window, ctypes.byref(root_), ctypes.byref(parent), ctypes.byref(children),
                              ctypes.byref(n)):
            break
        if children:
            x11.XFree(children)
        window = parent.value
    return None, None


class Monitor:
    """The null sink's monitor, each chunk with the moment it came."""

    def __init__(self):
        self.process = subprocess.Popen(["parec", "--device=nul.monitor", "--format=s16le", "--rate=16000",
                                         "--channels=1", "--latency-msec=5", "--raw"], stdout=subprocess.PIPE)
        self.loud_at = None
        self.since = None
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        while True:
            chunk = self.process.stdout.read1(320)
            if not chunk:
                return
            at = now()
            if self.since is not None and self.loud_at is None:
                samples = array.array("h", chunk[:len(chunk) // 2 * 2])
                if samples and max(abs(s) for s in samples) >= 2000:
                    self.loud_at = at

    def listen(self):
        self.loud_at = None
        self.since = now()

    def quiet(self, seconds=0.3):
        while True:
            self.listen()
            time.sleep(seconds)
            if self.loud_at is None:
                return


def spread(name, values):
    values = sorted(values)
    print(f"{name:28} min {values[0]:8.1f}  median {statistics.median(values):8.1f}  max {values[-1]:8.1f} ms"
          f"  ({len(values)} runs)")


def wait_for(test, limit=60):
    end = now() + limit
    while now() < end:
        t = now()
        if test():
            return t
        time.sleep(0.001)
    return None


LINE = "Tom and his cat live in a small town. 汤姆和他的猫住在一个小镇上。".encode("gbk") + b"\r\n"


def program_folder():
    folder = tempfile.mkdtemp(prefix="zendrel-outside-")
    shutil.copytree(PROGRAM, folder, dirs_exist_ok=True)
    data = os.path.join(folder, "DATA")
    shutil.rmtree(data)
    os.mkdir(data)
    with open(os.path.join(data, "1-small.txt"), "wb") as f:
        f.write(LINE)
    with open(os.path.join(data, "2-big50.txt"), "wb") as f:
        f.write(LINE * (50_000_000 // len(LINE) + 1))
    return folder


def start(folder):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    launched = now()
    process = subprocess.Popen([os.path.join(folder, "Zendrel")], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    return process, launched


def runs(program):
    """Whether a process runs the program (a path)."""
    for pid in os.listdir("/proc"):
        try:
            if pid.isdigit() and os.readlink(f"/proc/{pid}/exe") == program:
                return True
        except OSError:  # gone meanwhile, or not ours to read
            pass
    return False


def stop(process, folder):
    process.kill()
    process.wait()
    splash = os.path.realpath(os.path.join(folder, "Zendlink"))
    wait_for(lambda: not runs(splash), 15)
    time.sleep(1)


def startup(folder, runs=10):
    answered = []
    for _ in range(runs):
        process, launched = start(folder)
        origin = None
        typed = False
        end = launched + 60
        while now() < end:
            t = now()
            if not typed:
                name, at = focused_name()
                if name == "Zendrel 2010":
                    origin = at
                    keys("good")
                    typed = True
            elif count(grab(origin[0] + 200, origin[1] + 58, 540, 40), orange) >= 20:
                answered.append((t - launched) * 1000)
                break
            time.sleep(0.002)
        stop(process, folder)
    spread("launch_to_lookup_answered", answered)


def settle(origin):
    """The book tree shown; its rows."""
    click(origin[0] + 12, origin[1] + 152)
    time.sleep(1)
    x0, y0 = origin[0] + 80, origin[1] + 100
    column = grab(x0, y0, 110, 400)
    rows, inside = [], None
    for y in range(400):
        line = column[y * 440:(y + 1) * 440]
        text = count(line, dark) >= 2
        if text and inside is None:
            inside = y
        elif not text and inside is not None:
            if y - inside >= 5:
                rows.append((x0 + 20, y0 + (inside + y) // 2))
            inside = None
    return rows[1:]


def page_area(origin):
    return origin[0] + 212, origin[1] + 104, 530, 430


def open_lesson(row, origin, full):
    px, py, pw, ph = page_area(origin)
    before = grab(px + 10, py + ph - 90, 300, 80)
    t0 = click(*row)

    def shows():
        lower = grab(px + 10, py + ph - 90, 300, 80)
        if full:
            return lower != before and count(lower, dark) >= 20
        return count(lower, dark) < 20 and count(grab(px + 10, py + 4, 300, 36), dark) >= 20

    t1 = wait_for(shows)
    return (t1 - t0) * 1000 if t1 else None


def lines_in_view(origin):
    px, py, pw, ph = page_area(origin)
    page = grab(px, py, pw, ph)
    lines, inside = [], None
    for y in range(ph):
        text = count(page[y * pw * 4:(y + 1) * pw * 4], dark) >= 2
        if text and inside is None:
            inside = y
        elif not text and inside is not None:
            if y - inside >= 10 and inside > 2:
                inked = [x for x in range(pw) if any(dark(*p) for p in pixels(
                    b"".join(page[(yy * pw + x) * 4:(yy * pw + x) * 4 + 4] for yy in range(inside, y))))]
                lines.append(((inside + y) // 2, inked))
            inside = None
    return lines


def find_box(pid):
    """The find box's place: the program's window of its size (looked up once, with xdotool)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", ".*"],
                           capture_output=True, text=True).stdout.split()
    for window in found:
        shape = dict(line.split("=") for line in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True).stdout.split())
        if int(shape["WIDTH"]) == 5820 // 15 and int(shape["HEIGHT"]) == 2280 // 15:
            return int(shape["X"]), int(shape["Y"])
    sys.exit("the find box never opened")


def main():
    wanted = set(sys.argv[1:]) or {"launch_to_lookup_answered", "click_to_lesson_painted", "point_to_word_answered",
                                   "find_all_count_shown", "tone_heard"}
    folder = program_folder()
    try:
        if "launch_to_lookup_answered" in wanted:
            startup(folder)
        if wanted == {"launch_to_lookup_answered"}:
            return
        monitor = Monitor()
        process, _ = start(folder)
        wait_for(lambda: focused_name()[0] == "Zendrel 2010")
        time.sleep(4)  # the load places the window, the splash program goes
        name, origin = focused_name()
        small, big50 = settle(origin)

        opened = []
        for _ in range(10 if "click_to_lesson_painted" in wanted else 1):
            open_lesson(small, origin, False)
            time.sleep(0.5)
            opened.append(open_lesson(big50, origin, True))
        if "click_to_lesson_painted" in wanted:
            spread("click_to_lesson_painted", [t for t in opened if t])

        time.sleep(2)
        px, py, pw, ph = page_area(origin)
        lines = lines_in_view(origin)
        shown, heard = [], []
        rng = random.Random(32)
        answer = (origin[0] + 200, origin[1] + 58, 540, 40)
        for run in range(20 if "point_to_word_answered" in wanted else 0):
            y, inked = rng.choice(lines)
            first, last = inked[0], inked[-1]
            chinese = run % 2 == 0
            xs = [x for x in inked if ((x - first) / (last - first) > 0.66 if chinese
                                       else (x - first) / (last - first) < 0.5)]
            monitor.quiet()
            before = grab(*answer)
            monitor.listen()
            t0 = move(px + rng.choice(xs) + 5, py + y)
            t1 = wait_for(lambda: grab(*answer) != before, 5)
            wait_for(lambda: monitor.loud_at is not None, 5)
            if t1:
                shown.append((t1 - t0) * 1000)
            if monitor.loud_at:
                heard.append((monitor.loud_at - t0) * 1000)
        if "point_to_word_answered" in wanted:
            spread("point_to_word_answered", shown)
            spread("point_to_word_heard", heard)

        if "find_all_count_shown" in wanted:
            find_all(process, origin, small, big50)
        if "tone_heard" in wanted:
            tone_heard(monitor)
        stop(process, folder)
        monitor.process.kill()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def find_all(process, origin, small, big50):
    px, py, pw, ph = page_area(origin)
    # The find box from the page's popup menu, with the lookup box's text.
    click(origin[0] + 110, origin[1] + 78)
    keys(["c", "a", "t"])
    onpage = (px + 150, py + 60)
    click(*onpage, button=3)
    time.sleep(0.8)
    click(onpage[0] + 100, onpage[1] + (3600 + 172) // 15)
    time.sleep(0.8)
    box = find_box(process.pid)
    counted = []
    for run in range(5):
        click(box[0] + (1350 + 1500) // 15, box[1] + (330 + 142) // 15)
        keys(["a"], control=True)
        keys(["c", "a", "t"] if run % 2 else ["a"])
        open_lesson(small, origin, False)
        open_lesson(big50, origin, True)
        time.sleep(3)
        label = (box[0] + 4140 // 15, box[1] + 1080 // 15, 110, 26)
        before = grab(*label)
        t0 = click(box[0] + (1290 + 645) // 15, box[1] + (1650 + 172) // 15)
        t1 = wait_for(lambda: grab(*label) != before, 60)
        if t1:
            counted.append((t1 - t0) * 1000)
    spread("find_all_count_shown", counted)


def tone_heard(monitor):
    # A tone through a pacat already running, fed through its standard input.
    pacat = subprocess.Popen(["pacat", "--raw", "--format=s16le", "--rate=22050", "--channels=1",
                              "--latency-msec=40"], stdin=subprocess.PIPE)
    time.sleep(1)
    tone = array.array("h", [int(12000 * math.sin(i * 2 * math.pi * 440 / 22050)) for i in range(4410)])
    tones = []
    for _ in range(20):
        monitor.quiet()
        monitor.listen()
        t0 = now()
        pacat.stdin.write(tone.tobytes())
        pacat.stdin.flush()
        wait_for(lambda: monitor.loud_at is not None, 5)
        if monitor.loud_at:
            tones.append((monitor.loud_at - t0) * 1000)
    spread("tone_heard", tones)
    pacat.kill()


if __name__ == "__main__":
    main()
