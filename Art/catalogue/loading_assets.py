"""The loading screen's pictures, one of which is drawn at random; the sheet belongs to no pack."""
from bakery.catalogue import series

SHEET = "loading_assets"
FOLDER = "images/global"
FRAMES = series("loading_image_%d.png", range(5), size=(224, 140))
