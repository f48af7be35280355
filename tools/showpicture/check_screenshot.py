#!/usr/bin/env python3
"""Checks a screenshot (binary PPM) of showpicture's test pattern: finds the
picture by its white frame, then compares the centre of every palette cell, of
every grey-ramp step and of the checker squares with the colour it must have.
Exit status 0 when everything matches."""

import sys


def read_ppm(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]


def pattern_colour(index):
    if index < 216:
        return (index // 36 * 51, index // 6 % 6 * 51, index % 6 * 51)
    grey = (index - 216) * 255 // 39
    return (grey, grey, grey)


def main():
    width, height, pixels = read_ppm(sys.argv[1])

    def at(x, y):
        i = 3 * (y * width + x)
        return tuple(pixels[i:i + 3])

    white = [(x, y) for y in range(height) for x in range(width) if at(x, y) == (255, 255, 255)]
    if not white:
        raise SystemExit("no picture found")
    left, top = min(p[0] for p in white), min(p[1] for p in white)
    right, bottom = max(p[0] for p in white) + 1, max(p[1] for p in white) + 1
    scale_x, scale_y = (right - left) / 640, (bottom - top) / 480
    print(f"picture at ({left}, {top}) size {right - left} x {bottom - top}")

    def shown(px, py):
        return at(left + int((px + 0.5) * scale_x), top + int((py + 0.5) * scale_y))

    wrong = 0
    expected = []
    for index in range(256):
        expected.append(((index % 16) * 40 + 20, (index // 16) * 20 + 10, pattern_colour(index)))
    for step in range(40):
        expected.append((step * 16 + 8, 360, pattern_colour(216 + step)))
    for cx in range(1, 31):
        colour = pattern_colour(215) if (cx + 20) % 2 else pattern_colour(0)
        expected.append((cx * 20 + 10, 410, colour))
    for px, py, colour in expected:
        if shown(px, py) != colour:
            wrong += 1
            if wrong <= 10:
                print(f"({px}, {py}): {shown(px, py)} instead of {colour}")
    print(f"{len(expected) - wrong} of {len(expected)} samples match")
    return 0 if wrong == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
