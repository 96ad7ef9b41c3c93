// The hero's guns, held at his grip with his two hands on them (Part 0), or dropped on the ground (Part 1).
// Family 0 is the dawn blaster (steel and gold, a sun stone from the third version on), family 1 the ember
// cannon (copper with a bell mouth and a fire tank), family 2 the special starlance. Version 1 to 5 grows
// each family grander. The muzzle is always 18 points ahead of the grip, along -z.
#ifndef (Part) #declare Part = 0; #end
#ifndef (Family) #declare Family = 0; #end
#ifndef (Version) #declare Version = 1; #end
#ifndef (GripX) #declare GripX = -1.5; #declare GripY = 13.5; #declare GripZ = -8; #end
#ifndef (GunSwing) #declare GunSwing = 0; #declare GunPitch = 0; #end
#include "figure.inc"

#declare V = Version;
#declare Reach = 18;
#declare Glow = (Frame = 1 ? 0.25 : 0);

#macro Bands(Z0, Z1, R, N, C)
  #for (K, 1, N)
    torus { R, 0.45 rotate x * 90 translate z * (Z0 + (Z1 - Z0) * K / (N + 1)) Toon(C) }
  #end
#end

#declare Blaster = union {
  #local W = 1.7 + 0.18 * V;
  #local H = 2.0 + 0.2 * V;
  superellipsoid { <0.35, 0.35> scale <W, H, 6.5> translate <0, 1.3, -2.5> Toon(GunSteel) }
  superellipsoid { <0.4, 0.4> scale <W * 0.8, 3.2, 1.6> rotate x * -15 translate <0, -2.2, 1.4> Toon(Leather) }
  cylinder { <0, 1.6, -8>, <0, 1.6, -Reach + 0.6>, 1.05 + 0.1 * V Toon(GunDark) }
  torus { 1.2 + 0.12 * V, 0.55 rotate x * 90 translate <0, 1.6, -Reach + 0.6> Toon(Gold) }
  Bands(-8, -Reach + 1, 1.15 + 0.1 * V, min(V, 3), Gold)
  #if (V >= 2)
    // A wooden stock behind the grip.
    superellipsoid { <0.4, 0.4> scale <W * 0.75, H * 0.9, 1.2 + V> translate <0, 0.6, 4 + V> Toon(Leather) }
  #end
  #if (V >= 3)
    // The sun stone on top, brighter on the second frame.
    sphere { <0, 0, 0>, 1 scale <1.6, 1.6, 2.2> translate <0, 1.3 + H + 1, -3> Toon(Lightning * (0.85 + Glow) + Gold * 0.15) }
    torus { 1.7, 0.4 rotate x * 90 translate <0, 1.3 + H + 1, -3> Toon(Gold) }
  #end
  #if (V >= 4)
    // Swept fins along the barrel.
    #for (S, -1, 1, 2)
      prism { linear_sweep linear_spline -0.35, 0.35, 4, <0, 0>, <5, 0>, <1, 2.6>, <0, 0>
              rotate z * 90 rotate y * 90 rotate z * (S * 70) translate <S * W * 0.7, 1.6, -8.5> Toon(Gold) }
    #end
  #end
  #if (V >= 5)
    // A second, slimmer barrel and a crown of gold at the mouth.
    cylinder { <0, 3.6, -6>, <0, 3.6, -Reach + 2.5>, 0.7 Toon(GunDark) }
    #for (K, 0, 5) cone { <0, 1.6, -Reach + 0.8>, 0.7, vrotate(<0, 2.6, 0>, z * K * 60) + <0, 1.6, -Reach + 1.4>, 0 Toon(Gold) } #end
  #end
}

