#!/usr/bin/env python3
"""Renders the sample content's pictures from their SVG sources in
content/art/ into the PNG files the game reads, with rsvg-convert (Debian's
librsvg2-bin):

    content/art/textures/<group>/<name>.svg  ->  content/textures/<name>.png
    content/art/resources/<path>.svg         ->  content/resources/<path>.png

Sprites are named by file, so a name is used once across the texture
groups; built-in resources keep their path ("Icons/Resources/Wood"). The
SVG's own width and height are the picture's pixel size. The PNGs are kept
in the tree (the build does not need librsvg); run this from the repository
root after changing a source:

    python3 tools/make_sample_art.py          # every picture
    python3 tools/make_sample_art.py --check  # exit 1 when a PNG is missing or older than its source
"""
import argparse
import pathlib
import shutil
import subprocess
import sys

ART = pathlib.Path("content/art")
TARGETS = {"textures": pathlib.Path("content/textures"), "resources": pathlib.Path("content/resources")}


def outputs():
    """(source, png) pairs; a sprite name given twice is an error."""
    pairs = []
    seen = {}
    for source in sorted((ART / "textures").rglob("*.svg")):
        if source.stem in seen:
            sys.exit(f"make_sample_art: sprite {source.stem} comes from both {seen[source.stem]} and {source}")
        seen[source.stem] = source
        pairs.append((source, TARGETS["textures"] / f"{source.stem}.png"))
    for source in sorted((ART / "resources").rglob("*.svg")):
        pairs.append((source, TARGETS["resources"] / source.relative_to(ART / "resources").with_suffix(".png")))
    return pairs


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only report pictures to render again")
    args = parser.parse_args(argv)
    pairs = outputs()
    if args.check:
        stale = [str(png) for source, png in pairs if not png.exists() or png.stat().st_mtime < source.stat().st_mtime]
        for name in stale:
            print(f"stale: {name}")
        return 1 if stale else 0
    tool = shutil.which("rsvg-convert")
    if tool is None:
        sys.exit("make_sample_art: rsvg-convert not found (apt-get install librsvg2-bin)")
    for source, png in pairs:
        png.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run([tool, "--format=png", "--output", str(png), str(source)], check=True)
    print(f"rendered {len(pairs)} pictures from {ART}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
