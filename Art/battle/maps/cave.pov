// The cave's props. Thing 0..3: rock formations (a stalagmite cluster with crystals at its foot, a
// crystal-cracked boulder, a wide slab with a stalagmite on its left, a few stones); 4: the fortress, a
// crystal shrine on a stepped hexagon.
#include "props.inc"
#ifndef (Thing) #declare Thing = 0; #end

#macro Spike(R, Hgt)
  union { cone { 0, R, y * Hgt, R * 0.12 } sphere { y * Hgt, R * 0.12 } }
#end
#macro Shard(R, Hgt, C)
  union {
    intersection {
      prism { 0, Hgt, 7, <R, 0>, <R * 0.5, R * 0.87>, <-R * 0.5, R * 0.87>, <-R, 0>, <-R * 0.5, -R * 0.87>,
              <R * 0.5, -R * 0.87>, <R, 0> }
      plane { <0.4, 1, -0.4>, Hgt * 0.8 }
    }
    Toon(C)
  }
#end

#macro Formation(Kind)
  union {
  #switch (Kind)
    #case (0)
      union {
        object { Spike(13, 58) translate <0, 0, 2> }
        object { Spike(9, 34) translate <-12, 0, -4> }
        object { Spike(8, 26) translate <12, 0, -6> }
        sphere { 0, 1 scale <20, 6, 14> }
        // Crystals sprouting at the foot.
        object { Shard(3.2, 13, Glow) rotate z * 24 translate <-15, 2, -9> }
        object { Shard(2.6, 10, GlowPink) rotate z * -22 translate <15, 2, -10> }
        Toon(CaveRock)
      }
    #break
    #case (1)
      union {
        sphere { <0, 14, 0>, 18 scale <1.1, 1, 1> Toon(CaveRock) }
        sphere { <-9, 8, -7>, 10 Toon(CaveRock) }
        object { Shard(5, 22, Glow) rotate z * -18 translate <6, 18, -12> }
        object { Shard(3.6, 15, Glow) rotate z * 26 translate <-2, 20, -14> }
      }
    #break
    #case (2)
      union {
        sphere { 0, 1 scale <26, 12, 16> translate <-10, 3, 0> Toon(CaveRock) }
        sphere { 0, 1 scale <14, 10, 12> translate <-24, 4, -4> Toon(CaveRock) }
        object { Spike(11, 50) translate <2, 0, 2> Toon(CaveRock) }
        object { Spike(6, 26) translate <-8, 0, -8> Toon(CaveRock) }
        object { Shard(3.6, 14, GlowPink) rotate z * 20 translate <-26, 12, -8> }
      }
    #break
    #case (3)
      union {
        sphere { <-5, 5, 0>, 8 scale <1.2, 0.8, 1> }
        sphere { <7, 4, -2>, 6 scale <1.2, 0.8, 1> }
        sphere { <1, 3, -8>, 4 }
        Toon(CaveRock)
      }
    #break
  #end
  scale 1.3
  }
#end

#macro Shrine()
  union {
    // A stepped hexagon of cut stone.
    #for (K, 0, 2)
      #declare Rr = 62 - K * 9;
      prism { K * 6, K * 6 + 6, 7, <Rr, 0>, <Rr * 0.5, Rr * 0.87>, <-Rr * 0.5, Rr * 0.87>, <-Rr, 0>,
              <-Rr * 0.5, -Rr * 0.87>, <Rr * 0.5, -Rr * 0.87>, <Rr, 0> Toon(CaveRock) }
    #end
    // Six crystals round it, leaning out, and a tall one behind.
    #for (K, 0, 5)
      object { Shard(6, 34 + mod(K, 2) * 12, Glow) rotate z * -14 translate x * 44 rotate y * (K * 60 + 30) }
    #end
    object { Shard(10, 74, Glow) translate z * 24 }
    // The plinth and the orb over it in a cradle of stone.
    cylinder { y * 18, y * 44, 13 Toon(CaveWall) }
    cone { y * 44, 13, y * 52, 20 Toon(CaveRock) }
    object { Orb(12) translate y * 66 }
    // Lanterns on two posts at the front.
    #for (S, -1, 1, 2)
      union {
        cylinder { 0, y * 34, 1.8 Toon(WoodDark) }
        sphere { y * 38, 5 Flat(Gold * 0.5 + Paper * 0.5) }
        cone { y * 42, 6, y * 48, 1 Toon(WoodDark) }
        translate <S * 30, 18, -40>
      }
    #end
  }
#end

#switch (Thing)
  #case (4) object { Shrine() } #break
  #else object { Formation(Thing) }
#end
