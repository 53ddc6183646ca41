"""Reading the match screen: which cells of each field hold something, what
tile they show, the next-block boxes, the walls, lives and the penalty panel.

The screen is 640 x 480 and made of 16 x 16 tiles. A cell counts as taken
when its tile is bright, or when it differs from the dim background picture
the field showed where it was empty (bombs and dark tiles are not bright)."""

from pictures import read_bmp

PLAY_COLS = 10
PLAY_ROWS = 23
FIELD_TOP = 50
FIELD_LEFT = (110, 338)
NEXT_BOX = ((10, 80), (534, 80))
LIVES_AT = ((214, 30), (378, 30))
PANEL_AT = ((13, 200), (540, 200))

# Tile numbers in the Blocks sheet.
TILE_WALL = 16
TILE_DOLLAR = 10
TILE_CORNER_TOP_LEFT = 11
TILE_SKULL = 9
TILE_BOMB = 17
TILE_BLASTED = 18
TILE_FIRE = (35, 36, 37, 38, 39)
TILE_HEARTS = (8, 25, 40)
TILE_CLEAR_BARS = (41, 42, 43)

# The side panel lists the penalties from the drop penalty on, one a line.
PANEL_SLOTS = {
    5: "ochi(drop when sunk)",
    6: "chika(low spawn)",
    7: "kura(dark field)",
    8: "sema(narrow field)",
    9: "dai(big blocks)",
    10: "mushi(swallowed keys)",
    11: "haya(fast fall)",
    12: "gokyukei(rest break: only moving keys work)",
}

SAMPLE_OFFSETS = (2, 5, 8, 11, 14)
SAMPLE_COUNT = len(SAMPLE_OFFSETS) ** 2

EMPTY, BLOCK, WHITE, BLACK = "empty", "block", "white", "black"


def cell_samples(pic, x, y):
    """25 pixels spread over the 16 x 16 tile at (x, y), as 75 bytes."""
    w = pic.width
    d = pic.data
    out = bytearray()
    for dy in SAMPLE_OFFSETS:
        row = ((y + dy) * w + x) * 3
        for dx in SAMPLE_OFFSETS:
            i = row + 3 * dx
            out += d[i : i + 3]
    return bytes(out)


def mean_colour(samples):
    n = SAMPLE_COUNT
    return sum(samples[0::3]) / n, sum(samples[1::3]) / n, sum(samples[2::3]) / n


