"""A scene as a small film set: flat faces, painted cut-outs, lamps and a camera.

Lengths are metres; x runs right, y up and z away from the usual camera. The ground is y = 0.
"""

import contextlib
import math
from dataclasses import dataclass, field
from typing import Callable, Optional

import numpy as np
from PIL import ImageColor

import svg

LANDSCAPE, PORTRAIT, SQUARE, TALL = (960, 720), (720, 960), (840, 840), (576, 1024)
GAMMA = 2.2


def vector(*values):
    return np.array(values, dtype=np.float32)


def unit(direction):
    return direction / (np.linalg.norm(direction) + 1e-12)


def linear(colour):
    """A colour as amounts of light."""
    return (vector(*ImageColor.getrgb(colour)) / 255) ** GAMMA


class Camera:
    """`angle` is the field of view along the longer side, in degrees."""

    def __init__(self, eye, target, angle=60, roll=0):
        self.eye = vector(*eye)
        self.forward = unit(vector(*target) - self.eye)
        level = unit(np.cross(vector(0, 1, 1e-4), self.forward))
        upright, roll = np.cross(self.forward, level), math.radians(roll)
        self.right = level * math.cos(roll) + upright * math.sin(roll)
        self.up = upright * math.cos(roll) - level * math.sin(roll)
        self.reach = math.tan(math.radians(angle) / 2)

    def project(self, points, size):
        """Column, row and depth of each point in a picture of that size."""
        offset = points - self.eye
        depth = offset @ self.forward
        scale = max(size) / 2 / self.reach / np.maximum(depth, 1e-4)
        return size[0] / 2 + offset @ self.right * scale, size[1] / 2 - offset @ self.up * scale, depth

    def slopes(self, size):
        """How far each column's ray leans right and each row's ray leans up, per metre of depth."""
        step = 2 * self.reach / max(size)
        across, down = ((np.arange(count, dtype=np.float32) + 0.5 - count / 2) * step for count in size)
        return across[None, :], -down[:, None]

    def rays(self, size):
        across, up = self.slopes(size)
        return self.forward + across[..., None] * self.right + up[..., None] * self.up


@dataclass
class Face:
    """A flat convex polygon. Art is stretched from the first corner (bottom left) to the second and the last."""

    corners: np.ndarray
    colour: str = "#ffffff"
    pattern: Optional[Callable] = None
    art: object = None
    glow: float = 0.0
    rounded: bool = False  # shade a cut-out as if it had a body
    casts: bool = True


@dataclass
class Lamp:
    position: np.ndarray
    light: np.ndarray
    haze: float
    beam: Optional[Camera]  # only lamps with a beam cast shadows


