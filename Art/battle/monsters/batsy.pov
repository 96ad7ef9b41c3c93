// The batsy: a round violet bat with great ears and pink-lined wings; it hovers and spits venom.
// Pattern 0 flaps (up, level, down), 1 attacks (wings back, spit, spit, recover), 2 frozen, 3 sign face.
#include "figure.inc"
#ifndef (Pattern) #declare Pattern = 0; #end

#declare Flap = 0; #declare Hover = 12; #declare Mouth = 0; #declare Lean = 0;
#if (Pattern = 0)
  #declare Flap = (Frame = 0 ? 40 : (Frame = 1 ? 0 : -35));
  #declare Hover = 12 + (Frame = 2 ? -1.5 : 1);
#end
#if (Pattern = 1)
  #switch (Frame)
    #case (0) #declare Flap = 55; #declare Lean = -14; #break
    #case (1) #declare Flap = -30; #declare Lean = 18; #declare Mouth = 1; #break
    #case (2) #declare Flap = -20; #declare Lean = 12; #declare Mouth = 1; #break
    #case (3) #declare Flap = 10; #declare Lean = 0; #break
  #end
#end
#if (Pattern = 2) #declare Flap = 62; #end

#macro Wing(S)
  union {
    prism { linear_sweep linear_spline -0.6, 0.6, 7,
            <0, 0>, <8, 6>, <16, 2>, <14, -3>, <10, -1>, <6, -4>, <0, 0>
            rotate x * -90 ToonTurned(BatViolet * 0.85, <0, 0, S * Flap>) }
    prism { linear_sweep linear_spline -0.8, -0.5, 6, <1.5, 0>, <8, 4.2>, <14, 1.4>, <10, -0.3>, <6, -2.4>, <1.5, 0>
            rotate x * -90 Plain(BatPink) }
    scale <S, 1, 1>
    rotate z * (S * Flap)
    rotate y * (S * 28)
    translate <S * 6, 2, 1.5>
  }
#end

#declare Bat = union {
  sphere { <0, 0, 0>, 8.2 Toon(BatViolet) }
  sphere { <0, 0, 0>, 1 scale <5, 4.4, 2> translate <0, -2, -6.8> Toon(BatPink) }
  #for (S, -1, 1, 2)
    cone { <S * 4, 5.5, 0>, 3.4, <S * 7.5, 13, 1>, 0 Toon(BatViolet) }
    cone { <S * 4.1, 6, -1.6>, 2, <S * 7, 11.5, -1.2>, 0 Plain(BatPink) }
    sphere { <S * 3, -7.5, 0>, 1.4 Toon(BatViolet * 0.8) }
  #end
  Eye(<-3.2, 1.6, -6.8>, 2.8) Eye(<3.2, 1.6, -6.8>, 2.8)
  #if (Mouth)
    sphere { 0, 1 scale <2.8, 2.2, 1> translate <0, -2.5, -8.2> Plain(<0.4, 0.05, 0.2>) }
  #end
  cone { <-1.6, -2.4, -8.4>, 0.7, <-1.4, -4.4, -8.2>, 0 Plain(Paper) }
  cone { <1.6, -2.4, -8.4>, 0.7, <1.4, -4.4, -8.2>, 0 Plain(Paper) }
  Wing(-1) Wing(1)
  rotate x * -Lean
  translate y * Hover
}

#if (Pattern = 2)
  Place(union { object { Bat } IceBlock(16, 27) })
#else
  Place(Bat)
#end
