"""Lights a stage: lamps and their shadows, sky, fog, haze in the beams and reflections in wet ground."""

import copy
import dataclasses

import numpy as np

from stage.filters import blurred, noise, ramp, resized
from stage.model import linear, vector
from stage.raster import FAR, Surfaces

SHADOW_MAP = (900, 900)
SHADOW_TAPS = ((-1.2, -0.4), (0.4, -1.2), (1.2, 0.4), (-0.4, 1.2))
HAZE_STEPS = 28
HAZE_DENSITY = 0.003
WRAP = 0.25  # lets light reach a little way round a corner, as bounced light would
FLIP = vector(1, -1, 1)


class LitStage:
    """Lights what stands still once, so that each frame of a clip only adds what moves."""

    def __init__(self, stage, size):
        self.stage, self.size = stage, size
        casters = [face for face in stage.faces if face.casts and not face.glow]
        self.shadow_maps = [
            lamp.beam and Surfaces(lamp.beam, SHADOW_MAP, depth_only=True).draw(casters).depth for lamp in stage.lamps
        ]
        self.rays = stage.camera.rays(size)
        surfaces = Surfaces(stage.camera, size).draw(stage.faces)
        self.depth = surfaces.depth
        self.light = self._view(surfaces, self.rays) * self._crevices()
        if stage.wet:
            self.light += self._reflection()
        self.haze = self._haze()

    def frame(self, seconds):
        """The light reaching the camera at that moment, and its depth."""
        if not self.stage.action:
            return self.light + self.haze, self.depth
        moving = dataclasses.replace(self.stage, faces=[], lamps=[])
        self.stage.action(moving, seconds)
        surfaces = Surfaces(self.stage.camera, self.size)
        surfaces.depth[:] = self.depth
        changed = surfaces.draw(moving.faces).depth < self.depth
        light = self.light + self.haze
        nearness = (surfaces.depth[changed] / self.depth[changed])[:, None] ** 0.5
        light[changed] = self._shade(surfaces, self.rays, changed) + self.haze[changed] * nearness
        return light, surfaces.depth

    def _view(self, surfaces, rays):
        horizon, zenith = map(linear, self.stage.sky)
        rise = np.maximum(rays[..., 1], 0)
        clouds = noise(rays[..., 0] / (rise + 0.25) / 7, 0.16 / (rise + 0.2)) * ramp(rise, 0, 0.15)
        light = (horizon + (zenith - horizon) * ramp(rise, -0.05, 0.55)[..., None]) * (1 + 0.16 * clouds[..., None])
        solid = surfaces.depth < FAR
        light[solid] = self._shade(surfaces, rays, solid)
        return light.astype(np.float32)

    def _shade(self, surfaces, rays, chosen):
        depth, normal = surfaces.depth[chosen][:, None], surfaces.normal[chosen]
        points = surfaces.camera.eye + rays[chosen] * depth
        falling = linear(self.stage.ambient) * (1 + normal @ vector(0.15, 0.35, -0.1))[:, None]
        for lamp, shadow_map in zip(self.stage.lamps, self.shadow_maps):
            offset = lamp.position - points
            squared = np.einsum("ij,ij->i", offset, offset)
            facing = np.einsum("ij,ij->i", offset, normal) / np.sqrt(squared)
            strength = np.maximum(facing + WRAP, 0) / (1 + WRAP) / (squared + 0.3)
            if lamp.beam:
                lifted = points + normal * (np.sqrt(squared) * lamp.beam.reach * 0.007)[:, None]
                strength *= _in_beam(lamp, shadow_map, lifted, SHADOW_TAPS)
            falling += strength[:, None] * lamp.light
        glow = surfaces.glow[chosen][:, None]
        clear = np.exp(-self.stage.fog * depth)
        return surfaces.colour[chosen] * np.where(glow > 0, glow, falling) * clear + linear(self.stage.sky[0]) * (1 - clear)

    def _crevices(self):
        """Darkens what lies just behind its surroundings, which seats things in their corners."""
        nearness = 1 / self.depth
        sunk = blurred(nearness, max(self.size) / 90) / nearness - 1
        return 1 - 0.22 * (ramp(sunk, 0, 0.06) * (1 - ramp(self.depth, 4, 12)))[..., None]

    def _reflection(self):
        below = copy.copy(self.stage.camera)
        below.eye, below.forward, below.right, below.up = (v * FLIP for v in (below.eye, below.forward, below.right, below.up))
        small = self.size[0] // 2, self.size[1] // 2
        standing = [face for face in self.stage.faces if face.corners[:, 1].max() > 0.04]
        mirror = resized(self._view(Surfaces(below, small).draw(standing), below.rays(small)), self.size)
        points = self.stage.camera.eye + self.rays * self.depth[..., None]
        x, z = points[..., 0], points[..., 2]
        puddle = ramp(noise(x / 13, z / 11), 0, 0.7)[..., None]
        detail = max(self.size) / 500
        sheen = blurred(mirror, detail * 2, detail * 14) * np.clip(0.6 + 0.25 * noise(x / 1.5, z / 0.7), 0, 2)[..., None]
        gleam = blurred(mirror, detail / 2, detail * 2) * puddle + sheen * (1 - puddle)
        return gleam * self.stage.wet * ((points[..., 1] < 0.03) & (self.depth < FAR))[..., None]

    def _haze(self):
        """Sums each lamp's light along each ray, in equal steps of angle as seen from the lamp."""
        small, eye = (self.size[0] // 3, self.size[1] // 3), self.stage.camera.eye
        rays = self.stage.camera.rays(small).reshape(-1, 3)
        stretch = np.linalg.norm(rays, axis=1)
        rays, length = rays / stretch[:, None], stretch / resized(1 / self.depth, small).ravel()
        jitter = np.random.default_rng(2).random(len(rays), dtype=np.float32)
        haze = np.zeros_like(rays)
        for lamp, shadow_map in zip(self.stage.lamps, self.shadow_maps):
            if not lamp.haze:
                continue
            offset = lamp.position - eye
            closest = rays @ offset
            miss = np.sqrt(np.maximum(offset @ offset - closest**2, 0) + 0.02)
            first = np.arctan(-closest / miss)
            sweep = np.arctan((length - closest) / miss) - first
            lit = 1
            if lamp.beam:
                distances = (closest + miss * np.tan(first + sweep * (i + jitter) / HAZE_STEPS) for i in range(HAZE_STEPS))
                lit = sum(_in_beam(lamp, shadow_map, eye + rays * d[:, None], ((0, 0),)) for d in distances) / HAZE_STEPS
            haze += (lit * sweep / miss * lamp.haze * HAZE_DENSITY)[:, None] * lamp.light
        return resized(blurred(haze.reshape(small[1], small[0], 3), 0.3), self.size)


def _in_beam(lamp, shadow_map, points, taps):
    """How much of a lamp's beam reaches each point, 0 to 1."""
    columns, rows, depth = lamp.beam.project(points, SHADOW_MAP)
    side = SHADOW_MAP[0]
    cone = 1 - ramp(np.hypot(columns - side / 2, rows - side / 2), side * 0.22, side / 2)
    unshadowed = sum(
        shadow_map[np.clip(rows + dy, 0, side - 1).astype(int), np.clip(columns + dx, 0, side - 1).astype(int)] > depth * 0.995
        for dx, dy in taps
    )
    return cone * (depth > 0) * unshadowed.astype(np.float32) / len(taps)
