"""Stand-ins for assets not drawn yet, plainly marked so that none is taken for finished art."""
