"""A pupil at the real keyboard and mouse, for a bounded time.

Starts the program on the X display in $DISPLAY (a window manager must be running) and sends it a
seeded random stream of real events with xdotool: clicks and drags in its windows, typing, keys, the
window manager's close box, and the clipboard set between actions to nothing, to a text or to a
picture. A run that ends on its own with status 0 (its quit button, a key on the splash, the log-on's
cancel) is followed by a fresh one. At the time limit the monkey ends the last run as a pupil ends the
program from where it stands, and waits for it. The monkey fails on a run that ends by a signal or with
another status, or whose log holds a sanitizer report; on one that stops answering the window
manager's ping, or that lives on with no window on the screen; and on a last run that the pupil's way
does not end in time.

Every action is drawn from the seed before the windows are looked at; the windows on the screen only
decide where it lands. So a seed replays the same stream of actions, whatever the timing.

Run with /usr/bin/python3, which has python3-xlib.
"""

import argparse
import collections
import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import time

from Xlib import XK, X, Xatom, display, error, protocol

# Seconds the monkey waits for the program to catch up before its next action. Like an impatient pupil
# it goes on after that: a program busy for longer gets the next actions queued.
PATIENCE = 0.5
# Seconds a run may live with no window on the screen.
NO_WINDOW_LIMIT = 10.0
# Our pings carry stamps far above the server times that the window manager's own pings carry.
STAMP_BASE = 0x40000000
HISTORY = 30
# Seconds the last run may take to end once the monkey sets about ending it: the sanitizers' leak check
# at the exit takes a while.
END_LIMIT = 30.0
MENU = "Tokel   ミルカド"
LOG_ON = "ﾛｸﾞｵﾝ"
# The main menu's quit button "やめる", in twips of its client area.
QUIT_BUTTON = (7320, 6120, 855, 375)
# What the sanitizers write when they find a fault, whatever status the program then ends with.
SANITIZER_REPORT = re.compile(r"(ERROR|WARNING|SUMMARY): \w*Sanitizer|runtime error:")

# Where half of the clicks land, by weight, in twips of the client area (15 twips a pixel): the main
# menu's buttons, above all its launch buttons, so that drills get opened and the program gets quit
# although the menu's picture covers nearly all of it.
HOT_AREAS = {
    MENU: [(8, (120, 1560, 855, 3615)), (1, QUIT_BUTTON), (1, (240, 6240, 855, 255))],
}

KEYS = [
    "Return", "KP_Enter", "Tab", "shift+Tab", "Escape", "BackSpace", "Delete", "Left", "Right", "Up",
    "Down", "Home", "End", "space", "F1", "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+z", "ctrl+x",
    "shift+Insert", "alt+F4",
]
DIGITS = "0123456789"
WIDE_DIGITS = "０１２３４５６７８９"
KANA = "あいうえおかさたなはまやらわんがぱアイウカサタナﾊﾞｰｼﾞｮﾝ"
OTHERS = " \u3000-+=.,abcXYZ!?"
# The keys that the monkey presses by name, and the modifiers: the keyboard keeps them.
KEPT_KEYS = [key for combination in KEYS for key in combination.split("+")] + [
    "ISO_Left_Tab", "Control_L", "Control_R", "Shift_L", "Shift_R", "Alt_L", "Alt_R", "Meta_L", "Meta_R",
    "Super_L", "Super_R", "ISO_Level3_Shift", "Mode_switch", "Num_Lock", "Caps_Lock", "Insert", "F4"]
ALPHABETS = [DIGITS, DIGITS, WIDE_DIGITS, KANA, " \u3000", DIGITS + " \u3000" + WIDE_DIGITS + KANA + OTHERS]


class Window:
    def __init__(self, wid, title, x, y, width, height, extents, popup):
        self.id, self.title = wid, title
        self.x, self.y, self.width, self.height = x, y, width, height
        self.extents = extents  # left, right, top, bottom of the window manager's frame
        self.popup = popup

    def __str__(self):
        return f"'{self.title}' ({self.width}x{self.height})"


