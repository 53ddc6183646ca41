"""Choosing where a block goes: every reachable rotation and column is tried
on the stack as read, and the resulting stack is scored.

A block is a set of (cx, cy) cells in its 4 x 4 box; the box stands at
(bx, by) in field cells, so the block covers (bx + cx, by + cy)."""

from screen_read import PLAY_ROWS


def placed(orient, bx, by):
    return {(bx + cx, by + cy) for cx, cy in orient}


def fits(stack, orient, bx, by, width):
    for cx, cy in orient:
        c, r = bx + cx, by + cy
        if c < 1 or c > width or r < 1 or r > PLAY_ROWS or (c, r) in stack:
            return False
    return True


def lowest_row(stack, orient, bx, by, width):
    while fits(stack, orient, bx, by + 1, width):
        by += 1
    return by


def full_rows(stack, cells, width):
    """The rows the block completes. A row that was already full (when a
    narrowed field left it so) does not go."""
    s = set(stack) | cells
    return [r for r in sorted({r for _, r in cells}) if all((c, r) in s for c in range(1, width + 1))]


def settle(stack, cells, width):
    """The stack after the block locks and full rows go: (stack, rows cleared)."""
    s = set(stack) | cells
    full = full_rows(stack, cells, width)
    if not full:
        return s, 0
    out = set()
    for c, r in s:
        if r in full:
            continue
        shift = sum(1 for f in full if f > r)
        out.add((c, r + shift))
    return out, len(full)


def column_heights(stack, width):
    heights = [0] * (width + 2)
    for c, r in stack:
        if 1 <= c <= width:
            heights[c] = max(heights[c], PLAY_ROWS + 1 - r)
    return heights


def count_holes(stack, heights, width):
    holes = 0
    for c in range(1, width + 1):
        top = PLAY_ROWS + 1 - heights[c]
        for r in range(top + 1, PLAY_ROWS + 1):
            if (c, r) not in stack:
                holes += 1
    return holes


class Placement:
    __slots__ = ("rotations", "bx", "by", "orient", "stack", "lines", "score")

    def __init__(self, rotations, bx, by, orient, stack, lines, score):
        self.rotations = rotations
        self.bx = bx
        self.by = by
        self.orient = orient
        self.stack = stack
        self.lines = lines
        self.score = score


def _row_transitions(stack, width, last_col):
    total = 0
    for r in range(1, PLAY_ROWS + 1):
        filled = True  # the left wall
        for c in range(1, last_col + 1):
            here = (c, r) in stack
            if here != filled:
                total += 1
            filled = here
        if not filled:
            total += 1  # the right wall, or the well's edge
    return total


def _column_transitions(stack, width):
    total = 0
    for c in range(1, width + 1):
        filled = False  # open above the field
        for r in range(1, PLAY_ROWS + 1):
            here = (c, r) in stack
            if here != filled:
                total += 1
            filled = here
        if not filled:
            total += 1  # the floor
    return total


def _wells(stack, width, skip):
    total = 0
    for c in range(1, width + 1):
        if c == skip:
            continue
        depth = 0
        for r in range(1, PLAY_ROWS + 1):
            if (c, r) in stack:
                depth = 0
                continue
            left = c == 1 or (c - 1, r) in stack
            right = c == width or (c + 1, r) in stack
            if left and right:
                depth += 1
                total += depth
            else:
                depth = 0
    return total


def score_stack(before_heights, stack, lines, cells, width):
    """Higher is better. The usual measures of a stack (landing height,
    transitions, holes, wells). While the stack is low the rightmost column
    is kept open as a well for four rows at once; when it is high any
    cleared row is welcome."""
    heights = column_heights(stack, width)
    holes = count_holes(stack, heights, width)
    top_row = min(r for _, r in cells)
    bottom_row = max(r for _, r in cells)
    landing = PLAY_ROWS + 1 - (top_row + bottom_row) / 2.0
    tallest_before = max(before_heights[1 : width + 1])
    building = width >= 6 and tallest_before <= 8
    well = width if building else 0
    eroded = lines * len(cells) if lines else 0  # near enough
    score = (
        -4.5 * landing
        + 3.4 * eroded
        - 3.2 * _row_transitions(stack, width, width - 1 if building else width)
        - 9.3 * _column_transitions(stack, width)
        - 7.9 * holes
        - 3.4 * _wells(stack, width, well)
    )
    if building:
        score += (0.0, -12.0, -10.0, -6.0, 60.0)[min(lines, 4)]
        if lines < 4:
            score -= 8.0 * sum(1 for c, _ in cells if c == well)
    return score


class Marks:
    """What makes a cleared row special: skull cells in the stack (and in the
    block as it stands now) and the rows with $ marks on their walls. A row
    with an odd number of skulls costs the clearer a life, unless it is a $
    row: then it costs the opponent one."""

    def __init__(self, skulls=(), block_skulls=(), dollar_rows=()):
        self.skulls = set(skulls)
        self.block_skulls = set(block_skulls)  # (cx, cy) in the current orientation
        self.dollar_rows = set(dollar_rows)

    def value(self, rows, rotations, bx, y):
        total = 0.0
        for r in rows:
            n = sum(1 for c, rr in self.skulls if rr == r)
            if rotations == 0:
                n += sum(1 for _, cy in self.block_skulls if y + cy == r)
            if n % 2:
                total += 40.0 if r in self.dollar_rows else -80.0
        return total


def best_placement(stack, chain, bx, by, width, marks=None):
    """chain: the block's orientations in rotation order, starting with the
    current one. The block turns first where it is, then slides sideways,
    then drops. None when nothing fits."""
    before = column_heights(stack, width)
    best = None
    for rotations, orient in enumerate(chain):
        if not all(fits(stack, chain[k], bx, by, width) for k in range(rotations + 1)):
            break
        for direction in (-1, 1):
            x = bx
            while True:
                if not fits(stack, orient, x, by, width):
                    break
                y = lowest_row(stack, orient, x, by, width)
                cells = placed(orient, x, y)
                after, lines = settle(stack, cells, width)
                s = score_stack(before, after, lines, cells, width)
                if lines and marks is not None:
                    s += marks.value(full_rows(stack, cells, width), rotations, x, y)
                if best is None or s > best.score:
                    best = Placement(rotations, x, y, orient, after, lines, s)
                x += direction
    return best
