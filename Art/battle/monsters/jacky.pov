// Jacky, the boss: a tall reaper in a tattered violet cloak with a grinning pumpkin head that burns inside,
// and a great scythe. Pattern 0 floats (bobbing, the cloak's hem waving), 1 slashes (0 and 1 the wind-up that
// flickers, 2 the swing, 3 the follow-through, 4 recovering), 5 casts (hands raised round a dark orb),
// 2 frozen, 3 the sign face.
#include "figure.inc"
#ifndef (Pattern) #declare Pattern = 0; #end

#declare Hover = 6 + 1.5 * sin(radians(Frame * 90)); #declare Scythe = 20; #declare Lean = 0; #declare Twist = 0;
#declare Cast = 0; #declare Burn = 1;
#if (Pattern = 1)
  #declare Hover = 6;
  #switch (Frame)
    #case (0) #declare Scythe = 140; #declare Lean = -8; #declare Twist = 30; #declare Burn = 1.3; #break
    #case (1) #declare Scythe = 150; #declare Lean = -10; #declare Twist = 34; #declare Burn = 1.6; #break
    #case (2) #declare Scythe = 40; #declare Lean = 8; #declare Twist = -20; #break
    #case (3) #declare Scythe = -10; #declare Lean = 9; #declare Twist = -38; #break
    #case (4) #declare Scythe = 10; #declare Lean = 6; #declare Twist = -10; #break
  #end
#end
#if (Pattern = 5) #declare Cast = 1; #declare Burn = 1.2 + 0.4 * Frame; #end

#declare Hand = sphere { 0, 2.6 Toon(Bone) }

#declare Reaper = union {
  // The cloak: a wide cone with a ragged hem.
  blob {
    threshold 0.5
    cylinder { <0, 20, 0>, <0, 46, 0>, 15, 1 }
    sphere { <0, 48, 0>, 16, 1 }
    #for (K, 0, 9)
      sphere { vrotate(<13, 3 + 2.5 * sin(radians(Frame * 90 + K * 100)), 0>, y * K * 36), 9, 1 }
      sphere { vrotate(<8, 12, 0>, y * (K * 36 + 18)), 9, 0.8 }
    #end
    Toon(ReaperCloak * 1.3)
  }
  // A high hood behind the head, and spiked shoulder plates.
  intersection {
    sphere { <0, 60, 2>, 13.5 }
    plane { -z, -1 }
    Toon(ReaperCloak * 0.75)
  }
  #for (S, -1, 1, 2)
    union {
      sphere { 0, 1 scale <7, 4, 7> Toon(GunDark) }
      cone { <0, 2, 0>, 2.6, <S * 3, 10, 1>, 0 Toon(Bone) }
      cone { <S * 3, 1, 2>, 2.2, <S * 7, 7, 3>, 0 Toon(Bone) }
      translate <S * 12, 51, 0>
    }
  #end
  // Collar and a sash of bone-white.
  torus { 10, 2.4 translate y * 50 Toon(ReaperCloak * 0.8) }
  torus { 11.2, 1.4 rotate z * 18 translate y * 34 Toon(Bone) }
  // The pumpkin head, its carved face glowing.
  union {
    #for (K, 0, 5)
      sphere { <0, 0, 0>, 1 scale <6, 9.4, 9.4> translate <2.4, 0, 0> rotate y * K * 60 Toon(Pumpkin) }
    #end
    cylinder { <0, 8, 0>, <1.5, 13, 1>, 1.6 Toon(Moss * 0.8) }
    union {
      prism { linear_sweep linear_spline 0, 1, 4, <-2, 0>, <2, 0>, <0, 3.2>, <-2, 0> rotate x * -90 translate <-4.2, 1.4, -10.3> }
      prism { linear_sweep linear_spline 0, 1, 4, <-2, 0>, <2, 0>, <0, 3.2>, <-2, 0> rotate x * -90 translate <4.2, 1.4, -10.3> }
      prism { linear_sweep linear_spline 0, 1, 9, <-6, 0>, <-4, -2.5>, <-2, -1>, <0, -3>, <2, -1>, <4, -2.5>, <6, 0>, <0, -1.2>, <-6, 0>
              rotate x * -90 translate <0, -2.5, -10.1> }
      Plain(Lightning * Burn + Fire * (1 - Burn * 0.5))
    }
    translate <0, 60, 0>
  }
  // Hands, and the scythe in the right one.
  // Wide ragged sleeves.
  #local HandL = (Cast ? <9, 58, -10> : <10, 36, -10>);
  #local HandR = (Cast ? <-9, 58, -10> : <-12, 38, -8>);
  cone { <12, 50, 0>, 5.5, HandL + <0, 1, 2>, 3.6 Toon(ReaperCloak * 1.15) }
  cone { <-12, 50, 0>, 5.5, HandR + <0, 1, 2>, 3.6 Toon(ReaperCloak * 1.15) }
  #if (Cast)
    object { Hand translate <-9, 58, -10> } object { Hand translate <9, 58, -10> }
    sphere { <0, 66, -14>, 4 + Frame Plain(Arcane) }
    sphere { <0, 66, -14>, 2 + Frame * 0.6 Plain(Paper) }
  #else
    object { Hand translate <10, 36, -10> }
  #end
  union {
    cylinder { <0, -24, 0>, <0, 30, 0>, 1.3 Toon(WoodDark) }
    // The blade, a long crescent at the top of the shaft.
    difference {
      cylinder { <0, 0, -0.7>, <0, 0, 0.7>, 19 }
      cylinder { <6, -5, -1>, <6, -5, 1>, 18 }
      box { <-20, -20, -2>, <0, 20, 2> }
      rotate y * 30 translate <0, 20, -2>
      Toon(Paper * 0.8 + Ice * 0.2)
    }
    // The blade's cutting edge burns violet.
    intersection {
      difference { cylinder { <0, 0, -0.9>, <0, 0, 0.9>, 19.3 } cylinder { <0, 0, -1>, <0, 0, 1>, 17.6 } }
      box { <0, -20, -2>, <20, 20, 2> }
      rotate y * 30 translate <0, 20, -2>
      Plain(Arcane)
    }
    object { Hand translate <0, 0, 0> }
    rotate x * -Scythe
    translate <-12, 38, -8>
  }
  rotate y * Twist
  rotate x * -Lean
  translate y * Hover
}

#if (Pattern = 2)
  Place(union { object { Reaper } IceBlock(20, 70) })
#else
  Place(Reaper)
#end
