// The trolly: a hulking blue troll with tusks, a knot of hair and a club; strong and slow. Pattern 0 is the
// body walking (a heavy sway), 4 the legs walking (a stride), 1 the body attacking (club raised, smash,
// follow-through), 2 frozen (whole), 3 the sign face. The legs frames are drawn under the body frames.
#include "figure.inc"
#ifndef (Pattern) #declare Pattern = 0; #end

#declare Sway = 0; #declare Club = 30; #declare Hunch = 0; #declare Stride = 0;
#if (Pattern = 0) #declare Sway = 5 * sin(radians(Frame * 90)); #declare Club = 30 + 8 * cos(radians(Frame * 90)); #end
#if (Pattern = 4) #declare Stride = 22 * sin(radians(Frame * 90)); #end
#if (Pattern = 1)
  #switch (Frame)
    #case (0) #declare Club = 175; #declare Hunch = -10; #break
    #case (1) #declare Club = 70; #declare Hunch = 12; #break
    #case (2) #declare Club = 40; #declare Hunch = 10; #break
  #end
#end

#declare Upper = union {
  blob {
    threshold 0.5
    sphere { <0, 36, 2>, 30, 1 } sphere { <0, 52, -3>, 20, 1 } sphere { <0, 24, 0>, 24, 0.6 }
    Toon(TrollBlue)
  }
  // Loincloth and belt.
  cone { <0, 27, 1>, 16.5, <0, 18, 1>, 18 Toon(Leather) }
  torus { 16.6, 1.6 translate y * 27 Toon(WoodDark) }
  // Head: brow, eyes, nose, tusks, horns and a knot of hair.
  union {
    sphere { <0, 0, 0>, 12 Toon(TrollBlue) }
    box { <-9, 2.4, -12.5>, <9, 5, -6> Toon(TrollBlue * 0.85) }
    Eye(<-4.6, 0.6, -10.3>, 3) Eye(<4.6, 0.6, -10.3>, 3)
    sphere { <0, -3, -12.4>, 3.3 Toon(TrollBlue * 0.9 + Blush * 0.1) }
    #for (S, -1, 1, 2)
      cone { <S * 4.6, -6.6, -10.5>, 1.9, <S * 5.6, -1.2, -14>, 0 Toon(Bone) }
      cone { <S * 8.5, 6.5, -1>, 2.8, <S * 13, 13, 1>, 0 Toon(Bone) }
    #end
    sphere { <0, 12, 2>, 4.5 Toon(Hair * 0.8) }
    cone { <0, 14, 3>, 2.5, <0, 19, 7>, 0 Toon(Hair * 0.8) }
    translate <0, 62, -9>
  }
  // The left arm hangs; the right swings the club.
  union {
    cylinder { <0, 0, 0>, <0, -16, -4>, 7 } sphere { <0, -16, -4>, 7.6 }
    Toon(TrollBlue) translate <24, 46, 0>
  }
  union {
    sphere { <0, 0, 0>, 7.5 Toon(TrollBlue) }
    cylinder { <0, 0, 0>, <0, -12, -6>, 7 Toon(TrollBlue) }
    sphere { <0, -13, -7>, 7.2 Toon(TrollBlue) }
    union {
      cone { <0, 0, 0>, 2.4, <0, 0, -30>, 6.5 Toon(Wood) }
      sphere { <0, 0, -30>, 6.5 Toon(Wood) }
      #for (K, 0, 3) cone { vrotate(<0, 5.5, 0>, z * K * 90) + <0, 0, -26>, 1.6, vrotate(<0, 9.5, 0>, z * K * 90) + <0, 0, -26>, 0 Toon(Bone) } #end
      rotate x * (Club - 60)
      translate <0, -14, -8>
    }
    rotate x * (-Club + 30)
    translate <-24, 46, 0>
  }
  rotate x * -Hunch
  rotate z * Sway
}

#macro Leg(S, A)
  union {
    cylinder { <0, 0, 0>, <0, -16, 0>, 8 } sphere { 0, 8.2 }
    sphere { 0, 1 scale <8, 5, 10> translate <0, -17, -3> }
    Toon(TrollBlue * 0.92)
    rotate x * A translate <S * 11, 20, 0>
  }
#end
#declare Legs = union { Leg(-1, Stride) Leg(1, -Stride) }

// Drawn at four fifths of the model's size, so that he fits under his health bar.
#switch (Pattern)
  #case (4) Place(object { Legs scale 0.8 }) #break
  #case (2) Place(union { object { Upper } object { Legs } IceBlock(30, 66) scale 0.8 }) #break
  #case (3) Place(union { object { Upper } object { Legs } scale 0.8 }) #break
  #else Place(object { Upper scale 0.8 })
#end
