"""The one palette of the game's art: every colour a source names comes from here.

Colours are (r, g, b) bytes. Ground is quieter than actors, and actors quieter than bullets and spells:
the groups below are ordered by that loudness.
"""

# The outline of every figure and letter: a dark plum, never pure black.
INK = (34, 25, 51)
# Highlights and the white of eyes and letters.
PAPER = (255, 250, 240)
BONE = (255, 245, 209)

# Ground: muted, so that actors stand out on it.
GRASS = (150, 186, 104)
GRASS_SHADE = (112, 150, 84)
SAND = (222, 196, 140)
STONE = (150, 146, 160)
STONE_LIGHT = (184, 180, 190)
CAVE = (88, 82, 104)
SNOW = (226, 232, 240)
WATER = (92, 158, 196)

# The forest: meadow, dirt paths, hedges of the wood's edge, the lake and its pier.
GRASS_LIGHT = (166, 198, 112)
GRASS_DIM = (134, 172, 96)
DIRT = (204, 170, 116)
DIRT_SHADE = (172, 136, 92)
DIRT_LIGHT = (222, 194, 140)
HEDGE = (84, 136, 78)
HEDGE_DARK = (56, 98, 66)
HEDGE_LIGHT = (118, 164, 90)
LEAF = (96, 170, 80)
LEAF_DARK = (58, 118, 70)
BARK = (132, 86, 56)
WATER_DEEP = (70, 128, 180)
WATER_LIGHT = (148, 204, 224)
FOAM = (226, 244, 246)
MUD = (150, 118, 80)
PLANK = (184, 134, 84)
PETAL_PINK = (244, 170, 190)
PETAL_WHITE = (250, 246, 232)
ROOF_BLUE = (82, 118, 196)

# The desert: dunes and a caravan track below sandstone mesas; palms, a well and boulders.
SAND_LIGHT = (236, 214, 158)
SAND_DIM = (208, 178, 124)
SAND_TRACK = (194, 160, 110)
SANDSTONE = (212, 146, 98)
SANDSTONE_SHADE = (172, 108, 78)
SANDSTONE_LIGHT = (236, 180, 126)
MESA_TOP = (226, 184, 128)
SCRUB = (150, 160, 88)
SCRUB_DARK = (112, 124, 72)
DOME_TEAL = (70, 170, 170)

# The ruin: an old court of worn paving in moss and grass, walled by a broken rampart; marble pillars.
RUIN_GRASS = (148, 176, 108)
MOSS = (134, 164, 98)
PAVING = (190, 184, 166)
PAVING_SHADE = (164, 154, 140)
PAVING_LIGHT = (204, 198, 180)
RAMPART = (170, 160, 150)
RAMPART_SHADE = (132, 122, 122)
RAMPART_LIGHT = (196, 188, 176)
MARBLE = (228, 222, 206)
MARBLE_SHADE = (182, 174, 164)

# The cave: a stone floor in dim violet greys, its walls, a black lake, glowing crystals and mushrooms.
CAVE_FLOOR = (106, 98, 124)
CAVE_FLOOR_LIGHT = (124, 116, 142)
CAVE_FLOOR_DARK = (88, 80, 106)
CAVE_WALL = (96, 86, 116)
CAVE_WALL_SHADE = (70, 62, 90)
CAVE_WALL_LIGHT = (132, 122, 152)
CAVE_WATER = (50, 92, 128)
CAVE_WATER_DEEP = (38, 70, 104)
CAVE_WATER_LIGHT = (96, 160, 190)
GLOW = (128, 236, 222)
CAVE_ROCK = (170, 152, 178)

# The mountain: an alpine meadow with snow drifts and a gravel track, under snow-capped cliffs; pines and crystals.
ALPINE = (146, 180, 120)
ALPINE_LIGHT = (164, 194, 130)
SNOW_SHADE = (184, 198, 222)
GRAVEL = (178, 170, 162)
GRAVEL_SHADE = (146, 138, 136)
ROCK = (140, 140, 158)
ROCK_SHADE = (104, 104, 126)
ROCK_LIGHT = (174, 174, 190)
PINE = (62, 124, 100)
PINE_DARK = (42, 90, 80)
CRYSTAL = (150, 196, 255)
CRYSTAL_VIOLET = (186, 156, 250)
SLATE = (92, 104, 150)
GLOW_PINK = (240, 150, 220)

# Interface: carved wood, stone and parchment.
WOOD = (150, 96, 56)
WOOD_DARK = (96, 58, 36)
PARCHMENT = (240, 222, 180)
PARCHMENT_DARK = (214, 186, 136)
GOLD = (250, 196, 64)
WOOD_LIGHT = (186, 128, 76)
SLATE_DEEP = (50, 48, 78)
IRON = (124, 128, 146)
BRASS = (216, 164, 76)
VELVET = (92, 48, 92)

# Actors.
SKIN = (255, 204, 163)
HAIR = (128, 66, 36)
HERO_BLUE = (64, 128, 230)
SCARF_RED = (230, 64, 56)
HERO_TROUSERS = (72, 70, 120)
LEATHER = (140, 84, 48)
BLUSH = (255, 150, 140)
GUN_STEEL = (120, 140, 186)
GUN_DARK = (72, 78, 104)
COPPER = (214, 120, 64)
ARCANE_WHITE = (236, 230, 255)
JELLY_GREEN = (92, 209, 107)
TROLL_BLUE = (140, 168, 204)
ROCKY_CLAY = (186, 116, 84)
MOSS = (110, 170, 72)
BAT_VIOLET = (128, 92, 184)
BAT_PINK = (255, 150, 190)
SLIME_MAGENTA = (222, 84, 178)
GHOST_LILAC = (214, 200, 255)
CYCLOPS_OCHRE = (226, 160, 70)
REAPER_CLOAK = (92, 52, 120)
PUMPKIN = (255, 140, 30)

# Meters: health from full to nearly gone, and mana.
METER_GREEN = (112, 214, 72)
METER_YELLOW = (250, 206, 56)
METER_RED = (232, 60, 52)
MANA = (72, 150, 255)

# The dome over the fortress: a pale sky glass, deeper at its rim, and its guard's gold.
DOME = (160, 222, 255)
DOME_DEEP = (78, 132, 214)
DOME_RIM = (214, 244, 255)
GUARD_GOLD = (255, 214, 96)

# Spells and bullets: the loudest colours.
FIRE = (255, 120, 32)
ICE = (140, 220, 255)
LIGHTNING = (255, 240, 96)
ARCANE = (168, 96, 255)
BLOOD = (204, 32, 60)
HEAL = (118, 232, 112)
VOID = (60, 24, 96)
SPEED = (255, 176, 40)

# Stand-ins for what is not drawn yet: loud on purpose, so that none is taken for finished art.
STANDIN = (255, 0, 200)
STANDIN_HATCH = (120, 0, 96)
STANDIN_LABEL = (255, 255, 255)
