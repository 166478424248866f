#!/usr/bin/env python3
"""Writes vorlane.ico, the disc as Windows' icon of the program and of its
shortcut, from the PNG icons of hicolor/ (16 to 256 px). Each image is kept
as a PNG inside the icon file, which Windows reads since Vista.
Usage: python3 assets/icon/make_ico.py   (from any folder)"""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))
sizes = [16, 24, 32, 48, 64, 128, 256]
images = []
for n in sizes:
    with open(os.path.join(here, "hicolor", f"{n}x{n}", "apps", "vorlane.png"), "rb") as f:
        images.append(f.read())

header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
entries = b""
for n, data in zip(sizes, images):
    side = 0 if n == 256 else n  # 0 stands for 256
    entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(os.path.join(here, "vorlane.ico"), "wb") as f:
    f.write(header + entries + b"".join(images))
print("vorlane.ico  <-  hicolor/*/apps/vorlane.png")
