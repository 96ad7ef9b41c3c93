// The jellypo: a green gumdrop of jelly with a curl on top and big eyes, the weakest and most numerous.
// Pattern 0 hops (squash, rise, airborne, land), 1 attacks (lean back, lunge with the mouth open, recover),
// 2 is frozen, 3 the face for the off-screen sign.
#include "figure.inc"
#ifndef (Pattern) #declare Pattern = 0; #end

// Squash (wide x, y low), lift off the ground and lean (degrees, + forward) per pose.
#declare Sq = 1; #declare Lift = 0; #declare Lean = 0; #declare Mouth = 0;
#if (Pattern = 0)
  #switch (Frame)
    #case (0) #declare Sq = 1.16; #break
    #case (1) #declare Sq = 0.88; #declare Lift = 1.5; #break
    #case (2) #declare Sq = 0.94; #declare Lift = 4; #break
    #case (3) #declare Sq = 1.08; #declare Lift = 0.5; #break
  #end
#end
#if (Pattern = 1)
  #switch (Frame)
    #case (0) #declare Sq = 1.18; #declare Lean = -16; #break
    #case (1) #declare Sq = 0.86; #declare Lean = 24; #declare Lift = 1; #declare Mouth = 1; #break
    #case (2) #declare Sq = 1.04; #declare Lean = 6; #break
  #end
#end

#declare Jelly = union {
  blob {
    threshold 0.5
    sphere { <0, 8, 0>, 15, 1 } sphere { <0, 14, 0.5>, 8.5, 1 }
    sphere { <6.5, 2.5, -2>, 6.5, 0.8 } sphere { <-6.5, 2.5, -2>, 6.5, 0.8 } sphere { <0, 2.5, 5>, 7, 0.8 }
    Toon(JellyGreen)
  }
  // The curl on top, and a glint of light inside the jelly.
  torus { 1.8, 0.9 rotate z * 90 translate <0, 19, 1.5> Toon(JellyGreen * 0.9) }
  sphere { <-4.5, 13.5, -7.5>, 1.6 Plain(Paper) }
  Eye(<-3.5, 9.5, -7.0>, 3.2) Eye(<3.5, 9.5, -7.0>, 3.2)
  #if (Mouth)
    sphere { 0, 1 scale <3.4, 2.6, 1.5> translate <0, 4.3, -10.3> Plain(<0.45, 0.1, 0.2>) }
    sphere { 0, 1 scale <1.8, 1.0, 1> translate <0, 3.0, -10.9> Plain(Blush) }
  #else
    intersection { torus { 2.1, 0.55 rotate x * 90 } box { <-3, -3, -1>, <3, -0.4, 1> }
                   translate <0, 5.6, -10.4> Plain(Ink) }
  #end
  sphere { <-7, 6.5, -7.6>, 1.7 Plain(Blush) } sphere { <7, 6.5, -7.6>, 1.7 Plain(Blush) }
  scale <Sq, 1 / Sq, Sq>
  rotate x * -Lean
  translate y * Lift
}

#if (Pattern = 2)
  Place(union { object { Jelly } IceBlock(12.5, 19) })
#else
  Place(Jelly)
#end
