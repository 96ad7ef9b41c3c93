"""The five battlefields: each map's ground, its water or edge layers, its obstacles and its fortress building.

The ground is painted with NumPy and Pillow (`ground.py`) from the terrain outlines and obstacle places the game
builds (`world.py`), one painter a map; the props and buildings are POV-Ray scenes over the shared camera and
tones of `props.inc`. `compose.py` lays a baked map out as the battle shows it, to look at.
"""

import importlib.util
import os
import sys

from bakery import Subject, names

subject = Subject(__file__)
HERE = os.path.dirname(os.path.abspath(__file__))
SHARED = ["ground.py", "world.py", "props.inc"]


def local(name):
    """One of this folder's modules."""
    if HERE not in sys.path:
        sys.path.insert(0, HERE)
    return importlib.import_module(name)


def props(job, scene, things):
    """Renders each frame name's Thing of the scene with its foot at the frame's anchor."""
    from bakery import povray

    out = {}
    for name, (thing, anchor) in things.items():
        w, h = job.pixels(name)
        out[name] = povray.render(job, scene, (w, h), {"Thing": thing, "W": w / 2, "H": h / 2,
                                                        "AX": anchor[0], "AY": anchor[1]})
    return out


def fortress_anchor(place):
    return local("world").POINTS[place][3]


@subject.job(provides=["basemap_1.png", "basemap_1_water.png", "obs_map_1_tree.png", "obs_map_1_log.png",
                       "fortress_map_1.png"],
             sources=SHARED + ["forest.py", "forest.pov"], tools=["povray", "PIL", "numpy", "scipy"])
def forest(job):
    painter = local("forest")
    out = {"basemap_1.png": painter.paint((1000, 750)),
           "basemap_1_water.png": painter.water_layer((320, 260))}
    out.update(props(job, "forest.pov", {"obs_map_1_tree.png": (0, (0.525, 0.075)),
                                         "obs_map_1_log.png": (1, (0.5, 0.5)),
                                         "fortress_map_1.png": (2, fortress_anchor("forest"))}))
    return out


@subject.job(provides=["basemap_2.png", "fortress_map_2.png", "obs_map_2_tree.png", "obs_map_2_well.png",
                       "obs_map_2_rock.png", "obs_map_2_small_rock.png"],
             sources=SHARED + ["desert.py", "desert.pov"], tools=["povray", "PIL", "numpy", "scipy"])
def desert(job):
    out = {"basemap_2.png": local("desert").paint((1000, 750))}
    out.update(props(job, "desert.pov", {"obs_map_2_tree.png": (0, (0.475, 0.175)),
                                         "obs_map_2_well.png": (1, (0.3, 0.5)),
                                         "obs_map_2_rock.png": (2, (0.55, 0.35)),
                                         "obs_map_2_small_rock.png": (3, (0.5, 0.5)),
                                         "fortress_map_2.png": (4, fortress_anchor("desert"))}))
    return out


@subject.job(provides=["basemap_3.png", "fortress_map_3.png", "obs_map_3_flag.png", "obs_map_3_pillar.png",
                       "obs_map_3_pillar_broken.png"],
             sources=SHARED + ["ruin.py", "ruin.pov"], tools=["povray", "PIL", "numpy", "scipy"])
def ruin(job):
    out = {"basemap_3.png": local("ruin").paint((1000, 750))}
    out.update(props(job, "ruin.pov", {"obs_map_3_flag.png": (0, (0.5, 0.05)),
                                       "obs_map_3_pillar.png": (1, (0.525, 0.175)),
                                       "obs_map_3_pillar_broken.png": (2, (0.525, 0.275)),
                                       "fortress_map_3.png": (3, fortress_anchor("ruin"))}))
    return out


@subject.job(provides=["basemap_4.png", "fortress_map_4.png", "basemap_4_water_top.png", "basemap_4_water_right.png",
                       *names("obs_map_4_rock_%d.png", range(1, 5)), "basemap_4_shadow_left.png",
                       "basemap_4_shadow_right.png"],
             sources=SHARED + ["cave.py", "cave.pov"], tools=["povray", "PIL", "numpy", "scipy"])
def cave(job):
    painter = local("cave")
    top, right = painter.water_layers((600, 120), (160, 500))
    out = {"basemap_4.png": painter.paint((1000, 750)), "basemap_4_water_top.png": top,
           "basemap_4_water_right.png": right,
           "basemap_4_shadow_left.png": painter.shadow_layer((300, 300), False),
           "basemap_4_shadow_right.png": painter.shadow_layer((300, 300), True)}
    anchors = [(0.525, 0.25), (0.5, 0.225), (0.6725, 0.2), (0.5, 0.4)]
    out.update(props(job, "cave.pov", {f"obs_map_4_rock_{k + 1}.png": (k, a) for k, a in enumerate(anchors)}))
    out.update(props(job, "cave.pov", {"fortress_map_4.png": (4, fortress_anchor("cave"))}))
    return out


@subject.job(provides=["basemap_5.png", "fortress_map_5.png", "obs_map_5_tree.png",
                       *names("obs_map_5_crystal_%d.png", range(1, 5)), "basemap_5_tree_left.png",
                       "basemap_5_tree_right.png"],
             sources=SHARED + ["mountain.py", "mountain.pov"], tools=["povray", "PIL", "numpy", "scipy"])
def mountain(job):
    out = {"basemap_5.png": local("mountain").paint((1000, 750))}
    things = {"obs_map_5_tree.png": (0, (0.475, 0.05)), "basemap_5_tree_left.png": (5, (0, 0)),
              "basemap_5_tree_right.png": (6, (1, 0)), "fortress_map_5.png": (7, fortress_anchor("mountain"))}
    anchors = [(0.5, 0.25), (0.485, 0.2), (0.5125, 0.2), (0.5, 0.2)]
    things.update({f"obs_map_5_crystal_{k + 1}.png": (k + 1, a) for k, a in enumerate(anchors)})
    out.update(props(job, "mountain.pov", things))
    return out
