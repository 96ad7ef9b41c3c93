// The ghosty: a lilac sheet ghost with hollow eyes and a ragged tail, floating above its shadow; it passes
// through walls. Pattern 0 floats (bobbing, its tail waving), 1 attacks (rear up with arms raised, lunge
// with a wail, recover), 2 frozen, 3 sign face.
#include "figure.inc"
#ifndef (Pattern) #declare Pattern = 0; #end

#declare Hover = 9 + 1.6 * sin(radians(Frame * 90)); #declare Wave = Frame * 90; #declare Arms = 20;
#declare Lean = 0; #declare Wail = 0;
#if (Pattern = 1)
  #declare Hover = 10;
  #switch (Frame)
    #case (0) #declare Arms = 120; #declare Lean = -12; #break
    #case (1) #declare Arms = 60; #declare Lean = 26; #declare Wail = 1; #break
    #case (2) #declare Arms = 35; #declare Lean = 8; #break
  #end
#end

#declare Ghost = union {
  blob {
    threshold 0.5
    sphere { <0, 22, 0>, 16, 1 } sphere { <0, 12, 0>, 15, 1 } sphere { <0, 4, 1>, 13, 0.8 }
    #for (K, 0, 5)
      #local A = K * 60;
      sphere { vrotate(<6.5, -2 + 1.6 * sin(radians(Wave + K * 120)), 0>, y * A), 5.5, 0.7 }
    #end
    Toon(GhostLilac)
  }
  #for (S, -1, 1, 2)
    union {
      cone { <0, 0, 0>, 3, <0, -9, -1>, 1.6 }
      sphere { <0, -9, -1>, 1.9 }
      rotate z * (S * Arms) translate <S * 7.5, 16, -1>
      Toon(GhostLilac)
    }
    // Hollow eyes: dark ovals with a cold glint.
    sphere { 0, 1 scale <2.5, 3.6, 1.2> translate <S * 3.6, 21, -8.4> Flat(<0.2, 0.12, 0.32>) }
    sphere { <S * 3.6 - 0.8, 22.4, -9.6>, 0.9 Plain(Ice) }
  #end
  #if (Wail)
    sphere { 0, 1 scale <3, 4, 1.4> translate <0, 14.5, -8.6> Plain(<0.2, 0.12, 0.32>) }
  #else
    sphere { 0, 1 scale <1.8, 1.2, 1> translate <0, 15.2, -8.8> Plain(<0.2, 0.12, 0.32>) }
  #end
  rotate x * -Lean
  translate y * Hover
}

#if (Pattern = 2)
  Place(union { object { Ghost } IceBlock(13, 38) })
#else
  Place(Ghost)
#end