class Screen:
    """The X display as the monkey sees it: the program's windows, and its answers to pings."""

    def __init__(self):
        self.display = display.Display()
        # A window may go away between our looking at it and our using it.
        self.display.set_error_handler(lambda *_: None)
        self.root = self.display.screen().root
        self.atom = {name: self.display.intern_atom(name) for name in (
            "_NET_WM_PID", "_NET_WM_NAME", "UTF8_STRING", "_NET_FRAME_EXTENTS",
            "_NET_CLIENT_LIST_STACKING", "WM_PROTOCOLS", "_NET_WM_PING")}
        # Answers to pings come to the root window; Qt sends them to those who ask for its structure.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.pings = collections.OrderedDict()  # stamp -> time sent
        self.stamp = STAMP_BASE

    def add_keys(self, characters):
        """Puts every character on a key of its own, so that typing need not change the keyboard map.

        xdotool otherwise maps each character it cannot find onto a spare key and back, and every change of
        the map makes the window manager and the program read the keyboard afresh: slow enough that a long
        run of kana starves the window manager.
        """
        info = self.display.display.info
        first, count = info.min_keycode, info.max_keycode - info.min_keycode + 1
        kept = ({XK.string_to_keysym(name) for name in KEPT_KEYS} | set(range(0x20, 0x7F))) - {X.NoSymbol}
        modifiers = {code for codes in self.display.get_modifier_mapping() for code in codes}
        mapping = self.display.get_keyboard_mapping(first, count)
        present = {sym for syms in mapping for sym in syms}
        symbols = [keysym(c) for c in dict.fromkeys(characters) if keysym(c) not in present]
        spare = [first + i for i, syms in enumerate(mapping)
                 if not set(syms) & kept and first + i not in modifiers and first + i > 8]
        if len(symbols) > 2 * len(spare):
            raise SystemExit(f"monkey: {len(symbols)} characters but only {len(spare)} spare keys")
        for code, at in zip(spare, range(0, len(symbols), 2)):
            pair = symbols[at:at + 2]
            self.display.change_keyboard_mapping(code, [tuple(pair + pair[-1:] * (2 - len(pair)))])
        self.display.sync()

    def _cardinals(self, window, name):
        prop = window.get_full_property(self.atom[name], Xatom.CARDINAL)
        return list(prop.value) if prop else []

    def _window(self, window, pid, popup):
        if self._cardinals(window, "_NET_WM_PID")[:1] != [pid]:
            return None
        if window.get_attributes().map_state != X.IsViewable:
            return None
        geometry = window.get_geometry()
        at = self.root.translate_coords(window, 0, 0)
        name = window.get_full_property(self.atom["_NET_WM_NAME"], self.atom["UTF8_STRING"])
        title = name.value.decode("utf-8", "replace") if name else ""
        extents = (self._cardinals(window, "_NET_FRAME_EXTENTS") + [0, 0, 0, 0])[:4]
        return Window(window.id, title, at.x, at.y, geometry.width, geometry.height, extents, popup)

    def windows(self, pid):
        """The program's windows on the screen, bottom to top; its pop-up menus on top."""
        found = []
        stacking = self.root.get_full_property(self.atom["_NET_CLIENT_LIST_STACKING"], Xatom.WINDOW)
        managed = [self.display.create_resource_object("window", w) for w in (stacking.value if stacking else [])]
        unmanaged = []
        try:
            for child in self.root.query_tree().children:
                attributes = child.get_attributes()
                if attributes.override_redirect and attributes.map_state == X.IsViewable:
                    unmanaged.append(child)
        except error.XError:
            pass
        for window, popup in [(w, False) for w in managed] + [(w, True) for w in unmanaged]:
            try:
                seen = self._window(window, pid, popup)
            except error.XError:
                continue
            if seen:
                found.append(seen)
        return found

    def minimised(self, pid):
        """The program's minimised windows that a taskbar shows: ordinary windows, not tool windows or
        dialogs, which have no taskbar button to bring them back from."""
        wm_state = self.display.intern_atom("WM_STATE")
        window_type = self.display.intern_atom("_NET_WM_WINDOW_TYPE")
        normal = self.display.intern_atom("_NET_WM_WINDOW_TYPE_NORMAL")
        clients = self.root.get_full_property(self.atom["_NET_CLIENT_LIST_STACKING"], Xatom.WINDOW)
        found = []
        for wid in clients.value if clients else []:
            window = self.display.create_resource_object("window", wid)
            try:
                state = window.get_full_property(wm_state, wm_state)
                types = window.get_full_property(window_type, Xatom.ATOM)
                if (self._cardinals(window, "_NET_WM_PID")[:1] == [pid] and state and state.value[0] == 3
                        and (not types or types.value[0] == normal)
                        and window.get_wm_transient_for() is None):
                    found.append(wid)
            except error.XError:
                continue
        return found

    def all_windows(self, pid):
        """Every window of the program, shown or not, for the report."""
        lines = []
        for top in self.root.query_tree().children:
            try:
                for window in [top] + list(top.query_tree().children):
                    if self._cardinals(window, "_NET_WM_PID")[:1] != [pid]:
                        continue
                    name = window.get_full_property(self.atom["_NET_WM_NAME"], self.atom["UTF8_STRING"])
                    title = name.value.decode("utf-8", "replace") if name else ""
                    geometry = window.get_geometry()
                    state = "shown" if window.get_attributes().map_state == X.IsViewable else "not shown"
                    lines.append(f"{window.id:#x} '{title}' {geometry.width}x{geometry.height} {state}")
            except error.XError:
                continue
        return lines

    def ping(self, window, now):
        self.stamp += 1
        event = protocol.event.ClientMessage(
            window=window.id, client_type=self.atom["WM_PROTOCOLS"],
            data=(32, [self.atom["_NET_WM_PING"], self.stamp, window.id, 0, 0]))
        self.display.create_resource_object("window", window.id).send_event(event, event_mask=0)
        self.display.flush()
        self.pings[self.stamp] = now

    def collect_answers(self):
        while self.display.pending_events():
            event = self.display.next_event()
            if event.type != X.ClientMessage or event.client_type != self.atom["WM_PROTOCOLS"]:
                continue
            data = event.data[1]
            if data[0] != self.atom["_NET_WM_PING"] or data[1] not in self.pings:
                continue
            # An answer also settles every earlier ping: its window may have gone since.
            for stamp in list(self.pings):
                if stamp <= data[1]:
                    del self.pings[stamp]

    def wait_answers(self, seconds):
        """Waits until every ping has its answer, for at most so many seconds."""
        end = time.monotonic() + seconds
        self.collect_answers()
        while self.pings and time.monotonic() < end:
            select.select([self.display], [], [], max(0.0, end - time.monotonic()))
            self.collect_answers()

    def silence(self, now):
        """Seconds since the oldest ping that has no answer yet."""
        return now - next(iter(self.pings.values())) if self.pings else 0.0

    def forget_pings(self):
        self.pings.clear()


