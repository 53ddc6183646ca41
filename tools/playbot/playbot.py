#!/usr/bin/env python3
"""Plays a two-player match of Torquane X in a real window under Xvfb, as two
people at one keyboard would: it reads both fields from screenshots, decides
for each seat, and types the seats' keys with xdotool. Screenshots of the
match are saved now and then and whenever something notable shows up
(a dark field, a narrowed field, a new penalty, an explosion, a lost life).

    tools/playbot/playbot.py --lives 1 --shots /tmp/shots

See README.md next to this file."""

import argparse
import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures import write_png  # noqa: E402
from screen_read import (PANEL_SLOTS, TILE_BLASTED, TILE_BOMB, TILE_FIRE,  # noqa: E402
                         TILE_SKULL, ScreenReader, menu_cursor)
from seat_bot import Knowledge, SeatBot  # noqa: E402
from session import GameSession  # noqa: E402

SEAT_KEYS = (
    {"left": "a", "right": "d", "rotate": "s", "drop": "x", "down": "z",
     "skull": "q", "swap": "w", "marks": "e"},
    # The numeric pad with NumLock on. xdotool is given the pad's other names
    # (KP_Left for the 4 key...) because asking it for KP_4 makes it toggle
    # NumLock around the press; the key codes are the same.
    {"left": "KP_Left", "right": "KP_Right", "rotate": "KP_Begin", "drop": "KP_Down",
     "down": "KP_End", "skull": "KP_Home", "swap": "KP_Up", "marks": "KP_Prior"},
)
START_ITEM = 3  # "試合開始" in the main menu


class Terminated(Exception):
    pass


def _on_signal(signum, _frame):
    raise Terminated("signal %d" % signum)


class Logger:
    def __init__(self, path=None, quiet=False):
        self.t0 = time.monotonic()
        self.file = open(path, "a", encoding="utf-8") if path else None
        self.quiet = quiet

    def __call__(self, text):
        line = "[%7.2f] %s" % (time.monotonic() - self.t0, text)
        if not self.quiet:
            print(line, flush=True)
        if self.file:
            self.file.write(line + "\n")
            self.file.flush()


class Watcher:
    """Notices what is worth a picture and saves it."""

    def __init__(self, shots_dir, every, log):
        self.dir = shots_dir
        self.every = every
        self.log = log
        self.last_periodic = -1e9
        self.last_reason = {}
        self.count = 0
        self.prev = [None, None]
        self.saved = []

    def save(self, pic, t, reason):
        if not self.dir or pic is None:
            return
        self.count += 1
        name = "%04d_t%06.1f_%s.png" % (self.count, t, reason)
        write_png(os.path.join(self.dir, name), pic, level=3)
        self.saved.append(name)
        if reason != "periodic":
            self.log("shot %s" % name)

    def look(self, pic, t, views, panels, lives):
        reasons = []
        for seat in (0, 1):
            v = views[seat]
            now = {
                "dark": v.dark,
                "width": v.width,
                "panel": panels[seat],
                "lives": lives[seat],
                "dying": v.dying,
                "fire": v.tile_count(TILE_FIRE + (TILE_BLASTED,)),
                "skull": v.tile_count((TILE_SKULL,)),
                "bomb": v.tile_count((TILE_BOMB,)),
                "flash": len(v.flash_rows),
            }
            before = self.prev[seat]
            self.prev[seat] = now
            if before is None:
                continue
            p = "p%d_" % (seat + 1)
            if now["dark"] and not before["dark"]:
                reasons.append(p + "dark_field")
            if before["dark"] and not now["dark"]:
                reasons.append(p + "light_again")
            if now["width"] != before["width"]:
                reasons.append(p + "width%d" % now["width"])
            for slot in now["panel"]:
                if slot not in before["panel"]:
                    reasons.append(p + "penalty_" + PANEL_SLOTS[slot].split("(")[0])
                elif now["panel"][slot] == "lit" and before["panel"][slot] != "lit":
                    reasons.append(p + "lit_" + PANEL_SLOTS[slot].split("(")[0])
            if now["lives"] < before["lives"]:
                reasons.append(p + "lost_life")
            if now["dying"] and not before["dying"]:
                reasons.append(p + "dying")
            if now["fire"] > before["fire"]:
                reasons.append(p + "explosion")
            if now["skull"] > before["skull"]:
                reasons.append(p + "skull")
            if now["bomb"] > before["bomb"]:
                reasons.append(p + "bomb")
            if now["flash"] >= 4 and before["flash"] < 4:
                reasons.append(p + "four_rows")
        picked = []
        for r in reasons:
            kind = r.split("_", 1)[1] if "_" in r else r
            if t - self.last_reason.get((r[:3], kind), -1e9) >= 2.0:
                self.last_reason[(r[:3], kind)] = t
                picked.append(r)
        if picked:
            self.log("noticed: " + ", ".join(picked))
            self.save(pic, t, "+".join(picked)[:120])
        elif self.every and t - self.last_periodic >= self.every:
            self.last_periodic = t
            self.save(pic, t, "periodic")


