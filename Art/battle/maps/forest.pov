// The forest's props. Thing 0: a round-crowned oak; 1: a felled log; 2: the fortress, a timber tower on a stone
// footing, flowers at its windows, under a steep roof of blue shingles that holds up the orb.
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
    cylinder { y * 16, y * 72, 42 Toon(Plank) }
    #for (K, 0, 23)
      cylinder { y * 16, y * 72, 0.7 translate z * -42.3 rotate y * (K * 15 + 7) Inked() }
    #end
    torus { 42.4, 1.8 translate y * 30 Toon(WoodDark) }
    // An arched door of dark boards in a gold frame, and two lit windows.
    union { box { <-12, 16, -43.2>, <12, 44, -39> } cylinder { <0, 44, -43.2>, <0, 44, -39>, 12 } Toon(Gold * 0.6 + Ink * 0.4) }
    union { box { <-9.5, 16, -44>, <9.5, 44, -39> } cylinder { <0, 44, -44>, <0, 44, -39>, 9.5 } Toon(WoodDark) }
    cylinder { <0, 16, -44.3>, <0, 53, -44.3>, 0.6 Inked() }
    #for (S, -1, 1, 2)
      cylinder { <0, 0, -43.4>, <0, 0, -39>, 5.5 scale <1, 1.4, 1> translate y * 56 rotate y * (S * 42)
                 Flat(Gold * 0.6 + Paper * 0.4) }
    #end
    // A steep roof of blue shingles in three overlapping courses, its ridges inked, and the spire with
    // the orb.
    #for (K, 0, 2)
      #declare B = 70 + K * 22;
      #declare Rr = 50 - K * 13.5;
      cone { y * B, Rr, y * (B + Rr * 1.6), 0 Toon((mod(K, 2) = 0 ? RoofBlue : RoofBlue * 0.88)) }
      torus { Rr, 1.3 translate y * B Toon(RoofBlue * 0.7) }
    #end
    #for (K, 0, 7)
      cylinder { <0, 70, -50>, <0, 150, 0>, 0.8 rotate y * (K * 45 + 22) Inked() }
    #end
    // Window boxes of flowers under both windows.
    #for (S, -1, 1, 2)
      union {
        box { <-7, 0, -3>, <7, 4, 3> Toon(WoodDark) }
        #for (J, -2, 2) sphere { <J * 2.8, 5, -1.5>, 1.8 Flat((mod(J + 2, 2) = 0 ? Blush : Gold)) } #end
        translate <0, 44, -43> rotate y * (S * 42)
      }
    #end
    cylinder { y * 146, y * 156, 2 Toon(Gold) }
    object { Orb(11) translate y * 166 }
  }
#end

#switch (Thing)
  #case (0) object { Oak() } #break
  #case (1) object { Log() } #break
  #case (2) object { Fortress() } #break
#end
