"""The credits: a slow ballad in D minor. The tune enters with the roll; the last chord meets the closing line."""

from instruments import bass, brush, cymbal, electric_piano, horn, kick, strings, vibraphone
from score import CHORDS, Player, Score

SECONDS = 100.0
CLOSING_LINE_AT = 93.0
SWUNG = 0.66  # Where the off-beat falls within a beat.

PRELUDE = "Dm9 Bbmaj7 A7b9".split()
VERSE = "Dm9 Dm/C Bbmaj7 A7b9 Gm9 Dm9 Em7b5 A7b9".split()
BRIDGE = "Gm9 C9 Fmaj9 Bbmaj7 Ebmaj7 Dm9 Em7b5 A7b9".split()
LAST_VERSE = "Dm9 Dm/C Bbmaj7 A7b9 Gm9 Dm9 Bbmaj7 Ebmaj7 A7b9".split()
FORM = PRELUDE + VERSE + BRIDGE + LAST_VERSE
VERSE_BAR = len(PRELUDE)
BRIDGE_BAR = VERSE_BAR + len(VERSE)
LAST_VERSE_BAR = BRIDGE_BAR + len(BRIDGE)

THEME = ("-:1 A4:0.66 F5:0.34 E5:2",
         "D5:0.66 E5:0.34 A4:2.5 -:0.5",
         "-:1 F4:0.66 D5:0.34 C5:1 A4:1",
         "Bb4:1.66 G4:0.34 E4:1.5 -:0.5")
THEME_ANSWER = ("-:0.66 G4:0.34 Bb4:0.66 D5:0.34 A5:1.66 G5:0.34",
                "E5:1 F5:0.66 C5:0.34 A4:1.5 -:0.5")
VERSE_ENDING = ("-:0.66 G4:0.34 Bb4:1 E5:1 D5:1",
                "C#5:2.5 -:1.5")
LAST_ENDING = ("-:1 D5:0.66 F5:0.34 A5:2",
               "G5:1.66 D5:0.34 Bb4:2",
               "C#5:1 Bb4:1 G4:1 E5:1")
BRIDGE_TUNE = ("D5:1 A5:0.66 Bb5:0.34 A5:1 F5:1",
               "G5:1.66 D5:0.34 E5:2",
               "C5:1 G5:0.66 A5:0.34 G5:1 E5:1",
               "F5:1.66 C5:0.34 D5:2",
               "Bb4:0.66 D5:0.34 G5:1 D6:1.66 Bb5:0.34",
               "C6:1 A5:0.66 E5:0.34 F5:2",
               "G5:0.66 Bb5:0.34 E5:1 D5:1 Bb4:1",
               "C#5:0.66 E5:0.34 Bb5:1 A5:2")

LEAD = Player(horn, 0.55, 0.1)
VIBES = Player(vibraphone, 0.6, 0.35)
SOFT_VIBES = Player(vibraphone, 0.2, 0.5)
PIANO = Player(electric_piano, 0.15, -0.4)
STRINGS = Player(strings, 0.1, 0.2)
BASS = Player(bass, 0.4)


def accompany(score, bar, chord):
    score.play(PIANO, chord.voicing, bar, 0, 2.4, roll=0.04)
    score.play(PIANO._replace(gain=0.09), chord.voicing, bar, 2 + SWUNG, 1.1, roll=0.02)
    score.play(BASS, chord.root, bar, 0, 1.6)
    score.play(BASS._replace(gain=0.22), chord.root, bar, 1 + SWUNG, 0.3)
    score.play(BASS, chord.fifth, bar, 2, 1.9)
    if bar >= BRIDGE_BAR:
        score.play(STRINGS, chord.voicing, bar, 0, 4)


def keep_time(score, bar):
    score.hit(kick(), bar, 0, 0.3)
    for beat in (1, 3):
        score.hit(brush(seed=bar + beat), bar, beat, 0.13, -0.15)
    for index, beat in enumerate((0, 1, 1 + SWUNG, 2, 3, 3 + SWUNG)):
        score.hit(cymbal(0.7, seed=index), bar, beat, 0.03 if beat % 1 else 0.05, 0.45)


def render():
    last_bar = len(FORM)
    score = Score(CLOSING_LINE_AT / last_bar)
    for bar, name in enumerate(FORM):
        accompany(score, bar, CHORDS[name])
        if VERSE_BAR <= bar < last_bar - 1:
            keep_time(score, bar)

    score.melody(SOFT_VIBES, ("-:2 A5:1 E6:1", "D6:2 A5:2", "Bb5:1 G5:1 E5:2"), 0)
    score.melody(LEAD, THEME + THEME_ANSWER + VERSE_ENDING, VERSE_BAR)
    score.melody(VIBES, BRIDGE_TUNE, BRIDGE_BAR)
    for player in (LEAD, SOFT_VIBES):
        score.melody(player, THEME + THEME_ANSWER + LAST_ENDING, LAST_VERSE_BAR)

    home = CHORDS["Dm69"]
    score.play(LEAD, "D5", last_bar, 0, 3.5)
    score.play(BASS, home.root, last_bar, 0, 7)
    score.play(PIANO, home.voicing, last_bar, 0, 7, roll=0.1)
    score.play(STRINGS, home.voicing, last_bar, 0, 6)
    score.play(SOFT_VIBES, "F5 A5 B5 E6", last_bar, 1.5, 4, roll=0.5)
    return score.mixdown(SECONDS, fade_out=3)
