// The mountain's props. Thing 0: a snowy pine; 1..4: crystal clusters, from the great one to the least;
// 5 and 6: pines crowding the lower left and lower right corners; 7: the fortress, a square stone keep
// under a steep snow-laden slate roof that holds the orb up, with a timber hall at its side.
#include "props.inc"
#ifndef (Thing) #declare Thing = 0; #end

// A bough tier: a star-sectioned cone, its nine points drooping, R wide and Hgt tall.
#macro Tier(R, Hgt)
  prism { conic_sweep linear_spline 0, 1, 19,
    #for (K, 0, 17)
      #local A = radians(K * 20);
      #local Rr = (mod(K, 2) = 0 ? 1 : 0.72);
      <Rr * cos(A), Rr * sin(A)>,
    #end
    <1, 0>
    scale <R, -Hgt, R> translate y * Hgt }
#end

// A snowy fir, S times its size: a bare trunk, four star-pointed tiers of needles, snow heaped on each tier's
// upper half on the lit side and a cap at the top. Its lowest boughs clear the ground, so its foot shows.
#macro PineTree(S)
  union {
    cylinder { 0, y * 26, 4 Toon(Bark) }
    #for (K, 0, 3)
      #declare B = 22 + K * 22;
      #declare R = 25 - K * 4.5;
      #declare T = 34 - K * 2;
      object { Tier(R, T) rotate y * (K * 10) translate y * B Toon((K = 0 ? PineDark : Pine)) }
      intersection {
        object { Tier(R + 0.6, T + 0.6) rotate y * (K * 10) translate y * (B + 0.3) }
        plane { -y, -(B + T * (K = 3 ? 0.55 : 0.62)) }
        plane { <1, 0, 0.6>, R * 0.15 }
        Toon(Snow)
      }
    #end
    intersection { object { Tier(11.4, 32.6) rotate y * 30 translate y * 88.2 } plane { -y, -108 } Toon(Snow) }
    scale S
  }
#end

// One crystal: a six-sided shaft of Len with a pointed tip, Rad across, leaning out by Lean degrees.
#macro Shaft(Len, Rad, C)
  union {
    prism { linear_sweep linear_spline 0, Len, 7,
            <Rad, 0>, <Rad * 0.5, Rad * 0.87>, <-Rad * 0.5, Rad * 0.87>, <-Rad, 0>, <-Rad * 0.5, -Rad * 0.87>,
            <Rad * 0.5, -Rad * 0.87>, <Rad, 0> }
    prism { conic_sweep linear_spline 0, 1, 7,
            <Rad, 0>, <Rad * 0.5, Rad * 0.87>, <-Rad * 0.5, Rad * 0.87>, <-Rad, 0>, <-Rad * 0.5, -Rad * 0.87>,
            <Rad * 0.5, -Rad * 0.87>, <Rad, 0>
            scale <1, -Rad * 2.2, 1> translate y * (Len + Rad * 2.2) }
    rotate y * 30
    Toon(C)
  }
#end

// A crystal outcrop as wide as its body (R points): a snow-capped boulder split open, a great shaft in the
// middle and smaller ones bursting out round it, the frontmost leaning towards the viewer.
#macro CrystalClump(R, C)
  union {
    // The boulder, low and wide, its top under snow.
    #declare Boulder = union {
      sphere { 0, 1 scale <R * 0.92, R * 0.42, R * 0.8> }
      sphere { 0, 1 scale <R * 0.5, R * 0.36, R * 0.5> translate <-R * 0.45, 0, -R * 0.25> }
      sphere { 0, 1 scale <R * 0.46, R * 0.3, R * 0.46> translate <R * 0.5, 0, -R * 0.3> }
    }
    object { Boulder Toon(Rock) }
    intersection { object { Boulder scale 1.02 } plane { -y, -R * 0.3 } Toon(Snow) }
    // The shafts: one tall and upright, then a ring leaning out.
    object { Shaft(R * 1.7, R * 0.26, C) rotate z * -6 translate <0, R * 0.15, R * 0.1> }
    object { Shaft(R * 1.15, R * 0.2, C * 0.9 + Paper * 0.1) rotate z * 26 translate <-R * 0.3, R * 0.15, 0> }
    object { Shaft(R * 1.0, R * 0.19, C * 0.8 + Ink * 0.2) rotate z * -30 translate <R * 0.32, R * 0.12, R * 0.05> }
    object { Shaft(R * 0.7, R * 0.15, C * 0.9 + Paper * 0.1) rotate x * -18 rotate z * 16
             translate <-R * 0.18, R * 0.2, -R * 0.35> }
    object { Shaft(R * 0.6, R * 0.14, C) rotate x * -16 rotate z * -24 translate <R * 0.3, R * 0.18, -R * 0.38> }
    object { Shaft(R * 0.6, R * 0.15, C) rotate x * 20 rotate z * 40 translate <-R * 0.55, R * 0.1, R * 0.15> }
    // A glint on the great shaft.
    sphere { 0, R * 0.05 scale <1, 2.4, 0.4> translate <-R * 0.12, R * 1.3, -R * 0.27> Flat(Paper) }
  }
