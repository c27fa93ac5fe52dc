#!/usr/bin/python3
# Writes the picture fixtures with a second encoder (Pillow), from the
# program's own exports of the built-in font:
#   glyphbench-cli image default.fnt -o hires.png
#   glyphbench-cli image default.fnt --gfx -o gfx.png
#   make-fixtures.py hires.png gfx.png default.fnt OUTDIR
# The screens are characters 33 to 48 (8 x 2 cells) in the start colours.
import sys
from PIL import Image

hires, gfx, font_path, out = sys.argv[1:5]
font = open(font_path, "rb").read()
sheet = Image.open(hires).convert("RGB")
colour_sheet = Image.open(gfx).convert("RGB")

sheet.convert("L").save(f"{out}/sheet-hires-grey.png")
sheet.convert("1", dither=Image.Dither.NONE).save(f"{out}/sheet-hires-1bit.png")
sheet.convert("LA").save(f"{out}/sheet-hires-grey-alpha.png")
sheet.convert("L").point(lambda v: v * 257, "I").convert("I;16").save(f"{out}/sheet-hires-grey16.png")
colour_sheet.quantize(colors=8, method=Image.Quantize.MAXCOVERAGE, dither=Image.Dither.NONE).save(f"{out}/sheet-gfx-palette.png")
colour_sheet.convert("RGBA").save(f"{out}/sheet-gfx-rgba.png")
sheet.crop((0, 0, 256, 32)).convert("1", dither=Image.Dither.NONE).save(f"{out}/sheet-hires-upper-1bit.bmp")

BAK, PF0, PF1, PF2 = (0, 0, 0), (194, 119, 31), (71, 183, 27), (44, 119, 207)
def screen(gfx, pair_width):
    cell_width = 4 * pair_width if gfx else 8
    picture = Image.new("RGB", (8 * cell_width, 16))
    for row in range(2):
        for column in range(8):
            code = 33 + column + 8 * row
            for y in range(8):
                bits = font[8 * code + y]
                for x in range(8):
                    if gfx:
                        pair = (bits >> (6 - (x & ~1))) & 3
                        colour = (BAK, PF0, PF1, PF2)[pair]
                        px = column * cell_width + (x // 2) * pair_width + (x % 2 if pair_width == 2 else 0)
                        if pair_width == 1 and x % 2:
                            continue
                    else:
                        colour = (255, 255, 255) if (bits >> (7 - x)) & 1 else BAK
                        px = column * 8 + x
                    picture.putpixel((px, row * 8 + y), colour)
    return picture

screen(True, 2).convert("P", palette=Image.Palette.ADAPTIVE, colors=4).save(f"{out}/screen-gfx-8bit.bmp")
screen(True, 2).save(f"{out}/screen-gfx-24bit.bmp")
screen(True, 1).convert("RGBA").save(f"{out}/screen-gfx-narrow-32bit.bmp")
screen(False, 1).convert("1", dither=Image.Dither.NONE).save(f"{out}/screen-hires-1bit.bmp")
screen(False, 1).convert("L").save(f"{out}/screen-hires-grey.png")
