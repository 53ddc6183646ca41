"""One seat's player: finds its falling block on the screen, learns how
blocks turn by turning them, picks a place, moves there, checks, drops.

Steps take one screenshot each and answer with abstract keys ('rotate',
'left', 'right', 'drop', 'down', 'skull', 'marks'); the caller sends them."""

import planner

SPAWN_COLUMN = 3
SPAWN_ROW = 4
REST_BREAK_SLOT = 12  # the panel line of the rest break: no turning, no dropping


class Knowledge:
    """What both seats have learnt about the blocks: for each orientation
    (cells in the 4 x 4 box) the orientation one turn makes of it, and every
    orientation seen in a next-block box."""

    def __init__(self):
        self.turn = {}
        self.seen = set()

    def chain(self, orient):
        out = [orient]
        while len(out) < 4:
            nxt = self.turn.get(out[-1])
            if nxt is None or nxt == out[0]:
                break
            out.append(nxt)
        return out


def shifted(orient, dx, dy):
    return frozenset((cx + dx, cy + dy) for cx, cy in orient)


def in_box(cells):
    return all(0 <= cx <= 3 and 0 <= cy <= 3 for cx, cy in cells)


def normal(cells):
    mx = min(x for x, _ in cells)
    my = min(y for _, y in cells)
    return frozenset((x - mx, y - my) for x, y in cells)


def quarter_turns(cells):
    """The shape turned a quarter either way, as normalised shapes."""
    return normal({(y, -x) for x, y in cells}), normal({(-y, x) for x, y in cells})


def looks_like_turn(before, after):
    """Whether after can be before turned by a quarter (or, for a shape that
    looks the same every way round, not turned at all)."""
    if len(before) != len(after):
        return False
    turned = quarter_turns(before)
    if normal(after) in turned:
        return True
    return normal(after) == normal(before) and normal(before) in turned


def neighbours(cell):
    c, r = cell
    return [(c + dc, r + dr) for dc in (-1, 0, 1) for dr in (-1, 0, 1) if dc or dr]


def top_cluster(cells):
    """Among taken cells, the group that holds the topmost one, joined by
    sides or corners (one block is made of cells that touch only at
    corners), looking no further than four rows down."""
    top = min(r for _, r in cells)
    near = {(c, r) for c, r in cells if r <= top + 3}
    start = min((c, r) for c, r in near if r == top)
    group = {start}
    todo = [start]
    while todo:
        for n in neighbours(todo.pop()):
            if n in near and n not in group:
                group.add(n)
                todo.append(n)
    return group


class SeatStats:
    def __init__(self):
        self.blocks = 0
        self.lines = 0
        self.tetrises = 0
        self.lines_seen = 0
        self.lines_confirmed = 0
        self.tetrises_confirmed = 0
        self.tetrises_seen = 0
        self.planned = 0
        self.blind = 0
        self.fallbacks = 0
        self.corrections = 0