def keysym(character):
    code = ord(character)
    return code if code < 0x100 else 0x1000000 + code


def draw_text(rng):
    alphabet = rng.choice(ALPHABETS)
    length = rng.randint(40, 200) if rng.random() < 0.12 else rng.randint(1, 6)
    return "".join(rng.choice(alphabet) for _ in range(length))


def draw_point(rng):
    """Which window (0 the topmost, as a fraction), whether a hot area, which one, and where in it."""
    return {"window": rng.random(), "hot": rng.random() < 0.5, "area": rng.random(),
            "fx": rng.random(), "fy": rng.random()}


def draw_action(rng):
    """One action of the stream: drawn from the seed alone."""
    kind = rng.choices(["click", "drag", "type", "key", "clipboard", "close"], [40, 4, 14, 26, 10, 3])[0]
    if kind == "click":
        button = rng.choices(["1", "double", "3", "2", "4", "5"], [70, 6, 8, 10, 3, 3])[0]
        return {"kind": kind, "button": button, "at": draw_point(rng)}
    if kind == "drag":
        return {"kind": kind, "at": draw_point(rng), "to": (rng.random(), rng.random())}
    if kind == "type":
        return {"kind": kind, "text": draw_text(rng)}
    if kind == "key":
        return {"kind": kind, "key": rng.choice(KEYS)}
    if kind == "clipboard":
        what = rng.choices(["empty", "text", "primary text", "picture"], [3, 2, 1, 2])[0]
        return {"kind": kind, "what": what, "text": draw_text(rng)}
    return {"kind": kind, "window": rng.random()}


