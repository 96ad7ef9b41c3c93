// The ruin's props. Thing 0: a war banner on its pole; 1: a fluted marble pillar under ivy; 2: a broken
// pillar, its fallen drums at its foot; 3: the fortress, a round open temple of columns about an altar
// that holds up the orb.
#include "props.inc"
#ifndef (Thing) #declare Thing = 0; #end

// A column of R radius and Top high on a square base: a moulded base, a fluted shaft swelling a little and
// (when whole) a capital of a cushion under a round slab. A broken one ends in a jagged break with drums
// fallen at its foot. Ivy (when Ivy) climbs the shaft from the ground.
#macro Column(R, Top, Broken, Ivy)
  union {
    box { <-R * 1.5, 0, -R * 1.5>, <R * 1.5, 4, R * 1.5> Toon(MarbleShade) }
    cylinder { y * 4, y * 7, R * 1.3 Toon(Marble) }
    torus { R * 1.22, 1.2 translate y * 8 Toon(Marble) }
    difference {
      cone { y * 8, R, y * Top, R * 0.88 }
      #for (K, 0, 11)
        cylinder { <0, 9, -R * 1.02>, <0, Top + 1, -R * 0.9>, R * 0.13 rotate y * (K * 30) }
      #end
      #if (Broken)
        // A jagged break: three cuts at odd angles.
        box { <-R * 2, 0, -R * 2>, <R * 2, 30, R * 2> rotate z * 22 rotate x * 8 translate y * (Top - 5) }
        box { <-R * 2, 0, -R * 2>, <R * 0.2, 30, R * 2> rotate z * -18 translate y * (Top - 9) }
        box { <-R * 0.3, 0, -R * 2>, <R * 2, 30, R * 0.1> rotate x * -14 translate y * (Top - 12) }
      #end
      Toon(Marble)
    }
    // Cracks in ink down the lit side.
    cylinder { <-R * 0.55, Top * 0.45, -R * 0.78>, <-R * 0.35, Top * 0.62, -R * 0.9>, 0.45 Inked() }
    cylinder { <-R * 0.35, Top * 0.62, -R * 0.9>, <-R * 0.5, Top * 0.72, -R * 0.85>, 0.45 Inked() }
    #if (!Broken)
      torus { R * 0.92, 1.4 translate y * (Top - 1) Toon(Marble) }
      cone { y * Top, R * 0.95, y * (Top + 5), R * 1.22 Toon(Marble) }
      cylinder { y * (Top + 5), y * (Top + 10), R * 1.3 Toon(Marble) }
      torus { R * 1.3, 0.5 translate y * (Top + 10) Inked() }
    #else
      // Two drums of the fallen top, one lying against the foot, one tipped on the base's corner.
      cylinder { <-R * 0.4, R * 0.55, -R * 1.35>, <R * 1.2, R * 0.55, -R * 1.15>, R * 0.55 Toon(Marble) }
      cylinder { <R * 1.25, 0, R * 0.5>, <R * 1.45, R * 0.9, R * 0.2>, R * 0.45 Toon(MarbleShade) }
      box { <-R * 0.3, 0, -R * 0.3>, <R * 0.3, R * 0.45, R * 0.3> rotate y * 30 translate <-R * 1.15, 0, -R * 0.9>
            Toon(Marble) }
    #end
    #if (Ivy)
      // Ivy: a stem winding up the shaft, leaves along it.
      #for (K, 0, 13)
        #local A = K * 52;
        #local Hh = 6 + K * (Top * 0.62) / 13;
        sphere { 0, 1 scale <R * 0.3, R * 0.22, R * 0.12> rotate z * (K * 37)
                 translate <0, Hh, -R * 1.02> rotate y * (A - 40) Toon((mod(K, 2) = 0 ? Leaf : LeafDark)) }
      #end
    #end
  }
#end

#macro Banner()
  union {
    box { <-6, 0, -6>, <6, 5, 6> Toon(Rampart) }
    cylinder { 0, y * 108, 1.6 Toon(WoodDark) }
    sphere { y * 110, 2.8 Toon(Gold) }
    cylinder { <-1, 100, -1>, <16, 100, -1>, 0.9 Toon(WoodDark) }
    // The cloth: a long pennant with a swallow tail, a gold border and the sun sigil.
    prism { -0.6, 0.6, 6, <1, 100>, <16, 100>, <16, 58>, <9, 64>, <1, 58>, <1, 100>
            rotate x * -90 Toon(ScarfRed) translate z * -2 }
    prism { -0.7, 0.7, 5, <1, 97.5>, <16, 97.5>, <16, 95.5>, <1, 95.5>, <1, 97.5> rotate x * -90 Flat(Gold)
            translate z * -2.1 }
    cylinder { <8.5, 84, -2.9>, <8.5, 84, -2.6>, 4 Flat(Gold) }
    translate x * -7
  }
#end

#macro Temple()
  union {
    // Three round steps.
    cylinder { 0, y * 5, 66 Toon(PavingShade) }
    cylinder { y * 5, y * 10, 60 Toon(Paving) }
    cylinder { y * 10, y * 15, 54 Toon(PavingLight) }
    torus { 66, 0.8 translate y * 5 Inked() }
    torus { 60, 0.8 translate y * 10 Inked() }
    // Eight columns, two of them fallen short, under a ring of architrave.
    #for (K, 0, 7)
      #declare Short = (K = 2 | K = 5);
      object { Column(5.5, 62 - 22 * Short, Short, false) translate y * 15 translate z * -46 rotate y * (K * 45 + 22.5) }
    #end
    difference {
      cylinder { y * 85, y * 93, 53 }
      cylinder { y * 80, y * 100, 41 }
      box { <-30, 70, -80>, <30, 110, 0> rotate y * 90 }
      box { <-30, 70, -80>, <30, 110, 0> rotate y * -100 }
      Toon(Marble)
    }
    // The altar in the middle, the orb above it.
    cylinder { y * 15, y * 36, 12 Toon(MarbleShade) }
    cylinder { y * 36, y * 40, 15 Toon(Marble) }
    object { Orb(12) translate y * 58 }
  }
#end

#switch (Thing)
  #case (0) object { Banner() } #break
  #case (1) object { Column(13, 92, false, true) } #break
  #case (2) object { Column(13, 54, true, true) } #break
  #case (3) object { Temple() } #break
#end
