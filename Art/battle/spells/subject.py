"""The spells and their effects on the field: aiming circles, ice walls, fireballs, bolts, the vortex, the four
blessings over the hero, the slow mark on monsters and the battle's particles. Each module draws one sheet
from shapes (see `kit`); the loudest colours of the palette are theirs, one family to each element.
"""

from bakery import Subject, names

subject = Subject(__file__)

TOOLS = ["PIL", "numpy", "scipy"]


def _sheet(module, provides):
    """A job drawing a sheet with the module's `draw`, cached by that module, the kit and this file."""

    def draw(job):
        import importlib

        return importlib.import_module(f"battle.spells.{module}").draw(job)

    draw.__name__ = draw.__qualname__ = module
    globals()[module] = draw
    return subject.job(provides=provides, sources=["subject.py", "kit.py", f"{module}.py"], tools=TOOLS)(draw)


_sheet("ice", ["magic_circle_ice.png", *names("magic_ice_show_%d_%d.png", range(2), range(6)),
               *names("magic_ice_break_%d_%d.png", range(2), range(4))])
_sheet("fire", ["magic_circle_fire.png", *names("magic_fire_bullet_%d.png", range(3)),
                *names("magic_fire_explosion_%d.png", range(6))])
_sheet("lightning", ["magic_circle_lightning.png", *names("magic_lightning_bullet_%d_%d.png", range(3), range(5)),
                     *names("magic_lightning_explosion_%d.png", range(6))])
_sheet("blackhole", ["magic_circle_blackhole.png", *names("magic_blackhole_animation_%d.png", range(4)),
                     "magic_blackhole_particle-hd.png"])
_sheet("heal", ["magic_heal_image.png", *names("magic_heal_anim_%d.png", range(3)), "magic_heal_particle.png"])
_sheet("guard", ["magic_guard_image.png", *names("magic_guard_asep_anim_%d.png", range(5))])
_sheet("rapid_fire", ["magic_rapid_fire_image.png", *names("magic_rapid_fire_anim_%d.png", range(3))])
_sheet("amplify", ["magic_amplify_damage_image.png", *names("magic_amplify_damage_anim_%d.png", range(3)),
                   *names("magic_amplify_damage_back_anim_%d.png", range(3))])
_sheet("field", [*names("slow_effect_animation_%d.png", range(3)), "smoke_effect_particle-hd.png",
                 "sparkle_effect_particle-hd.png", "burn_effect_particle-hd.png"])