def pick_window(windows, u):
    """The topmost window takes most actions, so a drill just opened gets worked."""
    if len(windows) == 1 or u < 0.7:
        return windows[-1]
    return windows[int((u - 0.7) / 0.3 * (len(windows) - 1))]


def place(point, windows):
    window = pick_window(windows, point["window"])
    areas = HOT_AREAS.get(window.title)
    if areas and point["hot"]:
        pick = point["area"] * sum(weight for weight, _ in areas)
        for weight, (left, top, width, height) in areas:
            pick -= weight
            if pick < 0:
                break
        x, y = (left + point["fx"] * width) / 15, (top + point["fy"] * height) / 15
    else:
        x, y = point["fx"] * window.width, point["fy"] * window.height
    x, y = min(int(x), window.width - 1), min(int(y), window.height - 1)
    return window, window.x + x, window.y + y, f"({x}, {y}) in {window}"


def shorten(text):
    return repr(text if len(text) <= 24 else text[:24] + "…") + f" ({len(text)} chars)"


class Monkey:
    def __init__(self, picture):
        self.picture = picture
        self.escaped_popup = False

    @staticmethod
    def run(*command, data=None):
        # xclip stays behind to serve the selection: it must not hold our pipes.
        subprocess.run(command, input=data, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=60, check=False)

    def perform(self, action, windows):
        """Sends one action to the windows on the screen; returns what it did, for the report."""
        kind = action["kind"]
        if kind == "click":
            window, x, y, where = place(action["at"], windows)
            button = action["button"]
            if button == "double":
                self.run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1")
            else:
                self.run("xdotool", "mousemove", str(x), str(y), "click", button)
            return f"click {button} at {where}"
        if kind == "drag":
            window, x, y, where = place(action["at"], windows)
            tx = window.x + min(int(action["to"][0] * window.width), window.width - 1)
            ty = window.y + min(int(action["to"][1] * window.height), window.height - 1)
            self.run("xdotool", "mousemove", str(x), str(y), "mousedown", "1", "mousemove", str(tx), str(ty),
                     "mouseup", "1")
            return f"drag from {where} to ({tx - window.x}, {ty - window.y})"
        if kind == "type":
            self.run("xdotool", "type", "--delay", "8", "--", action["text"])
            return f"type {shorten(action['text'])}"
        if kind == "key":
            self.run("xdotool", "key", "--clearmodifiers", action["key"])
            return f"key {action['key']}"
        if kind == "clipboard":
            what = action["what"]
            if what == "empty":
                self.run("xsel", "--clipboard", "--clear")
                self.run("xsel", "--primary", "--clear")
                return "clipboard and selection emptied"
            if what == "picture":
                self.run("xclip", "-selection", "clipboard", "-t", "image/png", "-i", self.picture)
                return "clipboard holds a picture"
            selection = "primary" if what == "primary text" else "clipboard"
            self.run("xclip", "-selection", selection, data=action["text"].encode())
            return f"{selection} holds {shorten(action['text'])}"
        return self.close_box(pick_window(windows, action["window"]))

    def close_box(self, window):
        _, right, top, _ = window.extents
        if window.popup or top == 0:
            return f"no close box on {window}"
        # Openbox's close box stands at the right end of the title bar, 11 px from the frame's edge.
        x, y = window.x + window.width + right - 11, window.y - top + 10
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")
        return f"close box of {window}"

    def bring_back(self, wid):
        # A desktop's taskbar brings a minimised window back.
        self.run("xdotool", "windowactivate", str(wid))
        time.sleep(0.2)
        return f"window {wid:#x} brought back from the taskbar"

    def end_step(self, windows, minimised):
        """One step of a pupil ending the program from what the screen shows: a pop-up menu goes with
        Esc, the main menu's quit button ends it, Esc on the splash or on the log-on window (first its
        wrong-password box, then the window's cancel), and other windows go by their close boxes, the
        last of which ends it. Returns what it did, or None while nothing is on the screen."""
        if not windows:
            return self.bring_back(minimised[-1]) if minimised else None
        # A pop-up that Esc leaves (a tooltip) goes with the next click.
        popup = any(window.popup for window in windows) and not self.escaped_popup
        self.escaped_popup = popup
        if popup:
            self.run("xdotool", "key", "--clearmodifiers", "Escape")
            return "key Escape on a pop-up"
        menus = [window for window in windows if window.title == MENU]
        if menus:
            menu = menus[-1]
            # Its title bar brings it in front of the drills that may cover its button.
            self.run("xdotool", "windowactivate", str(menu.id))
            time.sleep(0.2)
            left, top, width, height = QUIT_BUTTON
            x, y = menu.x + (left + width // 2) // 15, menu.y + (top + height // 2) // 15
            self.run("xdotool", "mousemove", str(x), str(y), "click", "1")
            return f"click on the quit button of {menu}"
        window = windows[-1]
        if window.title == LOG_ON or window.extents[2] == 0:
            self.run("xdotool", "windowactivate", str(window.id))
            time.sleep(0.2)
            self.run("xdotool", "key", "--clearmodifiers", "Escape")
            return f"key Escape on {window}"
        return self.close_box(window)


class Program:
    def __init__(self, path, work):
        self.path, self.work = path, work
        self.runs = 0
        self.process = None
        self.log_path = None

    def start(self):
        self.runs += 1
        self.log_path = os.path.join(self.work, f"program-{self.runs}.log")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb",
                   # No print server: the print buttons print nothing, on any machine.
                   CUPS_SERVER=os.path.join(self.work, "no-print-server"))
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([self.path], stdout=log, stderr=subprocess.STDOUT, env=env)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def backtrace(self):
        """Where a program that does not answer stands, if gdb is at hand."""
        if not shutil.which("gdb") or self.process.poll() is not None:
            return ""
        result = subprocess.run(["gdb", "-batch", "-p", str(self.process.pid), "-ex", "bt"],
                                capture_output=True, text=True, timeout=60, check=False)
        return "\n".join(line for line in result.stdout.splitlines() if line.startswith("#"))

    def log(self):
        with open(self.log_path, "rb") as log:
            lines = log.read().decode("utf-8", "replace").splitlines()
        # A line said again and again is shown once, with its count.
        shown = []
        for line in lines:
            if shown and shown[-1][0] == line:
                shown[-1][1] += 1
            else:
                shown.append([line, 1])
        return "\n".join(line if count == 1 else f"{line}  (×{count})" for line, count in shown[-200:])


