"""The nine monster kinds, one sheet each, all drawn at level 1 in eight directions.

A row gives a kind's body frame in points and how many frames each of its patterns has; the kind's own extras
follow in `extras`. A frame is about as wide as the kind's body circle (the batsy's wings reach further) and
its top sits just under the health bar, given where the view anchors it; the cyclops is exactly 100 square.
"""
from bakery.catalogue import Sheet, frame, series

DIRECTIONS = range(8)

# number, word, body frame (w, h), {pattern: frame count}
KINDS = [
    (1, "jellypo", (28, 34), {"move": 4, "attack": 3}),
    (2, "rocky", (44, 56), {"move": 3, "attack": 3}),
    (3, "batsy", (36, 42), {"move": 3, "attack": 4}),
    (4, "slimey", (34, 60), {"move": 4, "attack": 3}),
    (5, "trolly", (54, 94), {"walk_body": 4, "walk_leg": 4, "attack_body": 3}),
    (6, "boxie", (28, 58), {"move": 3}),
    (7, "ghosty", (28, 56), {"move": 4, "attack": 3}),
    (8, "cyclops", (100, 100), {"walk_body": 2, "walk_leg": 4}),
    (9, "jacky", (44, 92), {"move": 4, "attack": 5, "cast": 2}),
]


def extras(word, body):
    stem = f"mons_{word}_level1"
    return {
        "batsy": [*frame(f"{stem}_bullet.png", (14, 14)), *series(f"{stem}_bullet_%d.png", range(2), size=(14, 14))],
        "boxie": [
            *series(f"{stem}_suicide_%d.png", DIRECTIONS, size=body),
            *series(f"{stem}_suicide_%d_white_layer.png", DIRECTIONS, size=body),
            *series("mons_boxie_explosion_%d.png", range(6), size=(96, 96)),
        ],
        "cyclops": [
            *series(f"{stem}_gun_spark_%d.png", range(2), size=(28, 28)),
            *frame(f"{stem}_bullet.png", (16, 16)),
        ],
        "jacky": [
            *frame(f"{stem}_bullet.png", (60, 60)),
            *frame("boss_circle_lightning.png", (128, 96)),
            *series("boss_lightning_bullet_%d.png", range(5), size=(96, 320)),
            *series("boss_lightning_explosion_%d.png", range(6), size=(96, 96)),
        ],
    }.get(word, [])


def monster_sheet(number, word, body, patterns):
    stem = f"mons_{word}_level1"
    frames = []
    for pattern, count in patterns.items():
        frames += series(f"{stem}_{pattern}_%d_%d.png", DIRECTIONS, range(count), size=body)
    frames += series(f"{stem}_frozen_%d.png", DIRECTIONS, size=body)
    frames += frame(f"mons_{word}_sign.png", (20, 20))
    return Sheet(f"mons_{number}_{word}_level1", "images/monsters", frames + extras(word, body))


SHEETS = [monster_sheet(*kind) for kind in KINDS]
