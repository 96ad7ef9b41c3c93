// The ruin's props. Thing 0: a war banner on its pole; 1: a marble pillar; 2: a broken pillar; 3: the
// fortress, a round open temple of columns about an altar that holds up the orb.
#include "props.inc"
#ifndef (Thing) #declare Thing = 0; #end

#macro Column(R, Top, Broken)
  union {
    // Base, a fluted shaft and (when whole) a capital.
    cylinder { 0, y * 5, R * 1.35 Toon(Marble) }
    torus { R * 1.35, 0.6 translate y * 5 Inked() }
    difference {
      cylinder { y * 5, y * Top, R }
      #for (K, 0, 9)
        cylinder { <0, 5, -R>, <0, Top + 1, -R>, R * 0.16 rotate y * (K * 36) }
      #end
      #if (Broken)
        box { <-R * 2, 0, -R * 2>, <R * 2, 20, R * 2> rotate z * 24 rotate x * 10 translate y * (Top - 4) }
      #end
      Toon(Marble)
    }
    #if (!Broken)
      cylinder { y * Top, y * (Top + 3), R * 1.2 Toon(Marble) }
      box { <-R * 1.45, Top + 3, -R * 1.45>, <R * 1.45, Top + 8, R * 1.45> Toon(Marble) }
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
      object { Column(5.5, 62 - 22 * Short, Short) translate y * 15 translate z * -46 rotate y * (K * 45 + 22.5) }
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
  #case (1) object { Column(12.5, 96, false) } #break
  #case (2) object { Column(12.5, 50, true) } #break
  #case (3) object { Temple() } #break
#end
