"""Finds what a camera sees at every pixel."""

import numpy as np

from stage.filters import blurred
from stage.model import GAMMA, linear, unit

FAR = 400.0
NEAR = 0.03
ROUNDING = 0.012  # the width of a cut-out's rounded edge, as a share of its longer side


class Surfaces:
    """Per pixel: depth, colour, normal and glow of the nearest face."""

    def __init__(self, camera, size, depth_only=False):
        self.camera, self.size, self.depth_only = camera, size, depth_only
        self.across, self.up = camera.slopes(size)
        self.depth = np.full(size[::-1], FAR, np.float32)
        self.glow = np.zeros(size[::-1], np.float32)
        self.colour, self.normal = (np.zeros((*size[::-1], 3), np.float32) for _ in range(2))

    def draw(self, faces):
        for face in faces:
            window = self._window(face.corners)
            if window:
                self._draw_face(face, window)
        return self

    def _window(self, corners):
        columns, rows, depth = self.camera.project(corners, self.size)
        if depth.max() < NEAR:
            return None
        if depth.min() < NEAR:
            return slice(None), slice(None)
        spans = [
            slice(max(int(values.min()), 0), min(int(values.max()) + 2, limit))
            for values, limit in ((rows, self.size[1]), (columns, self.size[0]))
        ]
        return tuple(spans) if all(span.start < span.stop for span in spans) else None

    def _along(self, direction, window):
        """Each ray's dot product with the direction."""
        camera = self.camera
        return (
            self.across[:, window[1]] * (camera.right @ direction)
            + camera.forward @ direction
            + self.up[window[0]] * (camera.up @ direction)
        )

    def _draw_face(self, face, window):
        corners = face.corners - self.camera.eye
        u, v = corners[1] - corners[0], corners[-1] - corners[0]
        normal = unit(np.cross(u, v))
        distance = corners[0] @ normal
        with np.errstate(divide="ignore", invalid="ignore"):
            depth = distance / self._along(normal, window)
        seen = (depth > NEAR) & (depth < self.depth[window])
        for edge in np.cross(corners, np.roll(corners, -1, axis=0)):
            seen &= self._along(edge * np.sign(distance), window) >= 0
        if not seen.any():
            return
        depth, normal = depth[seen], -normal * np.sign(distance)
        colour, axes = linear(face.colour), (unit(u), unit(np.cross(np.cross(u, v), u)))
        if face.art is not None or (face.pattern and not self.depth_only):
            s, t = (depth * self._along(axis, window)[seen] - corners[0] @ axis for axis in axes)
            if face.art is None:
                colour = colour * face.pattern(s, t)[:, None]
            else:
                solid, paint, normal = self._sample_art(face, s / np.linalg.norm(u), t / (v @ axes[1]), normal, axes)
                seen[seen], depth, colour = solid, depth[solid], colour * paint
        self.depth[window][seen] = depth
        if not self.depth_only:
            self.colour[window][seen], self.normal[window][seen], self.glow[window][seen] = colour, normal, face.glow

    def _sample_art(self, face, s, t, normal, axes):
        pixels = np.asarray(face.art)
        height, width = pixels.shape[:2]
        rows, columns = np.clip((1 - t) * height, 0, height - 1).astype(int), np.clip(s * width, 0, width - 1).astype(int)
        solid = pixels[rows, columns, 3] > 127
        rows, columns = rows[solid], columns[solid]
        if face.rounded and not self.depth_only:
            radius = ROUNDING * max(width, height)
            slope = np.gradient(blurred(blurred(pixels[..., 3] / np.float32(255), radius * 0.7), radius * 0.3) * radius * 4)
            normal = normal - slope[1][rows, columns, None] * axes[0] + slope[0][rows, columns, None] * axes[1]
            normal /= np.linalg.norm(normal, axis=1, keepdims=True)
        return solid, (pixels[rows, columns, :3] / np.float32(255)) ** GAMMA, normal