#end

// A four-sided pyramid roof, R from the middle to each corner, rising Hgt from its eaves.
#macro Pyramid(R, Hgt)
  prism { conic_sweep linear_spline 0, 1, 5, <R, 0>, <0, R>, <-R, 0>, <0, -R>, <R, 0>
          scale <1, -Hgt, 1> translate y * Hgt }
#end

// A gabled roof along x, Len long, Half wide each side of the ridge, Hgt high.
#macro Gable(Len, Half, Hgt)
  prism { linear_sweep linear_spline -Len / 2, Len / 2, 4, <-Half, 0>, <Half, 0>, <0, Hgt>, <-Half, 0>
          rotate z * 90 rotate y * 90 rotate x * 0 }
#end

#macro Keep()
  union {
    // A terrace of dressed stone the keep stands on.
    cylinder { 0, y * 7, 66 Toon(RockLight) }
    torus { 66, 1 translate y * 7 Inked() }
    // The keep: a square tower of grey stone turned to show two faces, quoins light at its corners.
    union {
      box { <-30, 7, -30>, <30, 92, 30> Toon(Rock) }
      #for (K, 0, 3)
        #for (J, 0, 5)
          box { <-32, 7 + J * 14, -32>, <-22, 14 + J * 14, -22> rotate y * (K * 90) Toon(RockLight) }
        #end
      #end
      // Lit windows on both faces, a door below on the front.
      #for (S, -1, 1, 2)
        #for (J, 0, 1)
          union {
            box { <-4.5, 0, -1>, <4.5, 13, 1> }
            cylinder { <0, 13, -1>, <0, 13, 1>, 4.5 }
            Flat(Gold * 0.6 + Paper * 0.4)
            translate <S * 13, 46 + J * 24, -31> rotate y * (J * 90)
          }
        #end
      #end
      union { box { <-9, 7, -31.5>, <9, 30, -29> } cylinder { <0, 30, -31.5>, <0, 30, -29>, 9 } Toon(WoodDark) }
      // The roof: steep slate, heavy with snow, and a spire holding the orb.
      object { Pyramid(46, 84) translate y * 90 Toon(Slate) }
      intersection { object { Pyramid(46.8, 84.8) translate y * 90 } plane { -y, -148 } Toon(Snow) }
      intersection { object { Pyramid(47, 84.8) translate y * 89.6 } plane { y, 100 } Toon(Snow) }
      cylinder { y * 170, y * 180, 1.8 Toon(Gold) }
      rotate y * 45
    }
    object { Orb(11) translate y * 191 }
    // A timber hall against the keep's right side, its gable roof under snow, smoke from its chimney.
    union {
      box { <0, 7, -20>, <58, 44, 20> Toon(Wood) }
      #for (K, 0, 3) box { <3 + K * 15, 7, -21>, <7 + K * 15, 44, -20> Toon(Bark) } #end
      box { <30, 20, -21.5>, <42, 34, -20> Flat(Gold * 0.6 + Paper * 0.4) }
      prism { linear_sweep linear_spline -3, 61, 4, <-42, -25>, <-42, 25>, <-64, 0>, <-42, -25>
              rotate z * -90 Toon(Snow) }
      box { <44, 50, 2>, <54, 76, 12> Toon(RockLight) }
      translate <20, 0, 18>
    }
    // Firewood stacked by the door, and a sledge.
    #for (K, 0, 2)
      cylinder { <-62, 4 + K * 6, -30 - K * 2>, <-40, 4 + K * 6, -42 - K * 2>, 3.2 Toon(Bark) }
    #end
  }
#end

#macro Corner(Right)
  union {
    object { PineTree(2.1) translate <30, 0, 30> }
    object { PineTree(1.6) translate <105, 0, -40> }
    object { PineTree(1.5) translate <-5, 0, -70> }
    object { PineTree(1.1) translate <60, 0, -100> }
    #if (Right) scale <-1, 1, 1> #end
  }
#end

#switch (Thing)
  #case (0) object { PineTree(1) } #break
  // Each outcrop as wide as its kind's body: 1.25, 0.65, 0.5 and 0.4 metres.
  #case (1) object { CrystalClump(40, Crystal) } #break
  #case (2) object { CrystalClump(20.8, CrystalViolet) } #break
  #case (3) object { CrystalClump(16, Crystal) } #break
  #case (4) object { CrystalClump(12.8, CrystalViolet) } #break
  #case (5) object { Corner(false) } #break
  #case (6) object { Corner(true) } #break
  #case (7) object { Keep() } #break
#end
