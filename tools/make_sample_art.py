#!/usr/bin/env python3
"""Writes the sample content's placeholder art: small flat PNGs under
content/textures/, one per sprite name the content uses, each a distinct
colour with a darker border, so the menu, the map, its trees and the
interface are told apart in the window. Run from the repository root:

    python3 tools/make_sample_art.py

Only the standard library is used; the files are rewritten each run.
"""
import pathlib
import struct
import zlib

# name: (width, height, fill RGBA, border RGBA or None)
ART = {
    "white": (4, 4, (255, 255, 255, 255), None),
    "menu_background": (64, 36, (86, 140, 196, 255), None),
    "loading_background": (64, 36, (60, 70, 110, 255), None),
    "button_play": (48, 16, (250, 190, 40, 255), (150, 95, 10, 255)),
    "ground_meadow": (64, 64, (112, 176, 80, 255), None),
    "progress_frame": (32, 8, (40, 40, 40, 255), (200, 200, 200, 255)),
    "progress_fill": (32, 8, (90, 210, 90, 255), None),
    "hud_check": (16, 16, (60, 200, 60, 255), (20, 90, 20, 255)),
    "hud_arrow": (16, 16, (230, 60, 50, 255), (110, 20, 20, 255)),
    "hud_counter_goal": (24, 24, (240, 240, 220, 255), (120, 110, 80, 255)),
    "hud_counter_resource": (24, 24, (220, 235, 250, 255), (70, 100, 140, 255)),
    "hud_goal_attention": (16, 16, (255, 220, 60, 255), (160, 110, 0, 255)),
    "hud_time_bar": (32, 8, (80, 190, 240, 255), None),
    "worker_home": (32, 32, (200, 90, 60, 255), (90, 40, 20, 255)),
}
# The trees' stages: one hue per kind, lighter as they grow.
for kind, base in (("oak", (120, 80, 40)), ("birch", (200, 200, 180))):
    for step, stage in enumerate(("felled", "stump", "sprout", "sapling", "thin", "tall")):
        shade = 0.55 + 0.09 * step
        fill = tuple(min(255, int(c * shade + 60 * (step / 5) * (i == 1))) for i, c in enumerate(base)) + (255,)
        ART[f"{kind}_{stage}"] = (16, 16 + 4 * step, fill, (40, 30, 20, 255))


def png(width, height, fill, border):
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            edge = border and (x in (0, width - 1) or y in (0, height - 1))
            row += bytes(border if edge else fill)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def main():
    folder = pathlib.Path("content/textures")
    folder.mkdir(parents=True, exist_ok=True)
    for name, (width, height, fill, border) in sorted(ART.items()):
        (folder / f"{name}.png").write_bytes(png(width, height, fill, border))
    print(f"wrote {len(ART)} images to {folder}")


if __name__ == "__main__":
    main()
