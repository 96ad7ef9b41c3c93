"""Euis, the mage on the fortress: two breathing frames and her casting pose, facing the field. The frames'
pivot (0.5, 0.2) is at her feet; the view bursts its sparkles 16 points left of and 36 above it, where her
staff's crystal is in the casting pose.
"""

from bakery import Subject

subject = Subject(__file__)

GROUND = (20.0, 11.2)  # the pivot (0.5, 0.2) of the 40 x 56 frames
POSES = {"euis_idle_0.png": 0, "euis_idle_1.png": 1, "euis_cast_0.png": 2}


@subject.job(provides=list(POSES), sources=["*.pov", "../figure/*.py", "../figure/*.inc"],
             tools=["povray", "PIL", "numpy"])
def mage(job):
    from battle.figure import figure

    return {name: figure.draw(job, "mage.pov", job.pixels(name), {"Pose": pose, "Tilt": 20}, GROUND)
            for name, pose in POSES.items()}
