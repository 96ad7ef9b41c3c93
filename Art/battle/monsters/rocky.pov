// The rocky: a squat terracotta boulder with a cap of moss, stubby arms and feet and a scowl; slow and hard.
// Pattern 0 waddles (rocking from foot to foot), 1 attacks (arms up, slam, recover), 2 frozen, 3 sign face.
#include "figure.inc"
#ifndef (Pattern) #declare Pattern = 0; #end

#declare Roll = 0; #declare Drop = 0; #declare ArmUp = 10; #declare Step = 0;
#if (Pattern = 0)
  #declare Roll = (Frame = 0 ? 0 : (Frame = 1 ? 9 : -9));
  #declare Step = (Frame = 1 ? 1 : (Frame = 2 ? -1 : 0));
  #declare ArmUp = 10 + 12 * Step;
#end
#if (Pattern = 1)
  #switch (Frame)
    #case (0) #declare ArmUp = 150; #declare Drop = -1; #break
    #case (1) #declare ArmUp = 20; #declare Drop = 2.5; #break
    #case (2) #declare ArmUp = 40; #declare Drop = 0.8; #break
  #end
#end

#macro Limb(S, Up)
  union {
    sphere { <0, 0, 0>, 4.2 ToonTurned(RockyClay, <-Up, 0, 0>) }
    sphere { <0, -4.5, -1.5>, 4.6 ToonTurned(RockyClay * 0.9, <-Up, 0, 0>) }
    rotate x * -Up translate <S * 14, 17, -1>
  }
#end

#declare Rock = union {
  union {
    blob {
      threshold 0.5
      sphere { <0, 15, 0>, 22, 1 } sphere { <5, 24, -2>, 12, 0.7 } sphere { <-6, 21, 3>, 12, 0.7 }
      sphere { <0, 6, 0>, 18, 0.6 }
      Toon(RockyClay)
    }
    // Moss in tufts over the crown, never a level cap, and cracks and pebbles on the hide: a boulder, not a pot.
    intersection {
      blob { threshold 0.5 sphere { <0, 15, 0>, 22.6, 1 } sphere { <5, 24, -2>, 12.6, 0.7 } sphere { <-6, 21, 3>, 12.6, 0.7 } }
      union {
        sphere { <-5, 30, -4>, 8.5 } sphere { <6, 31, -1>, 7.5 } sphere { <0, 33, 5>, 9 } sphere { <-11, 24, 2>, 4.5 }
      }
      Toon(RockyMoss)
    }
    sphere { <8, 15, -9>, 2.2 Toon(RockyClay * 0.8) } sphere { <-9, 9, -8>, 1.8 Toon(RockyClay * 0.8) }
    #local Crack = union {
      cylinder { <0, 0, 0>, <2.2, -3, 0>, 0.45 } cylinder { <2.2, -3, 0>, <1.4, -6.2, 0>, 0.45 }
      cylinder { <2.2, -3, 0>, <4.4, -4.2, 0>, 0.4 }
    }
    object { Crack translate <7.5, 22, -10.2> Plain(Ink) }
    object { Crack scale <-1, 1, 1> translate <-8.5, 12, -10.6> Plain(Ink) }
    // A heavy brow over small fierce eyes.
    box { <-9, 0, -2>, <9, 2.5, 2> rotate z * 0 translate <0, 20, -10.5> Toon(RockyClay * 0.85) }
    Eye(<-4.5, 17, -11.4>, 2.7) Eye(<4.5, 17, -11.4>, 2.7)
    cylinder { <-3.5, 10, -12.8>, <3.5, 10.6, -12.8>, 0.7 Plain(Ink) }
    sphere { 0, 1 scale <1.6, 1.1, 0.8> translate <-2.6, 11, -12.5> Plain(Bone) }
    Limb(-1, ArmUp) Limb(1, ArmUp)
    rotate z * Roll
    translate y * -Drop
  }
  #for (S, -1, 1, 2)
    sphere { 0, 1 scale <4.6, 3, 5.4> translate <S * 7, 2.5 + (Step * S > 0 ? 2 : 0), -2> Toon(RockyClay * 0.8) }
  #end
}

#if (Pattern = 2)
  Place(union { object { Rock } IceBlock(19, 28) })
#else
  Place(Rock)
#end
