"""Pictures in memory: reading PPM, PNG and 8-bit BMP files and writing PNG,
with nothing but the standard library."""

import struct
import zlib


class Picture:
    """An RGB picture, 3 bytes a pixel, rows top to bottom."""

    __slots__ = ("width", "height", "data")

    def __init__(self, width, height, data):
        self.width = width
        self.height = height
        self.data = data

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return self.data[i], self.data[i + 1], self.data[i + 2]


def _ppm_tokens(data):
    """The four header fields of a binary PPM and the offset of its pixels."""
    fields = []
    i = 0
    while len(fields) < 4:
        while data[i : i + 1].isspace():
            i += 1
        if data[i : i + 1] == b"#":
            while data[i : i + 1] not in (b"\n", b""):
                i += 1
            continue
        start = i
        while not data[i : i + 1].isspace():
            i += 1
        fields.append(data[start:i])
    return fields, i + 1


def read_ppm(data):
    fields, offset = _ppm_tokens(data)
    if fields[0] != b"P6":
        raise ValueError("not a binary PPM")
    width, height, maxval = int(fields[1]), int(fields[2]), int(fields[3])
    body = data[offset:]
    if maxval < 256:
        return Picture(width, height, bytes(body[: width * height * 3]))
    # 16 bits a channel: keep the high bytes.
    return Picture(width, height, bytes(body[0 : width * height * 6 : 2]))


def _unfilter(raw, width, height, bpp):
    stride = width * bpp
    out = bytearray(stride * height)
    prev = bytearray(stride)
    pos = 0
    for y in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1 : pos + 1 + stride])
        pos += 1 + stride
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        out[y * stride : (y + 1) * stride] = line
        prev = line
    return out


def read_png(data):
    """8-bit RGB, RGBA or palette PNG without interlacing."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos = 8
    idat = []
    palette = None
    width = height = depth = colour = interlace = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    if depth != 8 or colour not in (2, 3, 6) or interlace:
        raise ValueError("unsupported PNG kind (depth %s, colour %s)" % (depth, colour))
    bpp = {2: 3, 3: 1, 6: 4}[colour]
    pixels = _unfilter(zlib.decompress(b"".join(idat)), width, height, bpp)
    if colour == 3:
        pixels = b"".join(palette[3 * k : 3 * k + 3] for k in pixels)
    elif bpp == 4:
        rgb = bytearray(width * height * 3)
        rgb[0::3] = pixels[0::4]
        rgb[1::3] = pixels[1::4]
        rgb[2::3] = pixels[2::4]
        pixels = rgb
    return Picture(width, height, bytes(pixels))


def read_picture_file(path):
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"P6"):
        return read_ppm(data)
    return read_png(data)


def write_png(path, picture, level=6):
    stride = picture.width * 3
    raw = bytearray()
    for y in range(picture.height):
        raw.append(0)
        raw += picture.data[y * stride : (y + 1) * stride]

    def chunk(kind, body):
        crc = zlib.crc32(kind + body) & 0xFFFFFFFF
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)

    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), level)))
        f.write(chunk(b"IEND", b""))


def read_bmp(path):
    """An uncompressed 24-bit or 8-bit palette BMP as a Picture."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise ValueError("not a BMP")
    offset = struct.unpack_from("<I", data, 10)[0]
    header_size = struct.unpack_from("<I", data, 14)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bpp, compression = struct.unpack_from("<HI", data, 28)
    if bpp not in (8, 24) or compression != 0:
        raise ValueError("only uncompressed 8-bit or 24-bit BMP files are read")
    palette = []
    if bpp == 8:
        used = struct.unpack_from("<I", data, 46)[0] or 256
        at = 14 + header_size
        palette = [(data[at + 4 * k + 2], data[at + 4 * k + 1], data[at + 4 * k]) for k in range(used)]
    bottom_up = height > 0
    height = abs(height)
    stride = (width * bpp // 8 + 3) & ~3
    out = bytearray(width * height * 3)
    for row in range(height):
        base = offset + (height - 1 - row if bottom_up else row) * stride
        for x in range(width):
            if bpp == 8:
                r, g, b = palette[data[base + x]]
            else:
                b, g, r = data[base + 3 * x : base + 3 * x + 3]
            i = (row * width + x) * 3
            out[i], out[i + 1], out[i + 2] = r, g, b
    return Picture(width, height, bytes(out))
