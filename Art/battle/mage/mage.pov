// Euis, the companion mage on the fortress: a girl in a violet robe and a tall star-pointed hat, with long
// golden hair framing a softly lit face, big violet eyes, and a staff crowned by a dawn crystal. She faces the field. Pose 0 and 1 breathe (the second a
// little lower, the hat's tip swaying), pose 2 casts: the staff thrust up to her right, its crystal ablaze
// where the sparkles burst.
#include "figure.inc"
#ifndef (Pose) #declare Pose = 0; #end

#declare Low = (Pose = 1 ? -0.6 : 0);
#declare Tip = (Pose = 1 ? 6 : (Pose = 2 ? -12 : 0));

// Skin lit softly: the face keeps its colour over most of its front and takes only a warm, light shade at its
// lower right, so that at game size it never reads as a dark muzzle under the eyes.
#macro SoftSkin()
  #declare PartId = PartId + 1;
  #if (IdPass)
    texture { IdPigment(PartId) finish { Unlit } }
  #else
    texture {
      pigment { slope { Light } color_map { [0.40 rgb Skin * <0.93, 0.82, 0.8>] [0.42 rgb Skin] [0.86 rgb Skin]
                                            [0.88 rgb Skin * 0.6 + 0.4] } }
      finish { Unlit }
    }
  #end
#end

// A girl's eye: a tall white, a large violet iris, a pupil, two glints and a lash line over it.
#macro MageEye(P, R, S)
  union {
    sphere { 0, R scale <0.85, 1.15, 0.6> Flat(Paper) }
    sphere { <0, -0.1, -0.3> * R, R * 0.72 scale <0.85, 1.1, 0.6> Plain(Arcane * 0.75) }
    sphere { <0, -0.05, -0.5> * R, R * 0.42 scale <0.85, 1.1, 0.6> Plain(Ink) }
    sphere { <-0.25, 0.38, -0.72> * R, R * 0.2 Plain(Paper) }
    sphere { <0.22, -0.35, -0.72> * R, R * 0.1 Plain(Paper) }
    // The lash line, thick at the outer corner.
    intersection { torus { R * 0.95, R * 0.16 rotate x * 90 scale <0.9, 1.15, 1> }
                   box { <-2 * R, 0.35 * R, -R>, <2 * R, 2 * R, R> } translate z * -0.55 * R Plain(Ink) }
    sphere { <S * 0.8, 0.62, -0.5> * R, R * 0.2 Plain(Ink) }
    translate P
  }
#end

#declare Hat = union {
  cone { <0, 0, 0>, 10, <0, 13, 3>, 3.4 Toon(Arcane * 0.8) }
  cone { <0, 15, 3>, 3.4, <0, 18.5, 9.5>, 0 rotate z * Tip Toon(Arcane * 0.8) }
  torus { 10.5, 1.6 Toon(Gold) }
  cylinder { <0, -0.2, 0>, <0, 0.2, 0>, 15 Toon(Arcane * 0.7) }
  sphere { <0, 18.5, 9.5>, 1.4 rotate z * Tip Plain(Lightning) }
}

#declare Head = union {
  sphere { 0, 9.2 SoftSkin() }
  // Golden hair: a cap under the hat, locks framing the cheeks down to the shoulders, and a long fall
  // down the back.
  difference {
    sphere { <0, 1, 1.2>, 9.9 }
    box { <-11, -12, -12>, <11, 2.2, -3.5> }
    Toon(Gold)
  }
  #for (S, -1, 1, 2)
    union {
      cone { <S * 7.6, 4, -4.5>, 3.3, <S * 8.4, -6, -5>, 2.4 }
      cone { <S * 8.4, -6, -5>, 2.4, <S * 7.8, -15, -3.5>, 0.8 }
      sphere { <S * 8.4, -6, -5>, 2.4 }
      Toon(Gold)
    }
  #end
  cone { <0, 0, 5>, 8, <0, -18, 8>, 4.5 Toon(Gold * 0.92) }
  MageEye(<-3.3, -0.6, -7.9>, 2.5, -1) MageEye(<3.3, -0.6, -7.9>, 2.5, 1)
  sphere { <-5.9, -3.9, -6.6>, 1.5 scale <1.2, 0.8, 1> Plain(Blush) }
  sphere { <5.9, -3.9, -6.6>, 1.5 scale <1.2, 0.8, 1> Plain(Blush) }
  // A small smile.
  intersection { torus { 1.3, 0.36 rotate x * 90 } box { <-2, -2, -1>, <2, -0.3, 1> } translate <0, -3.9, -8.95> Plain(Ink) }
  object { Hat translate y * 5.5 }
}

#declare Staff = union {
  cylinder { <0, -22, 0>, <0, 12, 0>, 1.1 Toon(Wood) }
  torus { 2.2, 0.7 translate y * 12 Toon(Gold) }
  #for (K, 0, 2) cone { vrotate(<2, 12, 0>, y * K * 120), 0.7, vrotate(<2.6, 17, 0>, y * K * 120), 0 Toon(Gold) } #end
  sphere { 0, 1 scale <2.6, 3.6, 2.6> translate y * 16.5 Toon(Ice * (Pose = 2 ? 1.1 : 0.9)) }
  #if (Pose = 2) sphere { <0, 16.5, 0>, 1.5 Plain(Paper) } #end
}

#declare Mage = union {
  // The robe, flared at the hem, with a gold trim and a sash.
  cone { <0, 0, 0>, 12, <0, 22, 0>, 6 Toon(Arcane * 0.8) }
  torus { 11.6, 1.2 translate y * 1 Toon(Gold) }
  torus { 7.3, 1.3 translate y * 15 Toon(Bone) }
  // The shoulders stay under the chin, so that the whole face shows.
  sphere { <0, 20.5, 0>, 6.4 Toon(Arcane * 0.8) }
  // A white collar and a golden clasp under the chin.
  torus { 4.6, 1.2 translate y * 24.6 Toon(Bone) }
  sphere { <0, 23.6, -5.2>, 1.4 Toon(Gold) }
  object { Head translate y * 35 }
  #if (Pose = 2)
    // Casting: the right arm thrusts the staff up and out; the left hand opens towards the field.
    union { cylinder { <-5, 22, 0>, <-13.5, 35.5, -4>, 2 } sphere { <-13.5, 35.5, -4>, 2.2 } Toon(Arcane * 0.8) }
    sphere { <-13.5, 36.5, -4.5>, 2 Toon(Skin) }
    object { Staff rotate z * 25 translate <-13.5, 36.5, -4.5> }
    union { cylinder { <5, 22, 0>, <10, 16, -5>, 2 } Toon(Arcane * 0.8) }
    sphere { <10.5, 15.5, -5.5>, 2 Toon(Skin) }
  #else
    union { cylinder { <-5, 22, 0>, <-9, 12, -3>, 2 } Toon(Arcane * 0.8) }
    sphere { <-9.5, 11.5, -3.6>, 2 Toon(Skin) }
    object { Staff translate <-9.5, 11.5 + 7, -3.6> }
    union { cylinder { <5, 22, 0>, <7, 12, -4>, 2 } Toon(Arcane * 0.8) }
    sphere { <7, 11.5, -4.6>, 2 Toon(Skin) }
  #end
  translate y * Low
}

// At three quarters of the model's size, so that her hat stays in the frame.
Place(object { Mage scale 0.75 })