@dataclass
class Stage:
    camera: Camera
    size: tuple = LANDSCAPE
    ambient: str = "#3a4660"
    sky: tuple = ("#2c3a52", "#0a0f1e")  # at the horizon, which is also the fog's colour, and overhead
    fog: float = 0.02
    wet: float = 0.0
    focus: float = 6.0
    defocus: float = 1.0
    weather: str = ""  # any of "snow", "blizzard" and "sparks"
    exposure: float = 1.0
    saturation: float = 0.95
    action: Optional[Callable] = None  # (stage, seconds): adds whatever moves
    poster: float = 2.5  # the second of the action that a still shows
    overlay: Optional[Callable] = None  # (seconds) -> SVG laid over the picture, in its pixels
    faces: list = field(default_factory=list)
    lamps: list = field(default_factory=list)
    frame: np.ndarray = field(default_factory=lambda: np.eye(4, dtype=np.float32))

    @contextlib.contextmanager
    def at(self, x, y, z, turn=0, scale=1):
        """Builds in a frame moved to the point and turned about the vertical."""
        outer, cos, sin = self.frame, scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))
        self.frame = outer @ vector((cos, 0, sin, x), (0, scale, 0, y), (-sin, 0, cos, z), (0, 0, 0, 1))
        yield
        self.frame = outer

    def _world(self, points):
        return vector(*points) @ self.frame[:3, :3].T + self.frame[:3, 3]

    def face(self, corners, colour="#ffffff", **finish):
        self.faces.append(Face(self._world(corners), colour, **finish))

    def wall(self, left, right, bottom, top, z, colour="#ffffff", **finish):
        self.face([(left, bottom, z), (right, bottom, z), (right, top, z), (left, top, z)], colour, **finish)

    def side(self, x, bottom, top, near, far, colour="#ffffff", **finish):
        self.face([(x, bottom, near), (x, bottom, far), (x, top, far), (x, top, near)], colour, **finish)

    def floor(self, left, right, y, near, far, colour="#ffffff", **finish):
        self.face([(left, y, near), (right, y, near), (right, y, far), (left, y, far)], colour, **finish)

    def box(self, x, y, z, width, height, depth, colour, **finish):
        """A box standing on the point."""
        left, right, near, far = x - width / 2, x + width / 2, z - depth / 2, z + depth / 2
        for end, flank, level in ((near, left, y), (far, right, y + height)):
            self.wall(left, right, y, y + height, end, colour, **finish)
            self.side(flank, y, y + height, near, far, colour, **finish)
            self.floor(left, right, level, near, far, colour, **finish)

    def prism(self, profile, near, far, colour, **finish):
        """A convex (x, y) profile drawn out along z."""
        for z in (near, far):
            self.face([(x, y, z) for x, y in profile], colour, **finish)
        for start, end in zip(profile, profile[1:] + profile[:1]):
            self.face([(*start, near), (*start, far), (*end, far), (*end, near)], colour, **finish)

    def lathe(self, x, y, z, profile, colour, sides=18, **finish):
        """A turned object from (radius, height) pairs."""
        spokes = [(math.cos(a), math.sin(a)) for a in np.linspace(0, math.tau, sides + 1)]
        for low, high in zip(profile, profile[1:]):
            for one, other in zip(spokes, spokes[1:]):
                self.face(
                    [
                        (x + max(r, 1e-3) * c, y + h, z + max(r, 1e-3) * s)
                        for (r, h), (c, s) in ((low, one), (low, other), (high, other), (high, one))
                    ],
                    colour,
                    **finish
                )

    def rod(self, start, end, radius, colour, sides=6, **finish):
        start, end = vector(*start), vector(*end)
        across = unit(np.cross(end - start, vector(0.31, 0.17, 0.93)))
        third = unit(np.cross(end - start, across))
        rim = [radius * (across * math.cos(a) + third * math.sin(a)) for a in np.linspace(0, math.tau, sides + 1)]
        for one, other in zip(rim, rim[1:]):
            self.face([start + one, start + other, end + other, end + one], colour, **finish)

    def painted(self, corners, drawing, view, pixels=700, **finish):
        self.face(corners, art=svg.render(drawing, view, pixels), **finish)

    def art(self, drawing, view, left, right, bottom, top, z, pixels=700, **finish):
        self.wall(left, right, bottom, top, z, art=svg.render(drawing, view, pixels), **finish)

    def cutout(self, drawing, view, x, y, z, height, pixels=700, **finish):
        """An upright drawing whose `view` is `height` tall, standing on the point."""
        half = height * view[2] / view[3] / 2
        self.art(drawing, view, x - half, x + half, y, y + height, z, pixels, **finish)

    def decal(self, drawing, view, x, y, z, length, pixels=700, stretch=1, **finish):
        """A drawing lying flat, centred on the point, its top away from the camera; `stretch` scales its width."""
        half = stretch * length * view[2] / view[3] / 2
        self.floor(x - half, x + half, y, z - length / 2, z + length / 2, art=svg.render(drawing, view, pixels), **finish)

    def lamp(self, position, colour, power, towards=None, angle=100, haze=1.0):
        position = self._world([position])[0]
        beam = Camera(position, self._world([towards])[0], angle) if towards else None
        self.lamps.append(Lamp(position, linear(colour) * power, haze, beam))
