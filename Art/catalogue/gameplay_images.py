"""Particle textures of the battle: single pictures outside the sheets."""
from bakery.catalogue import Image

IMAGES = [
    Image("asep_smoke_effect_particle-hd.png", "images/chars", (16, 16)),
    Image("fortress_shield_particle-hd.png", "images/fortress", (16, 16)),
    Image("smoke_effect_particle-hd.png", "images/gameplay", (32, 32)),
    Image("sparkle_effect_particle-hd.png", "images/gameplay", (16, 16)),
    Image("burn_effect_particle-hd.png", "images/gameplay", (16, 16)),
    Image("magic_blackhole_particle-hd.png", "images/magic", (16, 16)),
    # The one particle picture without the "-hd" mark.
    Image("magic_heal_particle.png", "images/magic", (16, 16)),
]