def sanitizer_report(path):
    """The first line of a sanitizer's report in a log, if there is one."""
    with open(path, "rb") as log:
        for line in log.read().decode("utf-8", "replace").splitlines():
            if SANITIZER_REPORT.search(line):
                return line.strip()
    return None


def describe(status):
    if status < 0:
        return f"ended by signal {signal.Signals(-status).name}"
    return f"ended with status {status}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--seed", type=int)
    parser.add_argument("--actions", type=int, help="stop after this many actions")
    parser.add_argument("--ping-limit", type=float, default=5.0,
                        help="seconds the program may leave a ping without answer")
    parser.add_argument("--picture", required=True, help="a PNG to put on the clipboard")
    parser.add_argument("--work", required=True, help="a folder for the program's logs")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1, 2**31)
    print(f"monkey: seed {seed}, {args.seconds:g} s", flush=True)

    rng = random.Random(seed)
    screen = Screen()
    screen.add_keys("".join(ALPHABETS))
    monkey = Monkey(args.picture)
    program = Program(args.program, args.work)
    history = collections.deque(maxlen=HISTORY)
    actions = 0
    started = time.monotonic()
    ending = False

    def fail(reason):
        trace = program.backtrace()
        windows = screen.all_windows(program.process.pid) if program.process.poll() is None else []
        program.stop()
        print(f"monkey: FAILED after {actions} actions in run {program.runs}: {reason}")
        if ending:
            # The same actions, then the same way out.
            print(f"replay: MIRUKADO_MONKEY_SEED={seed} MIRUKADO_MONKEY_ACTIONS={actions}")
        else:
            print(f"replay: MIRUKADO_MONKEY_SEED={seed} (with MIRUKADO_MONKEY_SECONDS at least "
                  f"{time.monotonic() - started:.0f})")
        print("last actions:")
        for line in history:
            print(f"  {line}")
        if windows:
            print("the program's windows:\n  " + "\n  ".join(windows))
        if trace:
            print("the program stands at:\n" + trace)
        print(f"program's log ({program.log_path}):\n{program.log()}", flush=True)
        sys.exit(1)

    def check_end(status):
        history.append(f"run {program.runs} {describe(status)}")
        if status != 0:
            fail(f"the program {describe(status)}")
        report = sanitizer_report(program.log_path)
        if report:
            fail(f"the program's log holds a sanitizer report: {report}")

    def wait_for_program(windows):
        """Pings the topmost window and waits a little for the answer, which tells that the program has
        handled the actions before it. Fails when it has not answered for too long; returns the windows."""
        if windows:
            screen.ping(windows[-1], time.monotonic())
            screen.wait_answers(PATIENCE)
            windows = screen.windows(program.process.pid)
        now = time.monotonic()
        if screen.silence(now) > args.ping_limit:
            fail(f"the program has not answered a ping for {screen.silence(now):.1f} s")
        return windows

    def end_last_run():
        """Ends the last run as a pupil would and checks how it ended."""
        nonlocal ending
        ending = True
        history.append(f"time is up: the monkey ends run {program.runs} as a pupil does")
        since, steps = time.monotonic(), []
        while program.process.poll() is None and time.monotonic() - since < END_LIMIT:
            windows = wait_for_program(screen.windows(program.process.pid))
            if program.process.poll() is not None:
                break
            done = monkey.end_step(windows, [] if windows else screen.minimised(program.process.pid))
            if done:
                history.append(f"end: {done}")
                steps.append(done)
            else:
                time.sleep(0.1)
        if program.process.poll() is None:
            fail(f"the program did not end within {END_LIMIT:g} s of the pupil's quitting it")
        check_end(program.process.wait())
        print(f"monkey: run {program.runs} ended with status 0 in {time.monotonic() - since:.1f} s after: "
              + "; ".join(steps), flush=True)

    program.start()
    history.append(f"run {program.runs} starts")
    last_window = time.monotonic()
    while time.monotonic() - started < args.seconds and (args.actions is None or actions < args.actions):
        status = program.process.poll()
        if status is not None:
            check_end(status)
            screen.forget_pings()
            program.start()
            history.append(f"run {program.runs} starts")
            last_window = time.monotonic()
            continue
        windows = wait_for_program(screen.windows(program.process.pid))
        now = time.monotonic()
        if not windows:
            minimised = screen.minimised(program.process.pid)
            if minimised:
                # The pupil minimised the last window (a click on a frame's button): a desktop's taskbar
                # brings it back. The program only fails when it hides its windows itself.
                history.append(monkey.bring_back(minimised[-1]))
                last_window = now
                continue
            if now - last_window > NO_WINDOW_LIMIT:
                fail(f"the program lives on with no window on the screen for {now - last_window:.1f} s")
            time.sleep(0.1)
            continue
        last_window = now
        action = draw_action(rng)
        actions += 1
        history.append(f"#{actions} {monkey.perform(action, windows)}")

    end_last_run()
    print(f"monkey: passed: {actions} actions, {program.runs} program runs, seed {seed}, "
          f"{time.monotonic() - started:.0f} s", flush=True)


if __name__ == "__main__":
    main()
