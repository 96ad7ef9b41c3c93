// The desert's props. Thing 0: a date palm; 1: the well with its jar; 2: a sandstone outcrop of stacked slabs
// as wide as its body; 3: a small stone; 4: the fortress, a sandstone tower under a teal onion dome with an awninged annex.
#include "props.inc"
#ifndef (Thing) #declare Thing = 0; #end

#macro Palm()
  union {
    // A trunk of stacked rings, leaning and righting itself.
    #for (K, 0, 9)
      #declare T = K / 9;
      #declare P = <8 * sin(T * 2.2), T * 62, 0>;
      cone { P, 6.2 - T * 2.2, P + <1.8 * cos(T * 2.2), 7.2, 0>, 5.6 - T * 2.2 Toon(Bark) }
      torus { 5.9 - T * 2.2, 0.7 translate P + y * 0.6 Toon(WoodDark) }
    #end
    #declare Crown = <7, 70, 0>;
    // Fronds arching out and drooping.
    #for (K, 0, 7)
      #declare A = K * 45 + 10;
      union {
        sphere { 0, 1 scale <17, 2.2, 5.5> translate x * 15 rotate z * -16 }
        sphere { 0, 1 scale <9, 1.8, 4.2> translate x * 28 rotate z * -40 }
        Toon(Leaf) rotate y * A translate Crown
      }
    #end
    #for (K, 0, 2)
      sphere { Crown + <cos(radians(K * 120)) * 4.5, -4, sin(radians(K * 120)) * 4.5 - 2>, 3.6 Toon(WoodDark) }
    #end
  }
#end

#macro Well()
  union {
    difference {
      cylinder { 0, y * 15, 17 }
      cylinder { y * 10, y * 20, 12.5 }
      Toon(SandstoneLight)
    }
    cylinder { y * 10.5, y * 11, 12.6 Flat(WaterDeep * 0.7) }
    #for (K, 0, 11)
      cylinder { 0, y * 15.4, 0.6 translate z * -17.1 rotate y * (K * 30) Inked() }
    #end
    torus { 17.1, 0.6 translate y * 7.5 Inked() }
    // Posts, a beam with its rope and a little roof.
    #for (S, -1, 1, 2) box { <S * 15 - 1.8, 0, -1.8>, <S * 15 + 1.8, 28, 1.8> Toon(Wood) } #end
    cylinder { <-16, 25, 0>, <16, 25, 0>, 1.6 Toon(WoodDark) }
    cylinder { <0, 25, 0>, <0, 20, 0>, 0.5 Inked() }
    cylinder { <0, 20, 0>, <0, 14, 0>, 3 Toon(Wood) }
    prism { -19, 19, 4, <-7, 0>, <7, 0>, <0, 6>, <-7, 0> rotate x * -90 rotate y * 90 translate y * 28
            Toon(ScarfRed * 0.8 + Wood * 0.2) }
    // A clay jar beside it.
    union {
      sphere { 0, 1 scale <8, 9, 8> translate y * 9 }
      cylinder { y * 15, y * 20, 4.2 }
      torus { 4.4, 1.1 translate y * 20 }
      Toon(Wood * 0.6 + SandstoneLight * 0.4) translate <28, 0, -6>
    }
  }
#end

// A sandstone outcrop, S times its size: three weathered slabs of the strata stacked and shifted, each
// smaller than the one under it, a split down the front and fallen chips at the foot.
#macro Boulder(S)
  union {
    superellipsoid { <0.5, 0.6> scale <19, 5.5, 15> translate <0, 5.5, 0> Toon(SandstoneShade) }
    superellipsoid { <0.5, 0.6> scale <15.5, 6, 12> rotate y * 8 translate <-2, 15.5, 1> Toon(Sandstone) }
    superellipsoid { <0.55, 0.65> scale <10, 5.5, 8> rotate y * -12 translate <2, 26, 3> Toon(SandstoneLight) }
    cylinder { <3, 10, -12.4>, <4.5, 17, -11.6>, 0.45 Inked() }
    cylinder { <4.5, 17, -11.6>, <3.5, 21, -10.5>, 0.45 Inked() }
    sphere { 0, 1 scale <3, 2, 2.6> translate <-16, 1.5, -13> Toon(Sandstone) }
    sphere { 0, 1 scale <1.8, 1.3, 1.6> translate <-11, 1, -16> Toon(SandstoneShade) }
    scale S
  }
#end

#macro Fortress()
  union {
    // The tower: a tapering drum with a band of carving and a crown of merlons.
    cone { 0, 40, y * 58, 35 Toon(SandstoneLight) }
    torus { 38, 1.8 translate y * 14 Toon(Sandstone) }
    torus { 35.5, 1.8 translate y * 50 Toon(Sandstone) }
    #for (K, 0, 11)
      box { <-4.2, 58, -36>, <4.2, 66, -31> rotate y * (K * 30 + 15) Toon(SandstoneLight) }
    #end
    cylinder { y * 56, y * 58.5, 35.5 Toon(Sandstone) }
    difference {
      union { box { <-9, 0, -60>, <9, 22, 0> } cylinder { <0, 22, -60>, <0, 22, 0>, 9 } }
      cone { 0, 38.5, y * 58, 33.5 inverse }
      Flat(Ink)
    }
    #for (S, -1, 1, 2)
      difference {
        union { box { <-3.5, 0, -60>, <3.5, 8, 0> } cylinder { <0, 8, -60>, <0, 8, 0>, 3.5 } }
        cone { 0, 39, y * 58, 34 inverse }
        translate y * 32 rotate y * (S * 38) Flat(Ink)
      }
    #end
    // The onion dome on its drum, gold-tipped, holding the orb.
    cylinder { y * 58, y * 70, 26 Toon(SandstoneLight) }
    union {
      sphere { 0, 1 scale <28, 26, 28> translate y * 86 }
      cone { y * 100, 18, y * 124, 1 }
      Toon(DomeTeal)
    }
    #for (K, 0, 7)
      intersection {
        sphere { 0, 1 scale <28.6, 26.6, 28.6> translate y * 86 }
        box { <-0.9, 60, -40>, <0.9, 130, 0> } rotate y * (K * 45 + 22) Flat(DomeTeal * 0.6)
      }
    #end
    cylinder { y * 122, y * 128, 1.6 Toon(Gold) }
    object { Orb(10) translate y * 138 }
    // A little domed turret at the back right.
    union {
      cylinder { 0, y * 38, 17 Toon(SandstoneLight) }
      torus { 17, 1.4 translate y * 30 Toon(Sandstone) }
      sphere { 0, 1 scale <17, 19, 17> translate y * 38 Toon(DomeTeal) }
      cylinder { y * 55, y * 62, 1.2 Toon(Gold) }
      box { <-3.5, 12, -18>, <3.5, 24, -15> Flat(Ink) }
      translate <58, 0, 26>
    }
  }
#end

#switch (Thing)
  #case (0) object { Palm() } #break
  #case (1) object { Well() } #break
  #case (2) object { Boulder(2) translate <-3, 0, 3> } #break
  #case (3) object { Boulder(0.5) } #break
  #case (4) object { Fortress() } #break
#end
