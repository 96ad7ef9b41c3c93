// Euis, the companion mage on the fortress: a girl in a violet robe and a tall star-pointed hat, with long
// golden hair and a staff crowned by a dawn crystal. She faces the field. Pose 0 and 1 breathe (the second a
// little lower, the hat's tip swaying), pose 2 casts: the staff thrust up to her right, its crystal ablaze
// where the sparkles burst.
#include "figure.inc"
#ifndef (Pose) #declare Pose = 0; #end

#declare Low = (Pose = 1 ? -0.6 : 0);
#declare Tip = (Pose = 1 ? 6 : (Pose = 2 ? -12 : 0));

#declare Hat = union {
  cone { <0, 0, 0>, 10, <0, 13, 3>, 3.4 Toon(Arcane * 0.8) }
  cone { <0, 15, 3>, 3.4, <0, 20, 10>, 0 rotate z * Tip Toon(Arcane * 0.8) }
  torus { 10.5, 1.6 Toon(Gold) }
  cylinder { <0, -0.2, 0>, <0, 0.2, 0>, 15 Toon(Arcane * 0.7) }
  sphere { <0, 20, 10>, 1.4 rotate z * Tip Plain(Lightning) }
}

#declare Head = union {
  sphere { 0, 9.2 Toon(Skin) }
  // Golden hair: a cap, side locks and a long fall down the back.
  difference {
    sphere { <0, 1, 1.2>, 9.9 }
    box { <-11, -12, -12>, <11, 2.2, -3.5> }
    Toon(Gold)
  }
  #for (S, -1, 1, 2)
    cone { <S * 7.4, 1, -2>, 3.2, <S * 8.6, -12, 0>, 1.8 Toon(Gold) }
  #end
  cone { <0, 0, 5>, 8, <0, -18, 7>, 4.5 Toon(Gold * 0.92) }
  Eye(<-3.4, -0.8, -7.3>, 2.8) Eye(<3.4, -0.8, -7.3>, 2.8)
  sphere { <-5.6, -4, -6.4>, 1.5 Plain(Blush) } sphere { <5.6, -4, -6.4>, 1.5 Plain(Blush) }
  intersection { torus { 1.4, 0.4 rotate x * 90 } box { <-2, -2, -1>, <2, -0.3, 1> } translate <0, -4.2, -8.9> Plain(Ink) }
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
  sphere { <0, 22, 0>, 6.6 Toon(Arcane * 0.8) }
  object { Head translate y * 33 }
  #if (Pose = 2)
    // Casting: the right arm thrusts the staff up and out; the left hand opens towards the field.
    union { cylinder { <-5, 22, 0>, <-12, 32, -4>, 2 } sphere { <-12, 32, -4>, 2.2 } Toon(Arcane * 0.8) }
    sphere { <-12, 33, -4.5>, 2 Toon(Skin) }
    object { Staff rotate z * 25 translate <-12, 33, -4.5> }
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

// At four fifths of the model's size, so that her hat stays in the frame.
Place(object { Mage scale 0.8 })
