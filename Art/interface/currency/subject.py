"""The currencies: the gold coin and the crystal, as the HUD, the panels and the shop show them."""

from bakery import Subject

subject = Subject(__file__)

ICONS = {"icon_coin.png": 0, "icon_crystal.png": 1}


@subject.job(provides=list(ICONS), tools=["povray", "PIL", "numpy"])
def currency(job):
    from bakery import povray

    return {name: povray.render(job, "currency.pov", job.pixels(name), {"Icon": icon}, supersample=4)
            for name, icon in ICONS.items()}