#declare Cannon = union {
  #local W = 2.2 + 0.2 * V;
  superellipsoid { <0.5, 0.5> scale <W, W * 0.95, 5.5> translate <0, 1.8, -2> Toon(Copper) }
  superellipsoid { <0.4, 0.4> scale <1.5, 3.2, 1.6> rotate x * -15 translate <0, -2.1, 1.6> Toon(GunDark) }
  // The bell mouth.
  cone { <0, 1.8, -7>, 1.5 + 0.1 * V, <0, 1.8, -Reach + 0.3>, 2.2 + 0.25 * V Toon(Copper * 0.9) }
  torus { 2.2 + 0.25 * V, 0.55 rotate x * 90 translate <0, 1.8, -Reach + 0.3> Toon(GunDark) }
  Bands(-7, -Reach + 0.5, 1.9 + 0.16 * V, min(V, 2), GunDark)
  #if (V >= 2)
    // The fire tank on top, glowing.
    cylinder { <0, 2.2 + W, 2>, <0, 2.2 + W, -5>, 1.3 + 0.15 * V Toon(Fire * (0.85 + Glow)) }
    sphere { <0, 2.2 + W, 2>, 1.3 + 0.15 * V Toon(Fire * (0.85 + Glow)) }
    sphere { <0, 2.2 + W, -5>, 1.3 + 0.15 * V Toon(Fire * (0.85 + Glow)) }
  #end
  #if (V >= 3)
    // Vents along the flanks.
    #for (S, -1, 1, 2) #for (K, 0, 2)
      box { <-0.3, -0.8, -0.4>, <0.3, 0.8, 0.4> translate <S * W, 1.8, -0.5 - K * 1.6> Toon(GunDark) }
    #end #end
  #end
  #if (V >= 4)
    // A second, shorter bell under the first.
    cone { <0, -1, -6>, 0.9, <0, -0.8, -Reach + 3>, 1.5 Toon(Copper * 0.8) }
  #end
  #if (V >= 5)
    // Horns of a fire drake over the mouth.
    #for (S, -1, 1, 2) cone { <S * 1.5, 3.4, -12>, 0.9, <S * 2.8, 6.2, -9>, 0 Toon(Bone) } #end
  #end
  #if (V >= 2)
    superellipsoid { <0.4, 0.4> scale <1.2, W * 0.7, 1 + V * 0.7> translate <0, 1.2, 4.5 + V * 0.7> Toon(GunDark) }
  #end
}

#declare Lance = union {
  superellipsoid { <0.3, 0.3> scale <2.1, 2.4, 6> translate <0, 1.5, -2.5> Toon(ArcaneWhite) }
  superellipsoid { <0.4, 0.4> scale <1.5, 3.2, 1.6> rotate x * -15 translate <0, -2.1, 1.6> Toon(Gold) }
  superellipsoid { <0.3, 0.3> scale <1.6, 2, 3> translate <0, 1.2, 6> Toon(Gold) }
  // Three prongs that cradle a floating star stone.
  #for (K, 0, 2)
    cone { vrotate(<0, 2.3, 0>, z * K * 120) + <0, 1.5, -8>, 0.8,
           vrotate(<0, 3.2, 0>, z * K * 120) + <0, 1.5, -Reach + 0.5>, 0.25 Toon(Gold) }
  #end
  sphere { <0, 0, 0>, 1 scale <1.9, 1.9, 2.6> translate <0, 1.5, -13.5> Toon(Arcane * (0.9 + Glow) + Paper * 0.1) }
  torus { 2.3, 0.35 rotate x * 90 translate <0, 1.5, -10> Toon(Gold) }
  sphere { <0, 1.5 + 2.4 + 1.4, -3>, 1.3 Toon(Arcane * (0.9 + Glow) + Paper * 0.1) }
  cylinder { <0, 1.5, -8>, <0, 1.5, -Reach + 0.3>, 0.5 Toon(Arcane * 0.7 + Paper * 0.3) }
}

#declare Gun = union {
  #if (Family = 0) object { Blaster } #end
  #if (Family = 1) object { Cannon } #end
  #if (Family = 2) object { Lance } #end
}

#ifdef (Marker) #declare Hands = sphere { <0, 0, -Reach>, 0.6 Plain(<1, 0, 0>) } #else
#declare Hands = union {
  sphere { <0, 0, 0>, 1 scale <2.1, 2.4, 2.3> translate <-0.3, -0.4, 0.6> Toon(Skin) }
  sphere { <0, 0, 0>, 1 scale <2.0, 2.1, 2.3> translate <0.2, 0.3, -7> Toon(Skin) }
}
#end
#ifdef (Marker) #declare Gun = sphere { <0, 0, 0>, 0.01 Plain(Ink) } #end

#if (Part = 0)
  #declare Bob = (Frame = 1 ? -0.7 : 0);
  Place(union { object { Gun } object { Hands }
                rotate x * GunPitch rotate y * GunSwing translate <GripX, GripY + Bob, GripZ> })
#else
  // Dropped beside the fainted hero, lying on its side.
  Place(object { Gun rotate z * 90 rotate y * -35 translate <6, 2.5, -3> })
#end