def read_menu_cursor(session):
    for _ in range(8):
        pic = session.screenshot()
        cursor = menu_cursor(pic) if pic is not None else None
        if cursor is not None:
            return cursor
        time.sleep(0.06)
    return None


def start_match(session, reader, log):
    """Title -> main menu -> the start-match line -> a local two-player match."""
    time.sleep(2.5)  # the title fades in
    for attempt in range(5):
        pic = session.screenshot()
        if pic is not None and reader.is_match_screen(pic):
            return pic
        cursor = read_menu_cursor(session)
        if cursor is None:
            session.keys(["Return"])  # still on the title
            time.sleep(1.2)
            continue
        while cursor != START_ITEM:
            session.keys(["Down" if cursor < START_ITEM else "Up"])
            time.sleep(0.2)
            new = read_menu_cursor(session)
            if new is None:
                break
            cursor = new
        if cursor == START_ITEM:
            session.keys(["Return"])
            for _ in range(30):
                time.sleep(0.2)
                pic = session.screenshot()
                if pic is not None and reader.is_match_screen(pic):
                    log("the match has started")
                    return pic
    raise RuntimeError("could not get from the title to a match")


def format_stats(bots, lives, panels):
    parts = []
    for b in bots:
        s = b.stats
        names = ",".join(PANEL_SLOTS[k].split("(")[0] for k in sorted(panels[b.seat])) or "-"
        parts.append("seat%d blocks %d lines %d (sure %d) fours %d (sure %d) lives %d pen %s"
                     % (b.seat + 1, s.blocks, s.lines, s.lines_confirmed, s.tetrises,
                        s.tetrises_confirmed, lives[b.seat], names))
    return " | ".join(parts)


