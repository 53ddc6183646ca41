"""The game under a private X server: Xvfb, openbox, a copy of the program
folder with its own Option.dat, the game itself, keys through xdotool and
screenshots through ImageMagick's import. Everything started here is ended
here, by process id."""

import ctypes
import ctypes.util
import os
import random
import shutil
import signal
import subprocess
import tempfile
import time

from pictures import read_ppm

PR_SET_PDEATHSIG = 1


def _die_with_parent():
    # Children get SIGTERM if this script dies without cleaning up.
    try:
        libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
        libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)
    except OSError:
        pass


def option_bytes(lives):
    """Option.dat version 2: options 0xB4 (as fresh, but windowed), lives."""
    data = bytearray(31)
    data[0] = 2
    data[4] = 0xB4
    data[15] = lives
    for at in (19, 23, 27):
        data[at] = 2
    return bytes(data)


class NumLockProbe:
    """Reads the keyboard's NumLock light straight from the X server."""

    def __init__(self, display):
        self.dpy = None
        try:
            self.x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
            self.x11.XOpenDisplay.restype = ctypes.c_void_p
            self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
            self.x11.XkbGetIndicatorState.argtypes = [
                ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(ctypes.c_uint)]
            self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
            self.dpy = self.x11.XOpenDisplay(display.encode())
        except (OSError, AttributeError, TypeError):
            self.dpy = None

    def on(self):
        if not self.dpy:
            return None
        state = ctypes.c_uint()
        self.x11.XkbGetIndicatorState(self.dpy, 0x100, ctypes.byref(state))
        return bool(state.value & 2)

    def close(self):
        if self.dpy:
            self.x11.XCloseDisplay(self.dpy)
            self.dpy = None


class GameSession:
    def __init__(self, game_dir, lives, display=None, log=print, keep=False):
        self.game_dir = os.path.abspath(game_dir)
        self.lives = lives
        self.display_number = display
        self.log = log
        self.keep = keep
        self.procs = {}
        self.work = None
        self.window = None
        self.env = None
        self.numlock = None

    # -- starting and stopping ------------------------------------------------

    def _free_display(self):
        for _ in range(200):
            n = random.randint(90, 299)
            if not os.path.exists("/tmp/.X%d-lock" % n) and not os.path.exists("/tmp/.X11-unix/X%d" % n):
                return n
        raise RuntimeError("no free X display number")

    def _spawn(self, name, argv, **kw):
        self.procs[name] = subprocess.Popen(
            argv, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_die_with_parent, **kw)
        return self.procs[name]

    def start(self):
        self.work = tempfile.mkdtemp(prefix="playbot.")
        game = os.path.join(self.work, "game")
        shutil.copytree(self.game_dir, game)
        with open(os.path.join(game, "Option.dat"), "wb") as f:
            f.write(option_bytes(self.lives))
        self.blocks_bmp = os.path.join(game, "Blocks.bmp")

        if self.display_number is None:
            self.display_number = self._free_display()
        display = ":%d" % self.display_number
        self.env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        self._spawn("xvfb", ["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"])
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                break
            if self.procs["xvfb"].poll() is not None:
                raise RuntimeError("Xvfb did not start on %s" % display)
            time.sleep(0.1)
        self._spawn("openbox", ["openbox"])
        time.sleep(1.0)
        self.numlock = NumLockProbe(display)
        self.ensure_numlock()
        self._spawn("game", [os.path.join(game, "torquane")], cwd=game)
        for _ in range(150):
            out = self.xdo("search", "--name", "^Torquane X$", check=False)
            if out.strip():
                self.window = out.split()[0]
                break
            if self.procs["game"].poll() is not None:
                raise RuntimeError("the game exited at start (status %s)" % self.procs["game"].returncode)
            time.sleep(0.1)
        if not self.window:
            raise RuntimeError("no window titled 'Torquane X'")
        self.xdo("mousemove", "320", "240")
        self.focus()
        self.log("game running on display %s, window %s, folder %s" % (display, self.window, game))

    def stop(self):
        if self.numlock:
            self.numlock.close()
        for name in ("game", "openbox", "xvfb"):
            proc = self.procs.get(name)
            if proc is None or proc.poll() is not None:
                continue
            proc.terminate()
            try:
                proc.wait(timeout=3)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait(timeout=3)
        self.procs = {}
        if self.work and not self.keep:
            shutil.rmtree(self.work, ignore_errors=True)

    def game_alive(self):
        proc = self.procs.get("game")
        return proc is not None and proc.poll() is None

    # -- X ------------------------------------------------------------------

    def xdo(self, *args, check=True):
        res = subprocess.run(["xdotool"] + list(args), env=self.env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True)
        if check and res.returncode != 0:
            raise RuntimeError("xdotool %s failed" % " ".join(args))
        return res.stdout

    def focus(self):
        self.xdo("windowactivate", "--sync", self.window, check=False)
        if self.xdo("getwindowfocus", check=False).strip() != self.window:
            self.xdo("windowfocus", self.window, check=False)

    def has_focus(self):
        return self.xdo("getwindowfocus", check=False).strip() == self.window

    def ensure_numlock(self):
        """The right seat's keys are the numeric pad with NumLock on."""
        state = self.numlock.on() if self.numlock else None
        if state is False:
            self.xdo("key", "Num_Lock", check=False)
            time.sleep(0.05)
            if not self.numlock.on():
                self.log("warning: NumLock stays off")
        return state

    def keys(self, names, delay_ms=35):
        if names:
            self.xdo("key", "--delay", str(delay_ms), *names, check=False)

    def screenshot(self):
        res = subprocess.run(["import", "-window", self.window, "-depth", "8", "ppm:-"],
                             env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        if res.returncode != 0 or not res.stdout:
            return None
        return read_ppm(res.stdout)
