// The boxie: a walking crate of powder with a lit fuse, a red band and eyes peering from a slot; it runs at
// the fortress and blows itself up. Pattern 0 waddles, 6 swells for the blast, 2 frozen, 3 sign face.
#include "figure.inc"
#ifndef (Pattern) #declare Pattern = 0; #end

#declare Step = 0; #declare Swell = 1; #declare Angry = 0; #declare Flare = 1;
#if (Pattern = 0) #declare Step = (Frame = 0 ? 0 : (Frame = 1 ? 1 : -1)); #declare Flare = 1 + 0.3 * Frame; #end
#if (Pattern = 6) #declare Swell = 1.12; #declare Angry = 1; #declare Flare = 2; #end

#declare Crate = union {
  union {
    superellipsoid { <0.2, 0.2> scale <9, 8.5, 8> translate y * 17 Toon(Wood) }
    // Planks: darker slats across the front and back, and corner posts.
    #for (S, -1, 1, 2)
      box { <-9.3, 0, -0.9>, <9.3, 1.6, 0.9> rotate x * 0 translate <0, 17 + S * 5.4, -7.6> Toon(WoodDark) }
      box { <-9.3, 0, -0.9>, <9.3, 1.6, 0.9> translate <0, 17 + S * 5.4, 7.6> Toon(WoodDark) }
      box { <-1, 8.5, -8.6>, <1, 25.5, 8.6> translate x * S * 8.4 Toon(WoodDark) }
    #end
    // The red band with its blast mark.
    box { <-9.4, 14.6, -8.4>, <9.4, 18.6, 8.4> Toon(MeterRed) }
    #local Mark = union {
      #for (K, 0, 7) cone { <0, 0, 0>, 0.9, <2.2 * cos(radians(K * 45)), 2.2 * sin(radians(K * 45)), 0>, 0 } #end
      sphere { 0, 0.9 }
    }
    object { Mark translate <0, 16.6, -8.5> Plain(Lightning) }
    // Eyes in a dark slot near the top.
    box { <-6.6, 19.8, -8.6>, <6.6, 23.8, -8> Flat(<0.16, 0.1, 0.16>) }
    #for (S, -1, 1, 2)
      sphere { <S * 3.2, 21.8, -8.2>, 1.6 Plain(Paper) }
      sphere { <S * 3.2, 21.6, -9.4>, 0.9 Plain(Ink) }
      #if (Angry) cylinder { <S * 5.4, 23.8, -9>, <S * 1.2, 22.6, -9.6>, 0.5 Plain(Ink) } #end
    #end
    // The fuse, burning.
    cylinder { <2, 25, 0>, <4, 29, 1>, 0.8 Toon(Bone) }
    sphere { <4, 29.5, 1>, 1.8 * Flare Plain(Fire) }
    sphere { <4, 29.5, 1>, 0.9 * Flare Plain(Lightning) }
    scale Swell
    translate y * (abs(Step) * 0.8)
  }
  #for (S, -1, 1, 2)
    union {
      cylinder { <0, 9, 0>, <0, 3, 0>, 1.6 Toon(WoodDark) }
      sphere { 0, 1 scale <2.6, 1.8, 3.4> translate <0, 2, -1> Toon(Leather) }
      rotate x * (S * Step * 26) translate x * S * 4.5
    }
  #end
}

#if (Pattern = 2)
  Place(union { object { Crate } IceBlock(14, 31) })
#else
  Place(Crate)
#end
