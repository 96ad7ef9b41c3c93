// The mountain's props. Thing 0: a snowy pine; 1..4: crystal clusters, from the great one to the least;
// 5 and 6: pines crowding the lower left and lower right corners; 7: the fortress, a stone keep with a
// snow-laden slate spire holding the orb.
#include "props.inc"
#ifndef (Thing) #declare Thing = 0; #end

#macro PineTree(S)
  union {
    cylinder { 0, y * 16, 4.5 Toon(Bark) }
    #for (K, 0, 3)
      #declare B = 12 + K * 18;
      #declare R = 30 - K * 6.5;
      cone { y * B, R, y * (B + 30), 0 Toon(Pine) }
      // Snow on each tier's shoulders.
      intersection {
        cone { y * (B + 0.6), R + 0.4, y * (B + 30.6), 0 }
        plane { -y, -(B + 12 + K * 2) }
        plane { <0.5, 0, 1>, R * 0.6 }
        Toon(Snow)
      }
    #end
    scale S
  }
#end

#macro CrystalClump(S, C)
  union {
    #for (K, 0, 4)
      #declare A = K * 72 + 20;
      #declare L = (K = 0 ? 1 : 0.62 - mod(K, 2) * 0.12);
      union {
        cylinder { 0, y * 44 * L, 6 * L }
        cone { y * 44 * L, 6 * L, y * 56 * L, 0 }
        rotate z * (K = 0 ? -4 : 26) rotate y * A translate <0, -2, 0>
      }
    #end
    Toon(C)
    scale S
  }
#end

#macro Keep()
  union {
    // A stone drum with a band, slit windows and a door; an outer wall ring at its foot.
    cylinder { 0, y * 66, 34 Toon(Rock) }
    #for (K, 0, 5)
      torus { 34.2, 0.7 translate y * (11 * K + 6) Inked() }
    #end
    #for (K, 0, 11)
      box { <-0.6, 0, -35>, <0.6, 11, -33> translate y * (11 * mod(K, 6)) rotate y * (K * 30 + 15 * mod(K, 2)) Inked() }
    #end
    difference {
      union { box { <-8, 0, -60>, <8, 18, 0> } cylinder { <0, 18, -60>, <0, 18, 0>, 8 } }
      cylinder { 0, y * 100, 32.5 inverse } Flat(Ink)
    }
    #for (S, -1, 1, 2)
      difference { box { <-2.5, 36, -60>, <2.5, 50, 0> } cylinder { 0, y * 100, 33 inverse }
                   rotate y * (S * 40) Flat(Ink) }
    #end
    // The spire of slate, snow sliding off it.
    cone { y * 64, 42, y * 124, 0 Toon(Slate) }
    intersection {
      cone { y * 64.5, 42.6, y * 124.6, 0 }
      plane { y, 106 inverse }
      Toon(Snow)
    }
    intersection {
      cone { y * 64.5, 42.6, y * 124.6, 0 }
      plane { y, 76 }
      plane { <-1, 0, 0.4>, 8 }
      Toon(Snow)
    }
    cylinder { y * 122, y * 128, 1.6 Toon(Gold) }
    object { Orb(10) translate y * 138 }
    // A lean-to of logs at the right with its stack of firewood.
    box { <38, 0, -16>, <64, 24, 14> Toon(Wood) }
    prism { -17, 15, 4, <36, 22>, <66, 22>, <66, 34>, <36, 22> rotate x * -90 translate z * 0 Toon(Snow) }
    #for (K, 0, 2)
      cylinder { <40, 4 + K * 6, -19>, <62, 4 + K * 6, -19>, 3 Toon(Bark) }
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
  #case (1) object { CrystalClump(0.95, Crystal) } #break
  #case (2) object { CrystalClump(0.8, CrystalViolet) } #break
  #case (3) object { CrystalClump(0.7, Crystal) } #break
  #case (4) object { CrystalClump(0.58, CrystalViolet) } #break
  #case (5) object { Corner(false) } #break
  #case (6) object { Corner(true) } #break
  #case (7) object { Keep() } #break
#end
