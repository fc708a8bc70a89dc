#!/usr/bin/env python3
"""Draws every picture of the game into built_in/ and files/. The build does not need it.

A shape is a set of (column, row) pixels, counted from the top left. Ranges include both ends.
"""

import math
import random
import struct
from pathlib import Path

WHITE, BLACK, GREY, SILVER = 0xFFFFFF, 0x000000, 0x808080, 0xC0C0C0
BLUE, GREEN, RED, YELLOW = 0x4000FF, 0x00FF00, 0xFF0000, 0xFFFF00
LETTERS = {"#": BLACK, "+": GREY, "-": SILVER, "o": WHITE, "b": BLUE, "g": GREEN, "r": RED}


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = dict.fromkeys(box(0, 0, width - 1, height - 1), WHITE)

    def fill(self, shape, colour):
        self.pixels.update(dict.fromkeys(shape & self.pixels.keys(), colour))

    def outlined(self, shape, colour):
        self.fill(shape, BLACK)
        self.fill(inside(shape), colour)

    def stamp(self, left, top, art):
        for y, row in enumerate(art.split(), top):
            for x, letter in enumerate(row, left):
                if letter != ".":
                    self.pixels[x, y] = LETTERS[letter]
        return self

    def mirrored(self):
        other = Picture(self.width, self.height)
        other.pixels = {(self.width - 1 - x, y): c for (x, y), c in self.pixels.items()}
        return other

    def save(self, name):
        """As an uncompressed 24-bit BMP at 96 dots per inch."""
        data = b""
        for y in reversed(range(self.height)):
            row = b"".join(self.pixels[x, y].to_bytes(3, "little") for x in range(self.width))
            data += row + bytes(-len(row) % 4)
        header = struct.pack("<2sI4xI", b"BM", 54 + len(data), 54)
        info = struct.pack("<IiiHHIIii8x", 40, self.width, self.height, 1, 24, 0, len(data),
                           3780, 3780)
        (Path(__file__).parent / name).write_bytes(header + info + data)


def box(left, top, right, bottom):
    return {(x, y) for x in range(left, right + 1) for y in range(top, bottom + 1)}


def oval(left, top, right, bottom):
    def offset(at, low, high):
        return (2 * at - low - high) / (high - low + 1)

    return {(x, y) for x, y in box(left, top, right, bottom)
            if math.hypot(offset(x, left, right), offset(y, top, bottom)) <= 1}


