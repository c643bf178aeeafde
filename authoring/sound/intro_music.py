"""The intro: a heartbeat under the caption, a pulse that builds through the video, and a chord for the logo."""

from credits_music import THEME
from foley import blast, click, whoosh
from instruments import bass, brush, cymbal, electric_piano, horn, kick, marimba, strings, vibraphone
from score import CHORDS, Player, Score

CAPTION_SECONDS = 6.3
VIDEO_SECONDS = 33.26
LOGO_SECONDS = 12.5

FORM = "Dm9 Dm9 Bbmaj7 A7b9 Dm9 Dm/C Bbmaj7 A7b9 Gm9 Ebmaj7 Em7b5 A7b9".split()
BAR_SECONDS = VIDEO_SECONDS / len(FORM)
THEME_BAR = 4
CLIMB_BAR = 8
CLIMB = ("D5:3 F5:1", "G5:3 D5:1", "E5:2 G5:2", "Bb5:2 A5:2")
PULSE_PATTERN = (0, 3, 1, 3, 2, 3, 1, 2)  # Notes of the voicing, in quavers.

LEAD = Player(horn, 0.45, 0.1)
VIBES = Player(vibraphone, 0.35, 0.35)
PIANO = Player(electric_piano, 0.18, -0.3)
STRINGS = Player(strings, 0.13, 0.2)
BASS = Player(bass, 0.36)


def heartbeat(score, bar):
    for beat in (0, 2):
        score.hit(kick(), bar, beat, 0.5)
        score.hit(kick(), bar, beat + 0.35, 0.3)


def caption(score):
    """The two bars before the video."""
    score.play(STRINGS, "D2 D3 A3", -2, -1, 9)
    score.melody(VIBES, ("-:1 A4:1 E5:2", "F5:2 E5:2"), -2)
    for bar in (-2, -1):
        heartbeat(score, bar)


def video_bar(score, bar, chord):
    tension = 0.6 + 0.5 * bar / len(FORM)
    voicing = chord.voicing.split()
    heartbeat(score, bar)
    score.play(STRINGS._replace(gain=0.13 * tension), chord.voicing, bar, 0, 4)
    for beat, beats in ((0, 1.4), (1.5, 1.4), (3, 0.9)):
        score.play(BASS, chord.root, bar, beat, beats)
    for quaver, index in enumerate(PULSE_PATTERN):
        side = 0.5 if quaver % 2 else -0.5
        score.play(Player(marimba, 0.4 * tension, side), voicing[index], bar, quaver / 2, 0.9)
        score.hit(click(4200 if quaver % 2 else 3000), bar, quaver / 2, 0.09 * tension, -side)
    if bar >= CLIMB_BAR:
        for beat in (1, 3):
            score.hit(brush(seed=bar + beat), bar, beat, 0.22)


def logo(score, bar):
    home = CHORDS["Dm9"]
    score.hit(whoosh(400, 4000, BAR_SECONDS), bar - 1, 1, 0.2)
    score.hit(blast(110, 2.5), bar, 0, 0.7)
    score.hit(cymbal(4, seed=0), bar, 0, 0.12, 0.3)
    score.play(BASS, home.root, bar, 0, 8)
    score.play(PIANO, home.voicing, bar, 0, 8, roll=0.05)
    score.play(STRINGS, "D3 " + home.voicing, bar, 0, 15)
    score.melody(VIBES, (THEME[0], "D5:4"), bar + 1)


def render():
    score = Score(BAR_SECONDS, first_bar_at=CAPTION_SECONDS)
    caption(score)
    for bar, name in enumerate(FORM):
        video_bar(score, bar, CHORDS[name])
    score.melody(LEAD, THEME + CLIMB, THEME_BAR)
    logo(score, len(FORM))
    return score.mixdown(CAPTION_SECONDS + VIDEO_SECONDS + LOGO_SECONDS, fade_out=4)
