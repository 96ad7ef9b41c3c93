// The hero: a boy in a blue tunic and a red scarf, spiky brown hair, big eyes. Part 0 is the body (torso,
// arms and head), 1 the legs, 2 the hero lying fainted. The hands belong to the gun's picture, at the grip.
#ifndef (Part) #declare Part = 0; #end
#include "figure.inc"
#ifndef (GripX) #declare GripX = -1.5; #declare GripY = 13.5; #declare GripZ = -8; #end
#ifndef (GunSwing) #declare GunSwing = 0; #declare GunPitch = 0; #end

#declare Phase = Frame * 90;
#declare Bob = (Part = 0 & Frame = 1 ? -0.7 : 0);

#macro Boot(S, Swing, Lift)
  union {
    cylinder { <0, 0, 0>, <0, -7, 0>, 2.6 ToonTurned(HeroTrousers, <Swing, 0, 0>) }
    sphere { <0, 0, 0>, 1 scale <3.1, 2.3, 3.9> translate <0, -8.6, -1.2> ToonTurned(Leather, <Swing, 0, 0>) }
    torus { 2.7, 0.7 translate y * -6.2 ToonTurned(Leather * 0.8, <Swing, 0, 0>) }
    rotate x * Swing translate <S * 3.3, 11 + Lift, 0>
  }
#end

#declare Legs = union {
  #local A = 26 * sin(radians(Phase));
  #local LiftL = (Frame = 2 ? 1.6 : 0) + max(0, -A) * 0.03;
  #local LiftR = (Frame = 0 ? 0 : max(0, A) * 0.03);
  Boot(1, A, LiftL)
  Boot(-1, -A, LiftR)
  // Hips under the tunic's hem.
  sphere { <0, 0, 0>, 1 scale <6, 2.6, 4.4> translate y * 11 Toon(HeroTrousers) }
}

#declare Head = union {
  sphere { <0, 0, 0>, 10.2 Toon(Skin) }
  // Hair: a cap over the crown and the back, and spikes swept up and back.
  difference {
    sphere { <0, 1.6, 1.4>, 11 }
    box { <-12, -12, -14>, <12, 1.8, -2.5> }
    box { <-12, -14, -14>, <12, -4, 14> }
    Toon(Hair)
  }
  // Five big spikes swept up and back.
  #for (K, 0, 4)
    #local A = K * 40 - 80;
    cone { vrotate(<0, 8, 3>, y * A), 5.2, vrotate(<0, 11, 12.5>, y * A * 1.25), 0 Toon(Hair) }
  #end
  cone { <0, 9.5, -1>, 4.8, <-1, 14, 5>, 0 Toon(Hair) }
  // Fringe over the brow.
  #for (K, -1, 1)
    cone { <K * 4, 6.5, -7>, 3.4, <K * 5.2, 1.8, -10.2>, 0 Toon(Hair) }
  #end
  sphere { <10.1, -0.8, 0>, 2.3 Toon(Skin) } sphere { <-10.1, -0.8, 0>, 2.3 Toon(Skin) }
  #if (Part = 2)
    // Out cold: eyes squeezed to crosses.
    #for (S, -1, 1, 2)
      union {
        cylinder { <-1.6, -1.6, 0>, <1.6, 1.6, 0>, 0.5 } cylinder { <-1.6, 1.6, 0>, <1.6, -1.6, 0>, 0.5 }
        Plain(Ink) translate <S * 3.9, -0.6, -9.6>
      }
    #end
  #else
    Eye(<-3.9, -0.6, -8.3>, 2.9) Eye(<3.9, -0.6, -8.3>, 2.9)
    // Brows set in resolve.
    cylinder { <-5.8, 3.6, -9>, <-2.2, 3.1, -9.6>, 0.55 Plain(Hair * 0.6) }
    cylinder { <5.8, 3.6, -9>, <2.2, 3.1, -9.6>, 0.55 Plain(Hair * 0.6) }
  #end
  sphere { <-6.4, -4, -7.2>, 1.6 Plain(Blush) } sphere { <6.4, -4, -7.2>, 1.6 Plain(Blush) }
  // A small determined mouth.
  intersection { torus { 1.8, 0.45 rotate x * 90 } box { <-3, -3, -1>, <3, -0.6, 1> } translate <0, -4, -9.9> Plain(Ink) }
}

#declare Torso = union {
  // Tunic, wider at the hem.
  cone { <0, 11, 0>, 7.2, <0, 24, 0>, 5.4 Toon(HeroBlue) }
  sphere { <0, 24, 0>, 5.6 Toon(HeroBlue) }
  torus { 7.1, 1.0 translate y * 11.4 Toon(HeroBlue * 0.8) }
  // Belt and buckle.
  torus { 6.9, 1.3 translate y * 14.2 Toon(Leather) }
  box { <-1.6, 12.8, -8.4>, <1.6, 15.6, -6.8> Toon(Gold) }
  // Arms reach for the grip.
  // The right hand holds the grip, the left the fore-end, 7 points ahead along the gun.
  #local Grip = <GripX, GripY, GripZ>;
  #for (S, -1, 1, 2)
    #local Sh = <S * 6.2, 22.5, 0>;
    #local Hand = (S < 0 ? Grip + <0, 0, 1.2> : Grip + vrotate(<0, 0, -5.8>, <GunPitch, GunSwing, 0>));
    #local Elbow = (Sh + Hand) / 2 + <S * 2.2, -1.5, 1.2>;
    sphere { Sh, 2.9 Toon(HeroBlue) }
    cylinder { Sh, Elbow, 2.6 Toon(HeroBlue) }
    sphere { Elbow, 2.2 Toon(Skin) }
    cylinder { Elbow, Hand, 2.0 Toon(Skin) }
  #end
  // The scarf, its tail flying behind.
  torus { 5.2, 2.1 translate y * 26 Toon(ScarfRed) }
  #local Flap = (Frame = 1 ? 1.5 : -1);
  union {
    cone { <2, 25.5, 4.5>, 2.2, <4.5, 22 + Flap, 12>, 1.2 }
    sphere { <4.5, 22 + Flap, 12>, 1.2 }
    cone { <-1, 25.5, 5>, 1.9, <0.5, 20 - Flap, 11>, 1.0 }
    sphere { <0.5, 20 - Flap, 11>, 1.0 }
    Toon(ScarfRed)
  }
}

#declare Body = union {
  object { Torso }
  object { Head scale 0.94 translate <0, 34.2, 0> }
  translate y * Bob
}

#if (Part = 0)
  Place(Body)
#end
#if (Part = 1)
  Place(Legs)
#end
#if (Part = 2)
  // Flat on his back, head to the left, swirling stars above him in turn.
  #declare Down = union {
    object { Body } object { Legs }
    rotate x * 90 rotate y * -72 translate <0, 8, 0>
  }
  Place(Down)
  #for (K, 0, 2)
    #local A = K * 120 + Frame * 60;
    union {
      #for (P, 0, 4) cone { <0, 0, 0>, 1.3, vrotate(<0, 0, -3.2>, y * (P * 72)), 0 } #end
      rotate x * 90
      translate <-16 + 7 * cos(radians(A)), 21 + 2.4 * sin(radians(A)), -14>
      Toon(Lightning)
    }
  #end
#end
