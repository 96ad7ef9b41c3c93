"""The file formats the game reads: the CCZ-wrapped PVR texture, the XML frame list, and PNG."""

import io
import struct
import zlib

PVR_VERSION = 0x03525650
# The channel order "rgba" and then the bits of each channel, read as one little-endian 64-bit value.
PVR_RGBA8888 = b"rgba" + bytes([8, 8, 8, 8])


def pvr_ccz(rgba, width, height):
    """A texture file from straight-alpha RGBA8 bytes, top row first."""
    assert len(rgba) == width * height * 4
    header = struct.pack("<II8sIIIIIIIII", PVR_VERSION, 0, PVR_RGBA8888, 0, 0, height, width, 1, 1, 1, 1, 0)
    pvr = header + rgba
    return b"CCZ!" + struct.pack(">HHII", 0, 2, 0, len(pvr)) + zlib.compress(pvr, 9)


def read_pvr_ccz(data):
    """The pixels of a texture file: (rgba bytes, width, height)."""
    if data[:4] != b"CCZ!":
        raise ValueError("not a CCZ file")
    method, version, _, length = struct.unpack(">HHII", data[4:16])
    pvr = zlib.decompress(data[16:])
    if method != 0 or len(pvr) != length:
        raise ValueError("damaged CCZ file")
    fields = struct.unpack("<II8sIIIIIIIII", pvr[:52])
    if fields[0] != PVR_VERSION or fields[2] != PVR_RGBA8888:
        raise ValueError("not an RGBA8888 PVR texture")
    height, width = fields[5], fields[6]
    return pvr[52 + fields[11]:], width, height


def _num(v):
    return str(int(v)) if float(v).is_integer() else repr(float(v))


def _pair(a, b):
    return "{" + _num(a) + "," + _num(b) + "}"


def plist(frames, texture_name, size):
    """The frame list. `frames` holds (name, (x, y, w, h), (ox, oy), (W, H)) in texture pixels."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>", "  <key>frames</key>",
           "  <dict>"]
    for name, (x, y, w, h), (ox, oy), (sw, sh), (cx, cy) in frames:
        out += [f"    <key>{name}</key>", "    <dict>",
                f"      <key>frame</key><string>{{{_pair(x, y)},{_pair(w, h)}}}</string>",
                f"      <key>offset</key><string>{_pair(ox, oy)}</string>",
                "      <key>rotated</key><false/>",
                f"      <key>sourceColorRect</key><string>{{{_pair(cx, cy)},{_pair(w, h)}}}</string>",
                f"      <key>sourceSize</key><string>{_pair(sw, sh)}</string>",
                "    </dict>"]
    out += ["  </dict>", "  <key>metadata</key>", "  <dict>", "    <key>format</key><integer>2</integer>",
            f"    <key>size</key><string>{_pair(*size)}</string>",
            f"    <key>textureFileName</key><string>{texture_name}</string>", "  </dict>", "</dict>", "</plist>", ""]
    return "\n".join(out).encode()


def read_plist_frames(data):
    """(name, (x, y, w, h), (ox, oy), (W, H)) for each frame of a frame list that `plist` wrote."""
    import re

    frames = []
    pattern = re.compile(
        r"<key>([^<]+)</key>\s*<dict>\s*<key>frame</key><string>\{\{(-?[\d.]+),(-?[\d.]+)\},\{(-?[\d.]+),(-?[\d.]+)\}\}"
        r"</string>\s*<key>offset</key><string>\{(-?[\d.]+),(-?[\d.]+)\}</string>.*?<key>sourceSize</key>"
        r"<string>\{(-?[\d.]+),(-?[\d.]+)\}</string>", re.S)
    for m in pattern.finditer(data.decode()):
        v = [float(x) for x in m.groups()[1:]]
        frames.append((m.group(1), tuple(int(x) for x in v[:4]), (v[4], v[5]), (int(v[6]), int(v[7]))))
    return frames


def png(picture):
    """A Pillow picture as 8-bit RGBA PNG bytes, non-interlaced, with no time or text chunks."""
    buffer = io.BytesIO()
    picture.convert("RGBA").save(buffer, "PNG", optimize=True)
    return buffer.getvalue()
