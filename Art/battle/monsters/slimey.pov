// The slimey: a tall, dripping tower of magenta slime with one great eye and a wide mouth; it rears up and
// slaps down on what is ahead. Pattern 0 wobbles, 1 attacks (rear, slap forward and down, pull back),
// 2 frozen, 3 sign face.
#include "figure.inc"
#ifndef (Pattern) #declare Pattern = 0; #end

#declare Sway = 0; #declare Sq = 1; #declare Reach = 0; #declare Mouth = 0;
#if (Pattern = 0)
  #declare Sway = 7 * sin(radians(Frame * 90));
  #declare Sq = 1 + 0.07 * cos(radians(Frame * 180));
#end
#if (Pattern = 1)
  #switch (Frame)
    #case (0) #declare Reach = -16; #declare Sq = 0.92; #break
    #case (1) #declare Reach = 44; #declare Sq = 1.05; #declare Mouth = 1; #break
    #case (2) #declare Reach = 20; #declare Sq = 1.02; #break
  #end
#end

#declare Slime = union {
  blob {
    threshold 0.5
    sphere { <0, 5, 0>, 16, 1 } sphere { <6, 3, 3>, 9, 0.7 } sphere { <-6, 3, -2>, 9, 0.7 }
    sphere { vrotate(<0, 16, 0>, x * -Reach * 0.5), 13, 1 }
    sphere { vrotate(<0, 27, 0>, x * -Reach), 11, 1 }
    sphere { vrotate(<0, 34, 0>, x * -Reach * 1.1), 6, 0.8 }
    Toon(SlimeMagenta)
  }
  // Drips down the flanks, and bubbles inside.
  #for (K, 0, 4)
    #local A = K * 72 + 20;
    sphere { vrotate(<7.5, 8 + mod(K * 5, 9), 0>, y * A), 1.6 Toon(SlimeMagenta * 0.9) }
  #end
  sphere { vrotate(<-3, 20, -6>, x * -Reach * 0.7), 1.4 Plain(Paper * 0.6 + SlimeMagenta * 0.4) }
  union {
    Eye(<0, 0, 0>, 5.2)
    #if (Mouth)
      sphere { 0, 1 scale <4.8, 3.4, 2> translate <0, -8, -3.6> Plain(<0.4, 0.05, 0.2>) }
      cone { <-2.6, -5.6, -5.4>, 0.9, <-2.3, -8, -5.4>, 0 Plain(Paper) }
      cone { <2.6, -5.6, -5.4>, 0.9, <2.3, -8, -5.4>, 0 Plain(Paper) }
    #else
      intersection { torus { 3.2, 0.6 rotate x * 90 } box { <-4, -4, -1>, <4, -0.8, 1> } translate <0, -6, -4.6> Plain(Ink) }
    #end
    translate <0, 26, -6.6>
    rotate x * -Reach
  }
  scale <Sq, 1 / Sq, Sq>
  rotate z * Sway
}

#if (Pattern = 2)
  Place(union { object { Slime } IceBlock(15, 34) })
#else
  Place(Slime)
#end
