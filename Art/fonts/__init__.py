"""The game's typefaces, drawn here: a pixel face for labels, a storybook face, and the bitmap fonts."""
