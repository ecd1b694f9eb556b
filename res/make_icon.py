#!/usr/bin/env python3
"""Turns the icon's text picture into a Windows .ico file.

usage: make_icon.py PICTURE.txt OUTPUT.ico

The picture file holds a 16-colour palette and one or more square images,
one character per pixel (see velmora-icon.txt). Every image is written as a
4-bit DIB with its AND mask, in the order the file gives them.
"""
import struct
import sys

TRANSPARENT = "-"


class PictureError(Exception):
    pass


def parse(text):
    """Returns (palette, images): palette maps a character to (index, rgb),
    images is a list of (size, rows)."""
    palette = {}
    images = []
    section = None
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.rstrip()
        if not line or line.startswith("#"):
            continue
        words = line.split()
        where = f"line {number}"
        if words[0] == "palette" and len(words) == 1:
            section = "palette"
        elif words[0] == "image" and len(words) == 2 and words[1].isdigit():
            size = int(words[1])
            if not 1 <= size <= 256:
                raise PictureError(f"{where}: image size {size} is not within 1..256")
            images.append((size, []))
            section = "image"
        elif section == "palette":
            if len(words) != 2 or len(words[0]) != 1 or len(words[1]) != 6:
                raise PictureError(f"{where}: expected a character and a colour RRGGBB")
            char, colour = words
            if char == TRANSPARENT or char in palette:
                raise PictureError(f"{where}: {char!r} is taken")
            try:
                rgb = bytes.fromhex(colour)
            except ValueError:
                raise PictureError(f"{where}: {colour!r} is no colour RRGGBB") from None
            palette[char] = (len(palette), rgb)
        elif section == "image":
            size, rows = images[-1]
            if len(rows) == size:
                raise PictureError(f"{where}: image {size} has more than {size} rows")
            if len(line) != size:
                raise PictureError(f"{where}: row is {len(line)} pixels wide, not {size}")
            unknown = set(line) - set(palette) - {TRANSPARENT}
            if unknown:
                raise PictureError(f"{where}: characters not in the palette: {''.join(sorted(unknown))}")
            rows.append(line)
        else:
            raise PictureError(f"{where}: expected 'palette' or 'image SIZE'")
    if len(palette) != 16:
        raise PictureError(f"the palette has {len(palette)} colours, not 16")
    if not images:
        raise PictureError("no image")
    for size, rows in images:
        if len(rows) != size:
            raise PictureError(f"image {size} has {len(rows)} rows, not {size}")
    return palette, images


def padded(row):
    """Pads a bitmap row to a multiple of four bytes."""
    return row + b"\0" * (-len(row) % 4)


def dib(size, rows, palette):
    """One icon image: BITMAPINFOHEADER, palette, XOR bitmap, AND mask.
    Both bitmaps are stored bottom row first."""
    # A transparent pixel must be black in the XOR bitmap, so that the
    # screen shows through it unchanged.
    blacks = [index for index, rgb in palette.values() if rgb == b"\0\0\0"]
    if not blacks and any(TRANSPARENT in row for row in rows):
        raise PictureError("transparent pixels need a black palette entry")
    clear = blacks[0] if blacks else 0

    xor = b""
    mask = b""
    for row in reversed(rows):
        indices = [clear if c == TRANSPARENT else palette[c][0] for c in row]
        indices += [0] * (len(indices) % 2)
        xor += padded(bytes(hi << 4 | lo for hi, lo in zip(indices[::2], indices[1::2])))
        bits = "".join("1" if c == TRANSPARENT else "0" for c in row)
        bits += "0" * (-len(bits) % 8)
        mask += padded(bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8)))

    # The height counts both bitmaps, XOR above AND.
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    colours = b"".join(bytes((rgb[2], rgb[1], rgb[0], 0))
                       for _, rgb in sorted(palette.values()))
    return header + colours + xor + mask


def ico(palette, images):
    """ICONDIR, one ICONDIRENTRY per image (16 colours, 1 plane, 4 bpp), then
    the images."""
    bodies = [dib(size, rows, palette) for size, rows in images]
    out = struct.pack("<HHH", 0, 1, len(bodies))
    offset = 6 + 16 * len(bodies)
    for (size, _), body in zip(images, bodies):
        side = size % 256  # 0 stands for 256
        out += struct.pack("<BBBBHHII", side, side, 16, 0, 1, 4, len(body), offset)
        offset += len(body)
    return out + b"".join(bodies)


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: make_icon.py PICTURE.txt OUTPUT.ico")
    source, target = argv[1], argv[2]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    try:
        data = ico(*parse(text))
    except PictureError as e:
        sys.exit(f"{source}: {e}")
    with open(target, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv)