def play(args, log):
    session = GameSession(args.game_dir, args.lives, args.display, log, keep=args.keep)
    watcher = Watcher(args.shots, args.every, log)
    bots = []
    try:
        session.start()
        reader = ScreenReader(session.blocks_bmp)
        first = start_match(session, reader, log)
        t_start = time.monotonic()
        watcher.save(first, 0.0, "match_start")
        knowledge = Knowledge()
        bots = [SeatBot(s, knowledge, log, log if args.debug else None) for s in (0, 1)]
        for b in bots:
            b.spend_every = 1 if args.spend else 0
        limit = args.seconds if args.seconds else args.max_seconds
        last_change = time.monotonic()
        last_signature = None
        last_check = 0.0
        last_status = 0.0
        lives = [args.lives, args.lives]
        heart_log = []
        looks = 0
        panels = [{}, {}]
        ended = False
        pic = first
        while True:
            now = time.monotonic()
            t = now - t_start
            if t >= limit:
                log("time is up after %.0f s" % t)
                break
            if not session.game_alive():
                log("the game has exited")
                break
            if now - last_check > 2.0:
                last_check = now
                if not session.has_focus():
                    log("focus lost; taking it back")
                    session.focus()
                if session.ensure_numlock() is False:
                    log("NumLock was off; turned it on")
            pic = session.screenshot()
            if pic is None:
                time.sleep(0.1)
                continue
            looks += 1
            views = [reader.read_field(pic, s) for s in (0, 1)]
            nexts = [reader.read_next(pic, s) for s in (0, 1)]
            # The hearts blink at times: count the most seen in the last 1.5 s.
            heart_log.append((now, [reader.read_lives(pic, s) for s in (0, 1)]))
            while heart_log and now - heart_log[0][0] > 1.5:
                heart_log.pop(0)
            lives = [max(h[1][s] for h in heart_log) for s in (0, 1)]
            panels = [reader.read_panel(pic, s) for s in (0, 1)]
            watcher.look(pic, t, views, panels, lives)

            signature = (frozenset(views[0].occ), frozenset(views[1].occ), nexts[0], nexts[1],
                         views[0].light_column, views[1].light_column, views[0].dying, views[1].dying)
            if signature != last_signature:
                last_signature = signature
                last_change = now
            elif now - last_change > args.still:
                log("nothing has moved for %.0f s: the match is over" % args.still)
                ended = True
                break

            actions = [bots[s].step(views[s], nexts[s], t, panels[s]) for s in (0, 1)]
            keys = []
            for k in range(max(len(a) for a in actions)):
                for s in (0, 1):
                    if k < len(actions[s]):
                        keys.append(SEAT_KEYS[s][actions[s][k]])
            if keys:
                session.keys(keys, args.key_delay)
                time.sleep(0.04)
            else:
                time.sleep(0.03)
            if now - last_status > 10.0:
                last_status = now
                log(format_stats(bots, lives, panels))
        if pic is not None:
            watcher.save(pic, time.monotonic() - t_start, "match_end" if ended else "last")
        if ended:
            # The game-set screen waits for a key; show what follows it too.
            session.keys(["Return"])
            time.sleep(2.5)
            after = session.screenshot()
            if after is not None:
                watcher.save(after, time.monotonic() - t_start, "after_return")
        log("final: " + format_stats(bots, lives, panels))
        minutes = max((time.monotonic() - t_start) / 60.0, 1e-6)
        log("%d screenshots read, one every %.0f ms" % (looks, 60000.0 * minutes / max(looks, 1)))
        for b in bots:
            s = b.stats
            log("seat %d: %.1f rows/min planned, %.1f rows/min confirmed on screen, %d fours planned "
                "(%d confirmed, %d seen flashing), %d blocks, %d placed by plan, %d blind, "
                "%d fallbacks, %d corrections"
                % (b.seat + 1, s.lines / minutes, s.lines_confirmed / minutes, s.tetrises,
                   s.tetrises_confirmed, s.tetrises_seen, s.blocks, s.planned, s.blind,
                   s.fallbacks, s.corrections))
        return 0
    finally:
        # No second Ctrl-C may cut the cleanup short.
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(sig, signal.SIG_IGN)
        session.stop()


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ap.add_argument("--game-dir", default=os.path.join(repo, "build", "TorquaneX"),
                    help="the built program folder (copied to a temporary folder each run)")
    ap.add_argument("--seconds", type=float, default=0,
                    help="stop after this long (default: play until the match ends)")
    ap.add_argument("--frames", type=int, default=0, help="stop after this many 60 Hz frames")
    ap.add_argument("--max-seconds", type=float, default=1800,
                    help="upper limit when playing to the end (default 1800)")
    ap.add_argument("--lives", type=int, default=3, choices=(1, 2, 3),
                    help="lives each, written to the copy's Option.dat")
    ap.add_argument("--shots", help="folder for screenshots (PNG)")
    ap.add_argument("--every", type=float, default=10.0, help="a screenshot every N seconds (0: none)")
    ap.add_argument("--display", type=int, help="X display number for Xvfb (default: a free one)")
    ap.add_argument("--spend", action="store_true",
                    help="spend a four-row clear at once (skull to the opponent / $ marks)")
    ap.add_argument("--key-delay", type=int, default=35, help="milliseconds between key presses")
    ap.add_argument("--still", type=float, default=8.0,
                    help="seconds without any change that mean the match is over")
    ap.add_argument("--keep", action="store_true", help="keep the temporary game folder")
    ap.add_argument("--log", help="also append the log to this file")
    ap.add_argument("--quiet", action="store_true")
    ap.add_argument("--debug", action="store_true", help="log every decision and every misread")
    args = ap.parse_args(argv)
    if args.frames:
        args.seconds = args.frames / 60.0
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
        if not args.log:
            args.log = os.path.join(args.shots, "log.txt")
    log = Logger(args.log, args.quiet)
    # SIGINT too: a script started in the background inherits it ignored.
    for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, _on_signal)
    try:
        return play(args, log)
    except (KeyboardInterrupt, Terminated) as e:
        log("stopped: %s" % (e or "Ctrl-C"))
        return 130
    except RuntimeError as e:
        log("error: %s" % e)
        return 1


if __name__ == "__main__":
    sys.exit(main())
