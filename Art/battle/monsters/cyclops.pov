// The cyclops: a broad ochre giant with one great eye and a hand cannon; he stands off and fires bursts.
// Pattern 0 is the body (two breaths), 4 the legs (a stride), 2 frozen, 3 the sign face. The cannon's mouth is
// at GunX, GunY, GunZ in his own axes, swung and pitched by GunSwing, GunPitch from its rest.
#include "figure.inc"
#ifndef (Pattern) #declare Pattern = 0; #end
#ifndef (GripX) #declare GripX = -16; #declare GripY = 30; #declare GripZ = -14; #end
#ifndef (GunSwing) #declare GunSwing = 0; #declare GunPitch = 0; #end

#declare Breath = (Pattern = 0 & Frame = 1 ? 1 : 0);
#declare Stride = (Pattern = 4 ? 20 * sin(radians(Frame * 90)) : 0);

#declare Cannon = union {
  // The grip at the origin, the mouth 30 points ahead along -z.
  cylinder { <0, 0, 6>, <0, 0, -14>, 6 Toon(GunDark) }
  cone { <0, 0, -14>, 4.5, <0, 0, -29>, 5.6 Toon(GunSteel) }
  torus { 5.6, 1.2 rotate x * 90 translate <0, 0, -29> Toon(Copper) }
  torus { 6, 1.3 rotate x * 90 translate <0, 0, -4> Toon(Copper) }
  torus { 6, 1.3 rotate x * 90 translate <0, 0, 4> Toon(Copper) }
  sphere { <0, 0, 0>, 5.4 Toon(CyclopsOchre) }
  rotate x * GunPitch rotate y * GunSwing translate <GripX, GripY, GripZ>
}

#declare Upper = union {
  blob {
    threshold 0.5
    sphere { <0, 40, 0>, 34, 1 } sphere { <0, 56, -2>, 22, 0.8 } sphere { <0, 24, 0>, 26, 0.7 }
    Toon(CyclopsOchre)
  }
  // Straps and a belly plate.
  cone { <0, 26, 0>, 19.5, <0, 18, 0>, 20.5 Toon(Leather) }
  torus { 19.6, 1.8 translate y * 26 Toon(WoodDark) }
  // One great eye under a heavy brow, a wide mouth, a single horn.
  union {
    Eye(<0, 0, 0>, 8.5)
    box { <-10, 8, -4>, <10, 11, 2> rotate x * -10 Toon(CyclopsOchre * 0.85) }
    translate <0, 58, -15>
  }
  intersection { torus { 7, 1.3 rotate x * 90 } box { <-9, -9, -2>, <9, -2, 2> } translate <0, 50, -20> Plain(Ink) }
  cone { <0, 70, -6>, 4.5, <0, 82, -2>, 0 Toon(Bone) }
  // The left arm braces the cannon; the right holds it.
  union { sphere { <0, 0, 0>, 9 } cylinder { <0, 0, 0>, <6, -14, -6>, 8 } sphere { <6, -14, -6>, 8.4 }
          Toon(CyclopsOchre) translate <26, 46, 0> }
  union { sphere { <0, 0, 0>, 9 } cylinder { <0, 0, 0>, <GripX + 26, GripY - 46, GripZ>, 8 } Toon(CyclopsOchre)
          translate <-26, 46, 0> }
  object { Cannon }
  translate y * -Breath
}

#macro Leg(S, A)
  union {
    cylinder { <0, 0, 0>, <0, -16, 0>, 9.5 } sphere { 0, 9.6 }
    sphere { 0, 1 scale <9.5, 5.5, 11> translate <0, -17, -3> }
    Toon(CyclopsOchre * 0.9)
    rotate x * A translate <S * 13, 21, 0>
  }
#end
#declare Legs = union { Leg(-1, Stride) Leg(1, -Stride) }

#switch (Pattern)
  #case (4) Place(Legs) #break
  #case (2) Place(union { object { Upper } object { Legs } IceBlock(40, 70) }) #break
  #case (3) Place(union { object { Upper } object { Legs } }) #break
  #else Place(Upper)
#end