class TileBook:
    """The tiles of the Blocks sheet, to name the tile a cell shows. The pure
    blue of the sheet is transparent and left out of the comparison."""

    def __init__(self, blocks_bmp):
        sheet = read_bmp(blocks_bmp)
        self.templates = []
        for code in range((sheet.width // 16) * (sheet.height // 16)):
            x0, y0 = 16 * (code % (sheet.width // 16)), 16 * (code // (sheet.width // 16))
            points = []
            k = 0
            for dy in SAMPLE_OFFSETS:
                for dx in SAMPLE_OFFSETS:
                    rgb = sheet.pixel(x0 + dx, y0 + dy)
                    if rgb != (0, 0, 255):
                        points.append((3 * k, rgb))
                    k += 1
            if len(points) >= 6:
                self.templates.append((code, points))
        self.cache = {}

    def identify(self, samples):
        """(tile number, mean difference a channel) of the closest tile."""
        hit = self.cache.get(samples)
        if hit is not None:
            return hit
        best = (None, 1e9)
        for code, points in self.templates:
            total = 0
            for i, (r, g, b) in points:
                total += abs(samples[i] - r) + abs(samples[i + 1] - g) + abs(samples[i + 2] - b)
                if total > best[1] * 3 * len(points):
                    break
            score = total / (3 * len(points))
            if score < best[1]:
                best = (code, score)
        if len(self.cache) > 200000:
            self.cache.clear()
        self.cache[samples] = best
        return best

    def code(self, samples, tolerance=22):
        code, score = self.identify(samples)
        return code if score <= tolerance else None


class FieldView:
    """One player's field as read from one screenshot. Cells are (column, row)
    with columns 1..width and rows 1..23 from the top."""

    def __init__(self, seat):
        self.seat = seat
        self.width = PLAY_COLS
        self.left = FIELD_LEFT[seat]
        self.occ = set()
        self.colour = {}
        self.tiles = {}
        self.dark = False
        self.flash_rows = []
        self.dying = False
        self.clearing = False
        self.light_column = None
        self.dark_cells = set()
        self.dollar_rows = set()

    def skulls(self):
        return {cell for cell, code in self.tiles.items() if code == TILE_SKULL}

    def tile_count(self, codes):
        return sum(1 for c in self.tiles.values() if c in codes)

    def ascii(self):
        lines = []
        for r in range(1, PLAY_ROWS + 1):
            lines.append("".join("#" if (c, r) in self.occ else "." for c in range(1, self.width + 1)))
        return lines


class ScreenReader:
    def __init__(self, blocks_bmp):
        self.tiles = TileBook(blocks_bmp)
        self.background = {}  # (x, y) of a tile -> its samples while empty

    def _classify(self, pic, x, y):
        s = cell_samples(pic, x, y)
        r, g, b = mean_colour(s)
        if min(r, g, b) > 225:
            return WHITE, (r, g, b), s
        if max(r, g, b) < 8:
            return BLACK, (r, g, b), s
        if max(r, g, b) > 80:
            return BLOCK, (r, g, b), s
        ref = self.background.get((x, y))
        if ref is None:
            if max(r, g, b) < 60:
                self.background[(x, y)] = s
            return EMPTY, (r, g, b), s
        diff = sum(abs(p - q) for p, q in zip(s, ref)) / len(s)
        return (BLOCK if diff > 14 else EMPTY), (r, g, b), s

    def _is_wall(self, pic, x):
        hits = 0
        for row in range(1, PLAY_ROWS + 1):
            code = self.tiles.code(cell_samples(pic, x, FIELD_TOP + 16 * row))
            if code in (TILE_WALL, TILE_DOLLAR):
                hits += 1
        return hits >= 15

    def field_width(self, pic, seat):
        """The narrowed width: the left field loses columns on its right, the
        right field on its left (its right wall stays put)."""
        for width in range(1, PLAY_COLS + 1):
            if seat == 0:
                x = FIELD_LEFT[0] + 16 * (width + 1)
            else:
                x = FIELD_LEFT[1] + 16 * (PLAY_COLS - width)
            if self._is_wall(pic, x):
                return width
        return PLAY_COLS

    def read_field(self, pic, seat):
        view = FieldView(seat)
        view.width = self.field_width(pic, seat)
        if seat == 1:
            view.left = FIELD_LEFT[1] + 16 * (PLAY_COLS - view.width)
        classes = {}
        for r in range(1, PLAY_ROWS + 1):
            y = FIELD_TOP + 16 * r
            for c in range(1, view.width + 1):
                cls, rgb, samples = self._classify(pic, view.left + 16 * c, y)
                classes[(c, r)] = cls
                if cls == BLOCK:
                    view.occ.add((c, r))
                    view.colour[(c, r)] = rgb
                    code = self.tiles.code(samples)
                    if code is not None:
                        view.tiles[(c, r)] = code
        for r in range(1, PLAY_ROWS + 1):
            y = FIELD_TOP + 16 * r
            for x in (view.left, view.left + 16 * (view.width + 1)):
                if self.tiles.code(cell_samples(pic, x, y)) == TILE_DOLLAR:
                    view.dollar_rows.add(r)
        total = len(classes)
        # The line quota met: the field empties behind glowing bars.
        view.clearing = view.tile_count(TILE_CLEAR_BARS) >= 3
        blacks = sum(1 for v in classes.values() if v == BLACK)
        view.dark = blacks >= total * 0.5
        if view.dark:
            # The stack cannot be seen; the falling block shows in dark grey
            # tiles and a white beam lights one column down to its top.
            for c in range(1, view.width + 1):
                if classes[(c, 1)] == WHITE:
                    view.light_column = c
            view.dark_cells = {cell for cell, cls in classes.items() if cls not in (BLACK, WHITE)}
            view.occ = set()
            view.tiles = {}
        else:
            view.flash_rows = [
                r for r in range(1, PLAY_ROWS + 1)
                if all(classes[(c, r)] == WHITE for c in range(1, view.width + 1))
            ]
        reds = sum(1 for rgb in view.colour.values() if rgb[0] > 200 and rgb[1] < 60 and rgb[2] < 60)
        view.dying = reds >= total * 0.6
        return view

    def read_next(self, pic, seat):
        """The next block as a set of (cx, cy) in its 4 x 4 box."""
        nx, ny = NEXT_BOX[seat]
        cells = set()
        for a in range(4):
            for b in range(4):
                cls, _, _ = self._classify(pic, nx + 16 + 16 * a, ny + 16 + 16 * b)
                if cls == BLOCK:
                    cells.add((a, b))
        return frozenset(cells)

    def next_tiles(self, pic, seat):
        nx, ny = NEXT_BOX[seat]
        found = []
        for a in range(4):
            for b in range(4):
                code = self.tiles.code(cell_samples(pic, nx + 16 + 16 * a, ny + 16 + 16 * b))
                if code is not None:
                    found.append(code)
        return found

    def read_lives(self, pic, seat):
        lx, ly = LIVES_AT[seat]
        count = 0
        for k in range(5):
            if self.tiles.code(cell_samples(pic, lx + 16 * k, ly), tolerance=30) in TILE_HEARTS:
                count += 1
        return count

    def read_panel(self, pic, seat):
        """Penalty lines shown in the side panel: slot -> 'on' or 'lit' (red)."""
        px, py = PANEL_AT[seat]
        shown = {}
        for slot in PANEL_SLOTS:
            y0 = py + 20 * (slot - 5)
            yellow = red = 0
            for y in range(y0 + 2, y0 + 19, 2):
                for x in range(px, px + 94, 2):
                    r, g, b = pic.pixel(x, y)
                    if r > 190 and g > 190 and b < 110:
                        yellow += 1
                    elif r > 190 and g < 70 and b < 70:
                        red += 1
            if red > 12:
                shown[slot] = "lit"
            elif yellow > 12:
                shown[slot] = "on"
        return shown

    def is_match_screen(self, pic):
        corner = self.tiles.code(cell_samples(pic, FIELD_LEFT[0], FIELD_TOP))
        right_wall = self.tiles.code(cell_samples(pic, FIELD_LEFT[1] + 16 * 11, FIELD_TOP + 16 * 5))
        return corner == TILE_CORNER_TOP_LEFT and right_wall in (TILE_WALL, TILE_DOLLAR)


def menu_cursor(pic):
    """The highlighted main-menu line, or None. Its bar pulses between
    bright green and black, so a single picture may not show it."""
    for k in range(7):
        r, g, b = pic.pixel(215, 125 + 50 * k)
        if g > 15 and r < 10 and b < 10:
            return k
    return None
