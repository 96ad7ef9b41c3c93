// The boxie: a walking crate of powder with a lit fuse, a red band and eyes peering from a slot; it runs at
// the fortress and blows itself up. Pattern 0 waddles, 6 swells for the blast, 2 frozen, 3 sign face.
#include "figure.inc"
#ifndef (Pattern) #declare Pattern = 0; #end

#declare Step = 0; #declare Swell = 1; #declare Angry = 0; #declare Flare = 1;
#if (Pattern = 0) #declare Step = (Frame = 0 ? 0 : (Frame = 1 ? 1 : -1)); #declare Flare = 1 + 0.3 * Frame; #end
#if (Pattern = 6) #declare Swell = 1.12; #declare Angry = 1; #declare Flare = 2; #end

// The crate's half width, half height and half depth, and its middle's height: light pine, so that it reads on
// every map's ground, the darkest cave floor included.
#declare W = 10.5; #declare H = 10; #declare D = 9.5; #declare C = 18.5;
#declare Crate = union {
  union {
    superellipsoid { <0.2, 0.2> scale <W, H, D> translate y * C Toon(WoodLight) }
    // Planks: darker slats across the front and back, and corner posts.
    #for (S, -1, 1, 2)
      box { <-W - 0.3, 0, -0.9>, <W + 0.3, 1.8, 0.9> translate <0, C + S * 6.6, -D + 0.4> Toon(Wood) }
      box { <-W - 0.3, 0, -0.9>, <W + 0.3, 1.8, 0.9> translate <0, C + S * 6.6, D - 0.4> Toon(Wood) }
      box { <-1.1, C - H, -D - 1.1>, <1.1, C + H, D + 1.1> translate x * S * (W - 1.1) Toon(Wood) }
    #end
    // The red band with its blast mark, large enough to tell the crate from any other brown thing.
    box { <-W - 0.4, C - 3.2, -D - 0.4>, <W + 0.4, C + 1.6, D + 0.4> Toon(ScarfRed) }
    #local Mark = union {
      #for (K, 0, 7) cone { <0, 0, 0>, 1.2, <3.4 * cos(radians(K * 45 + 22.5)), 3.4 * sin(radians(K * 45 + 22.5)), 0>, 0 } #end
      sphere { 0, 1.4 }
    }
    object { Mark translate <0, C - 0.8, -D - 0.6> Plain(Lightning) }
    // Eyes in a dark slot near the top.
    box { <-7.6, C + 2.6, -D - 0.6>, <7.6, C + 7.2, -D> Flat(<0.16, 0.1, 0.16>) }
    #for (S, -1, 1, 2)
      sphere { <S * 3.6, C + 4.9, -D - 0.2>, 1.9 Plain(Paper) }
      sphere { <S * 3.6, C + 4.7, -D - 1.5>, 1.0 Plain(Ink) }
      #if (Angry) cylinder { <S * 6.2, C + 7.2, -D - 1>, <S * 1.4, C + 5.8, -D - 1.6>, 0.6 Plain(Ink) } #end
    #end
    // The fuse, burning.
    cylinder { <2.5, C + H, 0>, <5, C + H + 5, 1>, 0.9 Toon(Bone) }
    sphere { <5, C + H + 5.6, 1>, 2.2 * Flare Plain(Fire) }
    sphere { <5, C + H + 5.6, 1>, 1.1 * Flare Plain(Lightning) }
    scale Swell
    translate y * (abs(Step) * 0.8)
  }
  #for (S, -1, 1, 2)
    union {
      cylinder { <0, 9, 0>, <0, 3, 0>, 1.7 Toon(WoodDark) }
      sphere { 0, 1 scale <2.8, 1.9, 3.6> translate <0, 2, -1> Toon(Leather) }
      rotate x * (S * Step * 26) translate x * S * 5
    }
  #end
}

#if (Pattern = 2)
  Place(union { object { Crate } IceBlock(16, 34) })
#else
  Place(Crate)
#end