def capsule(left, top, right, bottom):
    size = bottom - top
    return (oval(left, top, left + size, bottom) | oval(right - size, top, right, bottom)
            | box(left + size // 2, top, right - size // 2, bottom))


def trapezoid(top, top_columns, bottom, bottom_columns):
    shape = set()
    for y in range(top, bottom + 1):
        way = (y - top) / (bottom - top)
        left, right = (int(a + (b - a) * way + 0.5) for a, b in zip(top_columns, bottom_columns))
        shape |= box(left, y, right, y)
    return shape


def moved(shape, right, down):
    return {(x + right, y + down) for x, y in shape}


def inside(shape):
    return shape.intersection(*(moved(shape, *way) for way in ((1, 0), (-1, 0), (0, 1), (0, -1))))


def armour(picture, shape):
    """A grey plate that catches the light from the upper right."""
    picture.outlined(shape, GREY)
    face = inside(shape)
    picture.fill(face - moved(face, -1, 1), SILVER)


def tank(lean):
    """lean gives, for a row, how many columns to the right the barrel stands there."""
    picture = Picture(153, 70)

    picture.fill(capsule(0, 47, 150, 68), BLACK)
    for x in range(10, 140, 4):
        picture.fill(box(x, 48, x + 1, 48) | box(x + 1, 67, x + 2, 67), GREY)
    picture.fill({(x, y) for x, y in ((5, 51), (3, 54), (2, 57), (2, 58), (3, 61), (5, 64))
                  for x in (x, 150 - x)}, GREY)
    for x in range(8, 124, 23):
        wheel = oval(x, 50, x + 19, 65)
        picture.fill(wheel, SILVER)
        picture.outlined(oval(x + 4, 53, x + 15, 62), GREY)
        picture.stamp(x + 8, 56, ".--. --o- ---- .--.")

    armour(picture, trapezoid(27, (39, 107), 47, (11, 138)))
    picture.fill(oval(39, 32, 49, 40), BLACK)
    picture.fill(oval(41, 34, 47, 38), SILVER)
    picture.outlined(capsule(65, 34, 111, 38), SILVER)
    for x in range(24, 126, 9):
        picture.stamp(x, 42, ".- #.")

    armour(picture, trapezoid(16, (53, 88), 27, (40, 106)))
    for y, left, right in ((19, 75, 86), (21, 58, 89), (23, 58, 93), (25, 58, 96)):
        picture.fill(box(left, y, right, y), BLACK)

    for y in range(2, 15):
        picture.stamp(58 + (lean(y) if y < 14 else 0), y, "#++++++++--++#")
    for y, row in enumerate(("...########...", ".############.", "##############",
                             "##############", "#++########++#")):
        picture.stamp(58 + lean(max(y, 2)), y, row)
    picture.outlined(box(58, 15, 71, 18), SILVER)
    return picture


def first_tank():
    """The first version's: the barrel is always upright, and hatch and slot are dark."""
    picture = tank(lambda y: 0)
    picture.fill(oval(39, 32, 49, 40) | capsule(65, 34, 111, 38), BLACK)
    picture.fill(box(45, 34, 46, 34) | box(47, 35, 47, 36) | box(98, 35, 108, 35), GREY)
    return picture


def with_key_hints(picture):
    arrow = """
        .....##.......
        ...####.......
        .######.......
        ##############
        .######.......
        ...####.......
        .....##......."""
    picture.stamp(5, 21, arrow)
    picture.stamp(21, 21, "##...## ##...## .##.##. ..###.. ..###.. ..###.. ..###..")
    picture.stamp(120, 21, "##...## .##.##. ..###.. ..###.. ..###.. .##.##. ##...##")
    return picture.stamp(129, 21, arrow[::-1])


def bullet():
    return Picture(12, 12).stamp(0, 0, """
        ....####....
        ..####+++#..
        .####++--+#.
        .###+++-o-#.
        ####++++--+#
        ####+++++++#
        ####+++++++#
        #####+++++##
        .######++##.
        .##########.
        ..########..
        ....####....""")


def large_plane():
    """Shown at about half its size, so no detail is finer than two pixels."""
    picture = Picture(90, 53)

    def part(shape, colour):
        picture.fill(shape, BLACK)
        picture.fill(inside(shape) & moved(inside(shape), 1, 0), colour)

    part(trapezoid(0, (29, 44), 20, (42, 66)), GREY)
    picture.fill(trapezoid(3, (38, 39), 18, (52, 53)), BLACK)
    part(trapezoid(10, (0, 3), 21, (0, 7)), GREY)
    part(box(0, 19, 68, 29) | trapezoid(19, (68, 70), 24, (68, 87))
         | trapezoid(24, (68, 87), 29, (68, 70)), SILVER)
    picture.fill(box(44, 23, 63, 23) | box(5, 26, 24, 26) | box(69, 19, 70, 29)
                 | trapezoid(22, (79, 80), 24, (79, 87)) | trapezoid(24, (79, 87), 26, (79, 80)),
                 BLACK)
    part(trapezoid(27, (32, 60), 52, (0, 12)), GREY)
    picture.fill(trapezoid(30, (41, 43), 49, (10, 12)), BLACK)
    part(oval(9, 12, 39, 33) & box(9, 12, 39, 23), BLUE)
    picture.fill(oval(20, 14, 31, 22), GREEN)
    picture.fill(box(27, 16, 28, 17) | box(26, 20, 30, 20), RED)
    return picture


def small_plane():
    """The same jet at its size in the window, pixel for pixel."""
    return Picture(43, 32).stamp(0, 0, """
        ...............#####.......................
        ...............#++--#......................
        ................#++--#.....................
        ................#+#+--#....................
        .................#+#+--#...................
        ###..............#++#+--#..................
        #--#..............#++#+--#.................
        #+--#.....######..#+++#+--#................
        #++-#...##bbbbbb##.#+++#+--#...............
        #++--#.#bobggggbbb##++++#+--#..............
        #+++-##bobgggrggbbb##++++++--#.............
        #++++#bbbbggggggbbbb###############........
        ######bbbbggggrrbbbb#oooooooooooo#o###.....
        #-----###############------------#----###..
        #----------------------########--#----#####
        #-#########---##############-----#---+###..
        #++++++++++++#+++++++++---#++++++#+###.....
        #############+++++#+++---##########........
        ...........#+++++#+++---#..................
        ..........#+++++#+++--##...................
        .........#+++++#++---#.....................
        ........#++++##++--##......................
        .......#++++#++---#........................
        ......#++++#++--##.........................
        .....#+++##+---#...........................
        ....#+++#++--##............................
        ...#+++#+---#..............................
        ..#++##+--##...............................
        .#+++++--#.................................
        #++++--##..................................
        ########...................................
        ...........................................""")


def burning(picture, seed, density):
    """Red over the canopy and the fuselage, yellow around it. The nose stays clean."""
    chance = random.Random(seed).random
    dot = 1 if picture.width < 60 else 2
    for top in range(0, picture.height, dot):
        for left in range(0, picture.width * 2 // 3 - 1, dot):
            distance = math.hypot((left / picture.width - 0.32) / 0.37,
                                  (top / picture.height - 0.42) / 0.58)
            spark = box(left, top, left + dot - 1, top + dot - 1)
            if chance() < density * (1.5 - 2.6 * distance):
                picture.fill(spark, RED if chance() < 0.85 else YELLOW)
            elif chance() < density * (1.3 - 1.2 * distance):
                picture.fill(spark, YELLOW if chance() < 0.88 else RED)
    return picture


def plane_and_crash_frames(plane):
    return plane(), burning(plane(), 1, 0.85), burning(plane(), 2, 0.7)


def main():
    leans = (lambda y: y - 13, lambda y: -((14 - y) // 2), lambda y: 0,
             lambda y: (16 - y) // 2, lambda y: 13 - y)
    for position, lean in enumerate(leans):
        with_key_hints(tank(lean)).save(f"built_in/tank{position}.bmp")
    first_tank().save("built_in/tank.bmp")
    bullet().save("built_in/bullet.bmp")
    for name, picture in zip(("plane", "crash1", "crash2"), plane_and_crash_frames(large_plane)):
        picture.save(f"built_in/{name}.bmp")
    for number, picture in zip(("", "2", "3"), plane_and_crash_frames(small_plane)):
        picture.save(f"files/flugobj{number}.bmp")
        picture.mirrored().save(f"files/flugobj_l{number}.bmp")


if __name__ == "__main__":
    main()
