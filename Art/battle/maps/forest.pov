// The forest's props. Thing 0: a round-crowned oak; 1: a felled log; 2: the fortress, a timber tower with a
// blue cone roof holding up the orb.
#include "props.inc"
#ifndef (Thing) #declare Thing = 0; #end

#macro Oak()
  union {
    // Trunk with root flares.
    cone { 0, 8, y * 48, 5.5 Toon(Bark) }
    #for (K, 0, 4)
      sphere { 0, 1 scale <9, 5, 4> translate x * 6 rotate y * (K * 72 + 20) Toon(Bark) }
    #end
    cylinder { <-2, 22, -7.6>, <1, 34, -6.4>, 0.7 Inked() }
    // Crown: a big clump with smaller ones round it, a little darker below.
    sphere { <0, 76, 0>, 27 Toon(Leaf) }
    sphere { <-19, 64, -6>, 17 Toon(Leaf) }
    sphere { <19, 66, -4>, 18 Toon(Leaf) }
    sphere { <-9, 90, -4>, 17 Toon(Leaf) }
    sphere { <12, 88, -8>, 15 Toon(Leaf) }
    sphere { <2, 60, -16>, 16 Toon(Leaf) }
    // A few apples.
    sphere { <-16, 60, -21>, 3.2 Toon(ScarfRed) }
    sphere { <15, 70, -19>, 3.2 Toon(ScarfRed) }
  }
#end

#macro Log()
  union {
    cylinder { <-26, 0, 0>, <26, 0, 0>, 10 Toon(Bark) }
    // Cut end facing the front left: light wood with its rings.
    cylinder { <-26.2, 0, 0>, <-26.6, 0, 0>, 9.2 Toon(Plank) }
    torus { 5.5, 0.55 rotate z * 90 translate x * -26.8 Inked() }
    torus { 2.6, 0.55 rotate z * 90 translate x * -26.8 Inked() }
    // Bark grooves and a stub of a branch.
    #for (K, 0, 4)
      cylinder { <-20 + K * 10, 0, 0>, <-14 + K * 10, 0, 0>, 10.3 clipped_by { plane { y, -2 } }
                 clipped_by { plane { -y, -4 } } Flat(WoodDark) }
    #end
    cylinder { <6, 6, -4>, <10, 15, -6>, 3 Toon(Bark) }
    // Moss on its back.
    sphere { <8, 7, 2>, 1 scale <14, 4, 8> Toon(HedgeLight) }
    translate y * 10
    rotate y * 22
  }
#end

#macro Fortress()
  union {
    // Stone footing.
    cylinder { 0, y * 16, 50 Toon(Stone) }
    #for (K, 0, 17)
      cylinder { 0, y * 16.6, 0.9 translate z * -50.2 rotate y * (K * 20) Inked() }
    #end
    torus { 50, 0.8 translate y * 8 Inked() }
    // Timber wall with upright planks, a door and two windows.
    cylinder { y * 16, y * 58, 42 Toon(Plank) }
    #for (K, 0, 23)
      cylinder { y * 16, y * 58, 0.7 translate z * -42.3 rotate y * (K * 15 + 7) Inked() }
    #end
    torus { 42.4, 1.8 translate y * 30 Toon(WoodDark) }
    difference {
      box { <-11, 16, -60>, <11, 40, 0> }
      cylinder { <0, 40, -70>, <0, 40, 0>, 11 inverse }
      cylinder { 0, y * 100, 40.5 inverse }
      Flat(Ink)
    }
    intersection {
      union { box { <-11, 16, -60>, <11, 40, 0> } cylinder { <0, 40, -70>, <0, 40, 0>, 11 } }
      cylinder { 0, y * 100, 42.6 } cylinder { 0, y * 100, 40.5 inverse }
      Flat(Gold * 0.6 + Ink * 0.4)
    }
    #for (S, -1, 1, 2)
      difference {
        cylinder { <0, 0, -60>, <0, 0, 0>, 5.5 } cylinder { 0, y * 100, 41 inverse }
        scale <1, 1.4, 1> translate y * 46 rotate y * (S * 42) Flat(Ink)
      }
    #end
    // The cone roof, its ridges inked, and the spire with the orb.
    cone { y * 56, 54, y * 112, 3 Toon(RoofBlue) }
    #for (K, 0, 7)
      cylinder { <0, 56, -54>, <0, 112, -3>, 0.9 rotate y * (K * 45 + 22) Inked() }
    #end
    torus { 54, 1.4 translate y * 56 Toon(RoofBlue * 0.7) }
    cylinder { y * 110, y * 124, 2 Toon(Gold) }
    object { Orb(11) translate y * 134 }
  }
#end

#switch (Thing)
  #case (0) object { Oak() } #break
  #case (1) object { Log() } #break
  #case (2) object { Fortress() } #break
#end
