// The two currencies, face on and a little turned: Icon 0 is the gold coin with the dawn sigil, 1 the crystal.
// One unit is one point; the picture is 24 points square.
#version 3.7;
#include "palette.inc"
#ifndef (Icon) #declare Icon = 0; #end
global_settings { assumed_gamma 1.0 }
background { rgbt 1 }
camera { orthographic location <0, 0, -100> look_at 0 right x*24 up y*24 }

// Lit from the upper left: the surface's slope towards the light picks one of three flat tones.
#declare Light = vnormalize(<-0.55, 0.65, -0.55>);
#macro Toon(C)
  texture {
    pigment { slope { Light } color_map { [0.47 rgb C * <0.6, 0.55, 0.72>] [0.49 rgb C] [0.88 rgb C]
                                        [0.90 rgb C * 0.7 + 0.3] } }
    finish { emission 1 diffuse 0 ambient 0 }
  }
#end

#declare Coin = union {
  union { cylinder { <0, 0, 0.9>, <0, 0, -0.9>, 9.6 } torus { 8.9, 1.1 rotate x * 90 } Toon(Gold) }
  // The dawn sigil in a deeper gold: a sun's half disc over the horizon, with rays.
  union {
    intersection { cylinder { <0, 0, -0.6>, <0, 0, -1.6>, 3.4 } box { <-4, -1.2, -2>, <4, 4, 0> }
                   translate y * -0.6 }
    #for (K, 0, 4)
      box { <-0.55, 4.0, -1.5>, <0.55, 6.4, -0.6> rotate z * (K * 36 - 72) translate y * -0.6 }
    #end
    box { <-5.5, -2.4, -1.5>, <5.5, -1.3, -0.6> }
    Toon(Gold * <0.8, 0.62, 0.45>)
  }
  rotate y * -25 rotate x * 12
}

#declare Crystal = union {
  // A six-sided stone: a crown above the girdle, a long point below, every face flat, its edges inked.
  #declare R = 6.2;
  #for (K, 0, 5)
    #declare A = <R * cos(radians(60 * K)), 0, R * sin(radians(60 * K))>;
    #declare B = <R * cos(radians(60 * K + 60)), 0, R * sin(radians(60 * K + 60))>;
    triangle { A, B, <0, 6.5, 0> Toon(Ice) }
    triangle { A, B, <0, -10.5, 0> Toon(Ice * 0.85) }
    union {
      cylinder { A, B, 0.28 } cylinder { A, <0, 6.5, 0>, 0.28 } cylinder { A, <0, -10.5, 0>, 0.28 }
      texture { pigment { rgb Ink * 0.5 + Ice * 0.5 } finish { emission 1 diffuse 0 ambient 0 } }
    }
  #end
  // As big to the eye as the coin beside it: a stone is narrower than a disc, so it stands a little taller.
  rotate y * 15 rotate x * -14 scale 1.2 translate y * 2
}

#if (Icon = 0) object { Coin } #else object { Crystal } #end
