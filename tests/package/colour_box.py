#!/usr/bin/env python3
"""Where a colour is in a screenshot.

Usage: colour_box.py PNG RRGGBB
Prints "WIDTH HEIGHT X Y W H": the picture's size, then the smallest box that
holds every pixel of exactly that colour (its left, top, width and height),
or the picture's size alone when no pixel has it. Reads the 8-bit RGB and
RGBA pictures, not interlaced, that weston-screenshooter writes; only the
standard library.
"""
import struct
import sys
import zlib


def rows_of(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG')
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        elif kind == b'IEND':
            break
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace:
        sys.exit(f'{path}: depth {depth}, colour type {colour_type}, interlace {interlace}: not read here')
    bpp = 3 if colour_type == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, bpp, rows


def main():
    path, colour = sys.argv[1], bytes.fromhex(sys.argv[2])
    width, height, bpp, rows = rows_of(path)
    left = top = right = bottom = None
    for y, row in enumerate(rows):
        xs = [x for x in range(width) if row[x * bpp:x * bpp + 3] == colour]
        if xs:
            left = xs[0] if left is None else min(left, xs[0])
            right = xs[-1] if right is None else max(right, xs[-1])
            top = y if top is None else top
            bottom = y
    if left is None:
        print(width, height)
    else:
        print(width, height, left, top, right - left + 1, bottom - top + 1)


if __name__ == '__main__':
    main()