class SeatBot:
    def __init__(self, seat, knowledge, log, debug=None):
        self.seat = seat
        self.debug = debug
        self.know = knowledge
        self.log = log
        self.stats = SeatStats()
        self.state = "find"
        self.since = 0.0
        self.expected = None  # the block due next, as its next box showed it
        self.next_at_drop = None
        self.drop_time = -10.0
        self.pred_stack = None
        self.pred_lines = 0
        self.stack = set()
        self.block = None  # (orientation, bx, by)
        self.target = None
        self.plan = None
        self.next_seen_at_plan = None
        self.attempts = 0
        self.learning = None
        self.unchanged = 0
        self.no_learn = False
        self.blind_stack = None
        self.was_dark = False
        self.spend_every = 0
        self.flash_counted = False
        self.rest = False
        self.sinking = False

    # -- state changes -----------------------------------------------------

    def _set(self, state, t):
        self.state = state
        self.since = t

    def _dropped(self, t, nxt, plan):
        """After a drop (or a lock we did not cause): wait for the next block."""
        self.stats.blocks += 1
        if plan is not None and self.was_dark:
            self.blind_stack = set(plan.stack)
        if plan is not None:
            self.stats.planned += 1
            self.stats.lines += plan.lines
            self.stats.tetrises += plan.lines == 4
            self.pred_stack = plan.stack
            self.pred_lines = plan.lines
        else:
            self.pred_stack = None
            self.pred_lines = 0
        self.expected = nxt if nxt else None
        self.next_at_drop = nxt
        self.drop_time = t
        self.block = None
        self.plan = None
        self.target = None
        self.learning = None
        self.attempts = 0
        self.no_learn = False
        self._set("find", t)

    def _give_up(self, t, nxt, why, view=None):
        self.stats.fallbacks += 1
        self.log("seat %d: %s; dropping as it is" % (self.seat + 1, why))
        keys = self._drop_keys()
        if self.debug and view is not None:
            self.debug("seat %d state %s expected %s block %s stack-known %d pred %s\n%s" % (
                self.seat + 1, self.state, sorted(self.expected or []), self.block, len(self.stack),
                None if self.pred_stack is None else len(self.pred_stack),
                "\n".join(self._picture(view))))
        self._dropped(t, nxt, None)
        return keys

    def _picture(self, view):
        """The field as text: # stack we know, o other taken cells, p predicted only."""
        lines = []
        pred = self.pred_stack or set()
        for r in range(1, 24):
            row = ""
            for c in range(1, view.width + 1):
                here = (c, r) in view.occ
                if here and (c, r) in self.stack:
                    row += "#"
                elif here:
                    row += "o"
                elif (c, r) in pred:
                    row += "p"
                else:
                    row += "."
            lines.append(row)
        return lines

    # -- the step ----------------------------------------------------------

    def step(self, view, nxt, t, panel=None):
        self.rest = bool(panel) and REST_BREAK_SLOT in panel
        if nxt:
            self.know.seen.add(nxt)
        if view.flash_rows and not self.flash_counted:
            self.flash_counted = True
            self.stats.lines_seen += len(view.flash_rows)
            self.stats.tetrises_seen += len(view.flash_rows) >= 4
        if not view.flash_rows:
            self.flash_counted = False
        if view.dying or view.flash_rows or view.clearing:
            return []
        if view.dark:
            # Play on the stack as it was when the light went, plus what we
            # have dropped since; the falling block itself is still drawn.
            if not self.was_dark or self.blind_stack is None:
                mid_block = self.state != "find" or self.pred_stack is None
                self.blind_stack = set(self.stack if mid_block else self.pred_stack)
            self.was_dark = True
            view.occ = self.blind_stack | view.dark_cells
        elif self.was_dark:
            # Back from the dark: what we guessed about the stack is stale.
            self.was_dark = False
            self.blind_stack = None
            self.pred_stack = None
        if self.state != "find" and t - self.since > 4.0:
            return self._give_up(t, nxt, "stuck in state %s" % self.state)
        if self.state == "find":
            return self._step_find(view, nxt, t)
        if self.state == "learn":
            return self._step_learn(view, nxt, t)
        return self._step_verify(view, nxt, t)

    def _step_find(self, view, nxt, t):
        spawned = self.next_at_drop is None or nxt != self.next_at_drop
        if not spawned and self.rest and self.sinking:
            return ["down"] * 4
        spawned = spawned or t - self.drop_time > 1.0
        if not spawned:
            return []
        self.sinking = False
        found = self._locate_new(view, t)
        if found is None:
            if t - self.drop_time > 2.5:
                self.drop_time = t
                self.next_at_drop = nxt
                self.expected = nxt
                return self._give_up(t, nxt, "cannot find the falling block", view)
            return []
        orient, bx, by = found
        self.block = found
        self.stack = view.occ - planner.placed(orient, bx, by)
        if self.pred_lines and not view.dark and self.stack == self.pred_stack:
            # The stack is what the plan said: the rows did clear.
            self.stats.lines_confirmed += self.pred_lines
            self.stats.tetrises_confirmed += self.pred_lines >= 4
        self.pred_lines = 0
        self.no_learn = False
        return self._decide(view, nxt, t)

    def _locate_new(self, view, t):
        """The block that just appeared: the expected shape at the spawn
        column, topmost, standing clear of anything else new; failing that
        (an attack swapped or pushed it at once), whatever new group of
        cells is highest."""
        occ = view.occ
        stack = self.pred_stack
        if self.expected:
            for by in range(-3, 21):
                cells = planner.placed(self.expected, SPAWN_COLUMN, by)
                if not cells <= occ or (stack is not None and cells & stack):
                    continue
                touching = {n for cell in cells for n in neighbours(cell)} - cells
                if stack is not None and any(n in occ and n not in stack for n in touching):
                    continue  # part of something bigger
                return self.expected, SPAWN_COLUMN, by
        if t - self.drop_time < 0.5:
            return None
        return self._identify(view, stack if stack is not None else set())

    def _box_clear(self, view, bx, by):
        for cx in range(4):
            for cy in range(4):
                c, r = bx + cx, by + cy
                if c < 1 or c > view.width or r < 1 or r > 23 or (c, r) in self.stack:
                    return False
        return True

    def _decide(self, view, nxt, t):
        orient, bx, by = self.block
        if self.rest:
            self.no_learn = True
        if orient not in self.know.turn and not self.no_learn and self._box_clear(view, bx, by):
            self.learning = [orient]
            self.unchanged = 0
            self._set("learn", t)
            return ["rotate"]
        chain = [orient] if self.rest else self.know.chain(orient)
        skulls = view.skulls()
        block_cells = planner.placed(orient, bx, by)
        marks = planner.Marks(skulls & self.stack,
                              {(c - bx, r - by) for c, r in skulls & block_cells},
                              view.dollar_rows)
        plan = planner.best_placement(self.stack, chain, bx, by, view.width, marks)
        if plan is None:
            return self._give_up(t, nxt, "no place fits")
        keys = ["rotate"] * plan.rotations
        keys += ["left" if plan.bx < bx else "right"] * abs(plan.bx - bx)
        if view.dark:
            self.stats.blind += 1
        if self.debug:
            self.debug("seat %d plan: block %s at (%d,%d) -> turn %d, box x %d, row %d, rows %d, keys %s"
                       % (self.seat + 1, sorted(orient), bx, by, plan.rotations, plan.bx, plan.by,
                          plan.lines, keys))
        if not keys:
            self._dropped(t, nxt, plan)
            return self._spend(self._drop_keys(), plan)
        self.plan = plan
        self.target = (plan.orient, plan.bx)
        self.next_seen_at_plan = nxt
        self._set("verify", t)
        return keys

    def _drop_keys(self):
        # During a rest break only the steering keys work: bring the block
        # down a row at a time instead.
        if self.rest:
            self.sinking = True
            return ["down"] * 6
        return ["drop"]

    def _spend(self, keys, plan):
        if self.spend_every and plan is not None and plan.lines == 4:
            # Right after a four-row clear the stock is there to spend.
            keys = keys + (["skull"] if self.stats.tetrises % 2 else ["marks"])
        return keys

    def _locate_moving(self, view):
        """Where the block is now, given the stack it moves over."""
        new = view.occ - self.stack
        if not new or len(new) > 8:
            return None
        orients = self.know.chain(self.block[0])
        if self.target and self.target[0] not in orients:
            orients = orients + [self.target[0]]
        minc = min(c for c, _ in new)
        minr = min(r for _, r in new)
        for o in orients:
            ox = min(cx for cx, _ in o)
            oy = min(cy for _, cy in o)
            bx, by = minc - ox, minr - oy
            if planner.placed(o, bx, by) == new:
                return o, bx, by
        return None

    def _step_verify(self, view, nxt, t):
        cur = self._locate_moving(view)
        if cur is None:
            if nxt != self.next_seen_at_plan:
                # It locked on its own (it sank too far or fell under a penalty).
                self.log("seat %d: block locked before the drop" % (self.seat + 1))
                self._dropped(t, self.next_seen_at_plan, None)
                return self._step_find(view, nxt, t)
            cur = self._identify(view)
            if cur is None:
                return self._give_up(t, nxt, "lost the block while moving it", view)
            if self.debug:
                self.debug("seat %d: the block changed to %s at (%d,%d)" % (self.seat + 1, sorted(cur[0]), cur[1], cur[2]))
        orient, bx, by = cur
        if (orient, bx) == self.target:
            plan = self.plan
            self._dropped(t, nxt, plan)
            return self._spend(self._drop_keys(), plan)
        self.attempts += 1
        self.stats.corrections += 1
        if self.debug:
            self.debug("seat %d: block is %s at (%d,%d), wanted %s at x %d"
                       % (self.seat + 1, sorted(orient), bx, by, sorted(self.target[0]), self.target[1]))
        if self.attempts > 3:
            return self._give_up(t, nxt, "the block does not go where it is sent", view)
        self.block = cur
        self.no_learn = True
        return self._decide(view, nxt, t)

    def _step_learn(self, view, nxt, t):
        orient, bx, by = self.block
        new = view.occ - self.stack
        rel = frozenset((c - bx, r - by) for c, r in new)
        prev = self.learning[-1]
        if rel == prev:
            # Not turned yet, or a block that looks the same every way round:
            # look again, then turn once more, then decide.
            self.unchanged += 1
            if self.unchanged == 2:
                return ["rotate"]
            if self.unchanged < 4:
                return []
            if len(self.learning) == 1 and normal(prev) in quarter_turns(prev):
                self.know.turn[prev] = prev
                self.log("seat %d: learnt a block that looks the same every way round" % (self.seat + 1))
            self.learning = None
            self.no_learn = True
            return self._decide(view, nxt, t)
        self.unchanged = 0
        if not new or not in_box(rel) or rel == shifted(prev, 0, 1) or not looks_like_turn(prev, rel):
            # It fell a row meanwhile, or an attack moved or swapped it.
            self.learning = None
            self.no_learn = True
            found = self._identify(view)
            if found is None:
                return self._give_up(t, nxt, "lost the block while turning it", view)
            self.block = found
            return self._decide(view, nxt, t)
        self.learning.append(rel)
        self.block = (rel, bx, by)
        if rel == self.learning[0]:
            cycle = self.learning
            for a, b in zip(cycle, cycle[1:]):
                self.know.turn[a] = b
            self.log("seat %d: learnt a block that turns through %d orientations"
                     % (self.seat + 1, len(cycle) - 1))
            return self._decide(view, nxt, t)
        if len(self.learning) > 4:
            self.learning = None
            self.no_learn = True
            return self._decide(view, nxt, t)
        return ["rotate"]

    def _identify(self, view, known=None):
        """The block after something changed it behind our back (an attack
        turns, pushes or swaps it): the highest group of taken cells that
        holds a cell not in the known stack. A known orientation if one fits,
        else the cells as they are, to be moved but not turned. Everything
        else taken counts as stack from now on."""
        known = self.stack if known is None else known
        occ = set(view.occ)
        new = occ - known
        if not new:
            return None
        rest = set(occ)
        block = None
        while rest:
            group = top_cluster(rest)
            rest -= group
            if group & new:
                block = group if len(group) <= 8 else top_cluster(group & new)
                break
        if block is None or len(block) > 8:
            return None
        self.stack = occ - block
        minc = min(c for c, _ in block)
        minr = min(r for _, r in block)
        candidates = sorted(self.know.turn, key=len) + sorted(self.know.seen - set(self.know.turn), key=len)
        for o in candidates:
            if len(o) != len(block):
                continue
            bx = minc - min(cx for cx, _ in o)
            by = minr - min(cy for _, cy in o)
            if planner.placed(o, bx, by) == block:
                return o, bx, by
        self.no_learn = True
        return frozenset((c - minc, r - minr) for c, r in block), minc, minr
