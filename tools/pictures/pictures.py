#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The golden pictures: every shot of the snapshot tour as the core draws it, kept as references
in tests/data/pictures/ (NAME.txt, the window's state, and NAME-surface.png, its drawing surface
as a lossless palette PNG), and the tour's film (tour.film: a digest of every picture the
surfaces pass through on the way, so that a pixel drawn and later covered counts too).

  pictures.py check GOLDEN SCRIPT -- TOUR [ARG...]
      runs TOUR [ARG...] --out TMP SCRIPT (a kordalin-tour, natively or under Node) and holds
      what it writes to GOLDEN: the same shots, each state dump byte for byte, each surface
      pixel for pixel, every frame of the film; a difference names the shot (for a frame, the
      shot it leads to) and the first differing pixel or the frame's time.
  pictures.py regenerate GOLDEN SCRIPT -- TOUR [ARG...]
      writes GOLDEN anew from the tour (only for a change meant to change a picture), each
      surface squeezed by zopflipng (Debian's package zopfli).

The module is also what the browser's tour compares its canvas with (read_png)."""

import concurrent.futures
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

SURFACE = "-surface"
FILM = "tour.film"


def read_ppm(path):
    """A binary portable pixmap as (width, height, RGB bytes)."""
    with open(path, "rb") as f:
        data = f.read()
    fields = data.split(maxsplit=4)
    if len(fields) != 5 or fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit P6 pixmap: " + path)
    return int(fields[1]), int(fields[2]), fields[4]


def _chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def _packed_rows(width, height, indices, depth):
    """Palette indices packed `depth` bits to a sample, each row led by filter type 0."""
    per_byte = 8 // depth
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        row = indices[y * width:(y + 1) * width]
        for x in range(0, width, per_byte):
            byte = 0
            for i, index in enumerate(row[x:x + per_byte]):
                byte |= index << (8 - depth * (i + 1))
            rows.append(byte)
    return bytes(rows)


def _deflate(raw, strategy):
    compressor = zlib.compressobj(9, zlib.DEFLATED, 15, 9, strategy)
    return compressor.compress(raw) + compressor.flush()


def encode_png(width, height, rgb):
    """The smallest lossless PNG of this module's choices: a palette of the picture's colours at
    the fewest bits that hold them (up to 256 colours), else 8-bit RGB."""
    pixels = [rgb[i:i + 3] for i in range(0, len(rgb), 3)]
    colours = sorted(set(pixels))
    if len(colours) <= 256:
        depth = next(d for d in (1, 2, 4, 8) if len(colours) <= 1 << d)
        number = {colour: i for i, colour in enumerate(colours)}
        raw = _packed_rows(width, height, [number[p] for p in pixels], depth)
        header = struct.pack(">IIBBBBB", width, height, depth, 3, 0, 0, 0)
        chunks = [_chunk(b"IHDR", header), _chunk(b"PLTE", b"".join(colours))]
    else:
        stride = width * 3
        raw = b"".join(b"\0" + rgb[y * stride:(y + 1) * stride] for y in range(height))
        chunks = [_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))]
    packed = min((_deflate(raw, strategy) for strategy in (zlib.Z_DEFAULT_STRATEGY,
                                                            zlib.Z_FILTERED)), key=len)
    chunks += [_chunk(b"IDAT", packed), _chunk(b"IEND", b"")]
    return b"\x89PNG\r\n\x1a\n" + b"".join(chunks)


def _unfilter(kind, line, previous, bpp):
    if kind == 0:
        return line
    out = bytearray(line)
    for i in range(len(out)):
        left = out[i - bpp] if i >= bpp else 0
        up = previous[i]
        corner = previous[i - bpp] if i >= bpp else 0
        if kind == 1:
            out[i] = (out[i] + left) & 0xFF
        elif kind == 2:
            out[i] = (out[i] + up) & 0xFF
        elif kind == 3:
            out[i] = (out[i] + (left + up) // 2) & 0xFF
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
            out[i] = (out[i] + predictor) & 0xFF
        elif kind != 0:
            raise ValueError("unknown PNG filter %d" % kind)
    return out


def decode_png(data):
    """A non-interlaced 8-bit RGB, RGBA or palette (1 to 8 bits) PNG as (width, height, RGB)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, palette = 8, b"", b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    kind_taken = depth in (1, 2, 4, 8) if colour == 3 else colour in (2, 6) and depth == 8
    if interlace or not kind_taken:
        raise ValueError("a PNG kind this reader does not take")
    raw = zlib.decompress(idat)
    channels = {2: 3, 6: 4, 3: 1}[colour]
    stride = (width * channels * depth + 7) // 8
    bpp = max(1, channels * depth // 8)
    if colour == 3:
        # Each byte of a row as the colours of the pixels it holds.
        mask, per_byte = (1 << depth) - 1, 8 // depth
        expansion = [b"".join(palette[i * 3:i * 3 + 3] for i in
                              ((byte >> (8 - depth * (k + 1))) & mask for k in range(per_byte)))
                     for byte in range(256)]
    rgb = bytearray()
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        line = _unfilter(raw[start], raw[start + 1:start + 1 + stride], previous, bpp)
        previous = line
        if colour == 3:
            rgb += b"".join(map(expansion.__getitem__, line))[:width * 3]
        elif colour == 2:
            rgb += line
        else:
            for x in range(width):
                rgb += line[x * 4:x * 4 + 3]
    return width, height, bytes(rgb)


def read_png(path):
    with open(path, "rb") as f:
        return decode_png(f.read())


def read_surface(path_without_extension):
    """A shot's surface from a .ppm or a .png; None where the shot has none."""
    for extension, reader in ((".ppm", read_ppm), (".png", read_png)):
        if os.path.exists(path_without_extension + extension):
            return reader(path_without_extension + extension)
    return None


def surface_difference(name, expected, actual):
    """Why the surface `actual` is not `expected` (both (width, height, RGB)), or None."""
    if actual[:2] != expected[:2]:
        return "%s: the surface is %dx%d, the golden picture %dx%d" % ((name,) + actual[:2] +
                                                                     expected[:2])
    if actual[2] == expected[2]:
        return None
    width = expected[0]
    differing = [i // 3 for i in range(0, len(expected[2]), 3)
                 if expected[2][i:i + 3] != actual[2][i:i + 3]]
    first = differing[0]
    x, y = first % width, first // width
    return "%s: %d surface pixels differ from the golden picture, the first at (%d, %d): #%s, " \
           "not #%s" % (name, len(differing), x, y, actual[2][first * 3:first * 3 + 3].hex(),
                        expected[2][first * 3:first * 3 + 3].hex())


def shots(folder):
    """The shots written to `folder`: the names of their state dumps."""
    return sorted(n[:-4] for n in os.listdir(folder) if n.endswith(".txt"))


def film_difference(golden, actual):
    """Where the film in `actual` first leaves the golden one, or None."""
    with open(os.path.join(golden, FILM), encoding="ascii") as f:
        expected = f.read().splitlines()
    with open(os.path.join(actual, FILM), encoding="ascii") as f:
        frames = f.read().splitlines()
    at = next((i for i, (a, b) in enumerate(zip(expected, frames)) if a != b),
              min(len(expected), len(frames)))
    if at == len(expected) == len(frames):
        return None
    leading_to = next((line[5:] for line in expected[at:] if line.startswith("shot ")),
                      "the tour's end")
    frame = frames[at] if at < len(frames) else "the film's end"
    wanted = expected[at] if at < len(expected) else "the film's end"
    return "%s: the film differs on the way to this shot, at its line %d: %r, not %r (time in " \
           "ms and the surface's digest: a picture drawn there, maybe covered later; " \
           "kordalin-tour --film shows the frames)" % (leading_to, at + 1, frame, wanted)


def differences(golden, actual):
    """Every way the tour's output in `actual` falls short of the golden pictures."""
    found = []
    expected_shots, actual_shots = shots(golden), shots(actual)
    for name in sorted(set(expected_shots) - set(actual_shots)):
        found.append("%s: the tour took no such shot" % name)
    for name in sorted(set(actual_shots) - set(expected_shots)):
        found.append("%s: a shot without a golden picture (regenerate-pictures?)" % name)
    for name in sorted(set(expected_shots) & set(actual_shots)):
        with open(os.path.join(golden, name + ".txt"), "rb") as f:
            expected_state = f.read()
        with open(os.path.join(actual, name + ".txt"), "rb") as f:
            actual_state = f.read()
        if actual_state != expected_state:
            expected_lines = expected_state.decode("utf-8", "replace").splitlines()
            actual_lines = actual_state.decode("utf-8", "replace").splitlines()
            line = next((i for i, (a, b) in enumerate(zip(expected_lines, actual_lines))
                         if a != b), min(len(expected_lines), len(actual_lines)))
            found.append("%s: the state differs at line %d: %r, not %r" % (
                name, line + 1, actual_lines[line] if line < len(actual_lines) else "",
                expected_lines[line] if line < len(expected_lines) else ""))
        expected = read_surface(os.path.join(golden, name + SURFACE))
        surface = read_surface(os.path.join(actual, name + SURFACE))
        if (expected is None) != (surface is None):
            found.append("%s: %s" % (name, "a surface without a golden picture"
                                     if expected is None else "no surface, but a golden one"))
        elif expected is not None:
            difference = surface_difference(name, expected, surface)
            if difference:
                found.append(difference)
    difference = film_difference(golden, actual)
    if difference:
        found.append(difference)
    return found


def run_tour(tour, script, out):
    result = subprocess.run(tour + ["--out", out, "--film", os.path.join(out, FILM), script],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit("pictures.py: the tour failed (%d): %s" % (result.returncode,
                                                                 result.stderr.strip()))


def squeezed_png(surface, folder, name):
    """The surface as this module encodes it, then as small as zopflipng makes it."""
    plain = os.path.join(folder, name + ".plain.png")
    with open(plain, "wb") as f:
        f.write(encode_png(*surface))
    squeezed = os.path.join(folder, name + ".png")
    subprocess.run(["zopflipng", "-y", "--filters=0me", plain, squeezed], check=True,
                   stdout=subprocess.DEVNULL)
    os.remove(plain)
    if read_png(squeezed) != surface:
        raise SystemExit("pictures.py: zopflipng changed the pixels of " + name)
    with open(squeezed, "rb") as f:
        return f.read()


def regenerate(golden, actual):
    if not shutil.which("zopflipng"):
        raise SystemExit("pictures.py: regenerating needs zopflipng (apt-get install zopfli)")
    surfaces = {name: read_surface(os.path.join(actual, name + SURFACE)) for name in shots(actual)}
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        pngs = {name: pool.submit(squeezed_png, surface, actual, name + SURFACE)
                for name, surface in surfaces.items() if surface is not None}
        pngs = {name: png.result() for name, png in pngs.items()}
    os.makedirs(golden, exist_ok=True)
    for name in os.listdir(golden):
        if name.endswith((".txt", ".png")):
            os.remove(os.path.join(golden, name))
    shutil.copyfile(os.path.join(actual, FILM), os.path.join(golden, FILM))
    for name in surfaces:
        shutil.copyfile(os.path.join(actual, name + ".txt"), os.path.join(golden, name + ".txt"))
        if name in pngs:
            with open(os.path.join(golden, name + SURFACE + ".png"), "wb") as f:
                f.write(pngs[name])


def main(argv):
    if len(argv) < 5 or argv[0] not in ("check", "regenerate") or argv[3] != "--":
        sys.stderr.write(__doc__)
        return 2
    command, golden, script, tour = argv[0], argv[1], argv[2], argv[4:]
    with tempfile.TemporaryDirectory(prefix="kordalin-pictures-") as out:
        run_tour(tour, script, out)
        if command == "regenerate":
            regenerate(golden, out)
            print("pictures.py: wrote %d shots to %s" % (len(shots(golden)), golden))
            return 0
        found = differences(golden, out)
    for line in found:
        print(line)
    if found:
        print("pictures.py: %d differences from the golden pictures in %s" % (len(found), golden))
        return 1
    print("pictures.py: %d shots as the golden pictures" % len(shots(golden)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
